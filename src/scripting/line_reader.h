// A stream of bytes as lines, one at a time, in fixed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/io_error.h"
#include "scripting/byte_source.h"

namespace scripting {

/// The most bytes of a line that are kept: a longer line is handed out cut.
inline constexpr std::size_t kLongestLine = 4096;

/// The size of each read of the source.
inline constexpr std::size_t kReadBlockSize = std::size_t{64} * 1024;

struct Line {
  std::string_view text;     // its first bytes, at most kLongestLine, without the line end
  std::uint64_t length = 0;  // its true length, without the line end
  std::uint64_t number = 0;  // from 1, counting every line
  bool cut = false;          // whether length is more than text holds
};

struct LineRead {
  enum class Kind { kEnd, kLine, kError };
  Kind kind = Kind::kEnd;
  /// kLine: the line. kError: only its number, that of the line the error
  /// stopped (the bytes read of it are dropped).
  Line line;
  console::IoError error;  // kError: the failed read's
};

/// Hands out the lines of a ByteSource. LF, CR LF and CR end a line; every
/// other byte, NUL and 0x1A too, belongs to its line. The last bytes are a
/// line even without a line end; an empty input has no lines. A read error
/// is handed out once; after it, and after the end, every call is the end.
///
/// Its memory is its own two arrays, whatever the input: a line that lies in
/// one block is handed out from the block, one that crosses blocks is
/// gathered in the line buffer, and the bytes of a line beyond kLongestLine
/// are counted and dropped.
class LineReader {
 public:
  explicit LineReader(ByteSource& source) : source_(&source) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  /// The next line, the end or the read error. The line's text stays valid
  /// until the next call.
  LineRead Next();

 private:
  void Keep(std::string_view bytes);
  LineRead HandOut(std::string_view text);

  ByteSource* source_;
  char block_[kReadBlockSize] = {};
  char line_[kLongestLine] = {};
  std::size_t next_ = 0;      // the first byte of block_ not yet taken
  std::size_t filled_ = 0;    // the bytes the last read put in block_
  std::size_t kept_ = 0;      // the bytes of the line in progress in line_
  std::uint64_t length_ = 0;  // the bytes of the line in progress so far
  std::uint64_t lines_ = 0;   // the lines handed out
  bool skip_line_feed_ = false;
  bool finished_ = false;
};

}  // namespace scripting
