#include "scripting/line_reader.h"

#include <algorithm>

namespace scripting {
namespace {

// Where the first CR or LF of `bytes` lies; npos when none does. A loop of
// its own: string_view's find_first_of asks memchr about every byte.
std::size_t LineEnd(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\r' || bytes[at] == '\n') return at;
  }
  return std::string_view::npos;
}

}  // namespace

LineRead LineReader::Next() {
  while (!finished_) {
    if (next_ == filled_) {
      const console::Transfer read = source_->Read(block_, sizeof block_);
      if (read.error.code != 0) {
        finished_ = true;
        return {LineRead::Kind::kError, {{}, 0, lines_ + 1, false}, read.error};
      }
      if (read.count == 0) {
        finished_ = true;
        if (length_ == 0) break;
        return HandOut({line_, kept_});
      }
      next_ = 0;
      filled_ = std::min(read.count, sizeof block_);
    }
    // A CR that ended the last block was taken for the line end at once,
    // without waiting for the next byte: a driver that writes one line and
    // waits for its answer sends no more. An LF that then comes first
    // belongs to that CR.
    if (skip_line_feed_) {
      skip_line_feed_ = false;
      if (block_[next_] == '\n') {
        ++next_;
        continue;
      }
    }
    const std::string_view rest(block_ + next_, filled_ - next_);
    const std::size_t end = LineEnd(rest);
    if (end == std::string_view::npos) {
      Keep(rest);
      next_ = filled_;
      continue;
    }
    std::string_view text;
    if (length_ == 0) {  // the whole line lies in this block
      length_ = end;
      text = {rest.data(), std::min(end, kLongestLine)};
    } else {
      Keep({rest.data(), end});
      text = {line_, kept_};
    }
    next_ += end + 1;
    if (rest[end] == '\r') {
      if (next_ == filled_) {
        skip_line_feed_ = true;
      } else if (block_[next_] == '\n') {
        ++next_;
      }
    }
    return HandOut(text);
  }
  return {};
}

void LineReader::Keep(std::string_view bytes) {
  const std::size_t room = kLongestLine - kept_;
  const std::size_t taken = std::min(bytes.size(), room);
  std::copy_n(bytes.data(), taken, line_ + kept_);
  kept_ += taken;
  length_ += bytes.size();
}

LineRead LineReader::HandOut(std::string_view text) {
  LineRead read{LineRead::Kind::kLine, {text, length_, ++lines_, length_ > text.size()}, {}};
  kept_ = 0;
  length_ = 0;
  return read;
}

}  // namespace scripting
