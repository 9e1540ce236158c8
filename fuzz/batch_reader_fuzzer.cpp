// Lines from arbitrary bytes. The first byte says how many of the bytes after
// it (its low three bits: 0 to 7) give the sizes of the reads, in turn (each
// byte 0 to 255 a read of 1 to 256 bytes), and whether the source fails after
// the input instead of ending (bit 3); the rest is the input. It is read in
// those reads, in one read and byte by byte, which must give the same lines;
// each line must be a piece of the input without CR or LF that keeps at most
// 4096 bytes, and the lines with their line ends must give back the input.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/line_reader.h"

namespace {

using scripting::kLongestLine;
using scripting::LineRead;

// A finding: stops the target with a message on standard error.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "\n==== %s\n", what);
  std::abort();
}

constexpr int kFailure = EIO;

// The input in reads of the given sizes, in turn (all of it at once when
// there are none), then the end or a failed read.
class CutSource final : public scripting::ByteSource {
 public:
  CutSource(std::string_view bytes, std::span<const std::size_t> sizes, bool fails)
      : bytes_(bytes), sizes_(sizes), fails_(fails) {}

  console::Transfer Read(char* buffer, std::size_t size) override {
    if (next_ == bytes_.size()) {
      if (++reads_past_end_ > 1) Fail("the reader read on after the end or the error");
      return {0, {fails_ ? kFailure : 0, false}};
    }
    std::size_t count = std::min(size, bytes_.size() - next_);
    if (!sizes_.empty()) count = std::min(count, sizes_[reads_++ % sizes_.size()]);
    std::memcpy(buffer, bytes_.data() + next_, count);
    next_ += count;
    return {count, {}};
  }

 private:
  std::string_view bytes_;
  std::span<const std::size_t> sizes_;
  bool fails_;
  std::size_t next_ = 0;
  std::size_t reads_ = 0;
  int reads_past_end_ = 0;
};

// One outcome of the reader, with its text copied out.
struct Outcome {
  LineRead::Kind kind = LineRead::Kind::kEnd;
  std::string text;
  std::uint64_t length = 0;
  std::uint64_t number = 0;
  bool cut = false;
  int error = 0;

  bool operator==(const Outcome&) const = default;
};

// Every outcome up to the end or the error, which must be followed by the end.
std::vector<Outcome> ReadAll(CutSource source, std::size_t input_size) {
  scripting::LineReader reader(source);
  std::vector<Outcome> outcomes;
  for (;;) {
    const LineRead read = reader.Next();
    outcomes.push_back({read.kind, std::string(read.line.text), read.line.length, read.line.number,
                        read.line.cut, read.error.code});
    if (read.kind != LineRead::Kind::kLine) break;
    if (outcomes.size() > input_size) Fail("more lines than bytes");
  }
  if (reader.Next().kind != LineRead::Kind::kEnd) Fail("the reader went on after the end or the error");
  return outcomes;
}

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// The lines against the input they came from, walked from its start.
void CheckLines(std::string_view input, const std::vector<Outcome>& outcomes, bool fails) {
  std::size_t at = 0;
  const std::size_t lines = outcomes.size() - 1;
  for (std::size_t index = 0; index < lines; ++index) {
    const Outcome& line = outcomes[index];
    if (line.kind != LineRead::Kind::kLine) Fail("a line came after the end or the error");
    if (line.number != index + 1) Fail("the lines are not numbered from 1 in turn");
    if (line.text.size() > kLongestLine) Fail("a line kept more than 4096 bytes");
    if (line.text.size() != std::min<std::uint64_t>(line.length, kLongestLine))
      Fail("a line kept fewer bytes than it had, short of 4096");
    if (line.cut != (line.length > kLongestLine)) Fail("a line's cut flag is not its length's");
    if (std::any_of(line.text.begin(), line.text.end(), IsLineEnd)) Fail("a line holds a CR or LF");
    if (line.length > input.size() - at) Fail("a line is longer than the input left");
    const std::string_view whole = input.substr(at, static_cast<std::size_t>(line.length));
    if (!whole.starts_with(line.text)) Fail("a line's text is not the input's bytes");
    if (std::any_of(whole.begin(), whole.end(), IsLineEnd)) Fail("a line runs over a line end");
    at += whole.size();
    if (at == input.size()) {
      if (whole.empty()) Fail("an empty line came out after the last line end");
      if (index + 1 != lines) Fail("a line without a line end is not the last");
      if (fails) Fail("a line that a failed read stopped came out");
      continue;
    }
    if (!IsLineEnd(input[at])) Fail("a line ended on a byte that is no line end");
    at += input.substr(at).starts_with("\r\n") ? 2 : 1;
  }
  const Outcome& last = outcomes.back();
  const std::string_view rest = input.substr(at);
  if (!fails) {
    if (last.kind != LineRead::Kind::kEnd) Fail("the input's end did not come out as the end");
    if (!rest.empty()) Fail("the lines do not give back the input");
    return;
  }
  if (last.kind != LineRead::Kind::kError || last.error != kFailure) Fail("the failed read did not come out");
  if (last.number != lines + 1) Fail("the failed read names the wrong line");
  if (std::any_of(rest.begin(), rest.end(), IsLineEnd)) Fail("a whole line before the failed read was lost");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t size_bytes = std::min<std::size_t>(data[0] & 7U, size - 1);
  const bool fails = (data[0] & 8U) != 0;
  std::vector<std::size_t> sizes;
  for (std::size_t at = 1; at <= size_bytes; ++at) sizes.push_back(std::size_t{data[at]} + 1);
  const std::string_view input(reinterpret_cast<const char*>(data) + 1 + size_bytes, size - 1 - size_bytes);

  const std::size_t one_byte[] = {1};
  const std::vector<Outcome> outcomes = ReadAll(CutSource(input, sizes, fails), input.size());
  if (ReadAll(CutSource(input, {}, fails), input.size()) != outcomes) Fail("one read gives other lines");
  if (ReadAll(CutSource(input, one_byte, fails), input.size()) != outcomes)
    Fail("reads of one byte give other lines");
  CheckLines(input, outcomes, fails);
  return 0;
}
