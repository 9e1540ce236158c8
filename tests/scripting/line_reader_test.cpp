// Lines out of any bytes, the same however the reads cut them, in fixed
// memory whatever their length.
#include "scripting/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/io_error.h"
#include "console/system.h"
#include "scripting/byte_source.h"

namespace scripting {
namespace {

using Kind = LineRead::Kind;

// Hands out `bytes` in reads that end at each of `cuts` (ascending offsets)
// and are at most `longest` bytes, and at most what the reader asks; after
// the bytes, the end or `error`.
class CutSource final : public ByteSource {
 public:
  CutSource(std::string_view bytes, std::vector<std::size_t> cuts, std::size_t longest = SIZE_MAX,
            console::IoError error = {})
      : bytes_(bytes), cuts_(std::move(cuts)), longest_(longest), error_(error) {}

  console::Transfer Read(char* buffer, std::size_t size) override {
    if (next_ == bytes_.size()) {
      ++reads_past_end;
      return {0, error_};
    }
    const auto cut = std::upper_bound(cuts_.begin(), cuts_.end(), next_);
    const std::size_t end = cut == cuts_.end() ? bytes_.size() : std::min(*cut, bytes_.size());
    const std::size_t count = std::min({end - next_, longest_, size});
    std::memcpy(buffer, bytes_.data() + next_, count);
    next_ += count;
    return {count, {}};
  }

  int reads_past_end = 0;

 private:
  std::string_view bytes_;
  std::vector<std::size_t> cuts_;
  std::size_t longest_;
  console::IoError error_;
  std::size_t next_ = 0;
};

// One outcome of Next, with its text copied out.
struct Outcome {
  Kind kind = Kind::kEnd;
  std::string text;
  std::uint64_t length = 0;
  std::uint64_t number = 0;
  bool cut = false;
  int error = 0;

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  switch (outcome.kind) {
    case Kind::kEnd: return out << "end";
    case Kind::kError: return out << "error " << outcome.error << " at line " << outcome.number;
    case Kind::kLine: break;
  }
  out << "line " << outcome.number << " of " << outcome.length << (outcome.cut ? " cut" : "") << ": \"";
  for (const char byte : outcome.text.substr(0, 40)) {
    if (byte >= ' ' && byte < 0x7F) {
      out << byte;
    } else {
      out << "\\x" << std::hex << (static_cast<unsigned>(byte) & 0xFFU) << std::dec;
    }
  }
  return out << (outcome.text.size() > 40 ? "...\"" : "\"");
}

Outcome LineOf(std::string text, std::uint64_t number) {
  const std::uint64_t length = text.size();
  return {Kind::kLine, std::move(text), length, number, false, 0};
}

Outcome CutLineOf(std::string_view whole, std::uint64_t number) {
  return {Kind::kLine, std::string(whole.substr(0, kLongestLine)), whole.size(), number, true, 0};
}

Outcome ErrorAt(std::uint64_t number, int code) { return {Kind::kError, "", 0, number, false, code}; }

// Every outcome up to the end, and one call after it, which must be the end
// again.
std::vector<Outcome> ReadAll(ByteSource& source) {
  LineReader reader(source);
  std::vector<Outcome> outcomes;
  for (int calls = 0; calls < 1000; ++calls) {
    const LineRead read = reader.Next();
    outcomes.push_back({read.kind, std::string(read.line.text), read.line.length, read.line.number,
                        read.line.cut, read.error.code});
    if (read.kind == Kind::kEnd) break;
  }
  outcomes.push_back({});
  return outcomes;
}

std::string Letters(std::size_t size) {
  std::string letters(size, ' ');
  for (std::size_t at = 0; at < size; ++at) letters[at] = static_cast<char>('a' + at % 26);
  return letters;
}

struct LinesCase {
  std::string name;
  std::string input;
  std::vector<Outcome> lines;  // then the end, twice
};

std::vector<LinesCase> LinesCases() {
  using namespace std::string_literals;
  const std::string longest = Letters(kLongestLine);
  const std::string one_more = Letters(kLongestLine) + "Z";
  const std::string mebibyte = Letters(std::size_t{1} << 20);
  return {
      {"LineFeeds", "sss 3 4 5\nssa 10 6 30\n", {LineOf("sss 3 4 5", 1), LineOf("ssa 10 6 30", 2)}},
      {"CrLf", "sss 3 4 5\r\nssa 10 6 30\r\n", {LineOf("sss 3 4 5", 1), LineOf("ssa 10 6 30", 2)}},
      {"CarriageReturns", "sss 3 4 5\rssa 10 6 30\r", {LineOf("sss 3 4 5", 1), LineOf("ssa 10 6 30", 2)}},
      {"EveryEndMixed",
       "a\r\n\r\nb\n\rc\r\r\nd",
       {LineOf("a", 1), LineOf("", 2), LineOf("b", 3), LineOf("", 4), LineOf("c", 5), LineOf("", 6),
        LineOf("d", 7)}},
      {"LfThenCrIsTwoEnds", "a\n\rb\n", {LineOf("a", 1), LineOf("", 2), LineOf("b", 3)}},
      {"CrLfLfIsTwoEnds", "a\r\n\nb", {LineOf("a", 1), LineOf("", 2), LineOf("b", 3)}},
      {"NulAndSubAreLineBytes",
       "a\0b\x1A"s
       "c\n\x1A\n\0"s,
       {LineOf("a\0b\x1A"s
               "c",
               1),
        LineOf("\x1A", 2), LineOf("\0"s, 3)}},
      {"MissingLastLineEnd", "sss 3 4 5\nsss 1 1 1", {LineOf("sss 3 4 5", 1), LineOf("sss 1 1 1", 2)}},
      {"EmptyInput", "", {}},
      {"OneEmptyLine", "\n", {LineOf("", 1)}},
      {"OneCr", "\r", {LineOf("", 1)}},
      {"OneCrLf", "\r\n", {LineOf("", 1)}},
      {"EmptyLinesBetween", "a\n\n\nb\n", {LineOf("a", 1), LineOf("", 2), LineOf("", 3), LineOf("b", 4)}},
      {"LongestLineKeptWhole", longest + "\r\ny", {LineOf(longest, 1), LineOf("y", 2)}},
      {"LongestLineLast", "y\n" + longest, {LineOf("y", 1), LineOf(longest, 2)}},
      {"OneByteMoreIsCut", one_more + "\r\ny\n", {CutLineOf(one_more, 1), LineOf("y", 2)}},
      {"CutLineLast", "y\r" + one_more, {LineOf("y", 1), CutLineOf(one_more, 2)}},
      {"MebibyteLineIsCut",
       "x\n" + mebibyte + "\r\ny",
       {LineOf("x", 1), CutLineOf(mebibyte, 2), LineOf("y", 3)}},
  };
}

std::vector<Outcome> WithEnd(std::vector<Outcome> lines) {
  lines.emplace_back();
  lines.emplace_back();
  return lines;
}

// The offsets where a single cut of a long input shows something: each end
// of the input, either side of each line end, and either side of the
// kept length of a line.
std::vector<std::size_t> TellingCuts(std::string_view input) {
  std::vector<std::size_t> cuts;
  std::size_t line_start = 0;
  for (std::size_t at = 0; at <= input.size(); ++at) {
    const bool line_end = at == input.size() || input[at] == '\r' || input[at] == '\n';
    if (line_end || at - line_start + 1 == kLongestLine || at - line_start == kLongestLine + 1) {
      for (std::size_t near = at == 0 ? 0 : at - 1; near <= std::min(at + 2, input.size()); ++near) {
        cuts.push_back(near);
      }
    }
    if (line_end) line_start = at + 1;
  }
  return cuts;
}

// Each case read whole, cut once at every offset, cut twice at every pair
// of offsets where that stays small, and read one byte at a time: always
// the same lines, then the end, and no read after the end.
TEST(LineReaderTest, SameLinesWhereverTheReadsAreCut) {
  for (const LinesCase& test : LinesCases()) {
    SCOPED_TRACE(test.name);
    const std::vector<Outcome> expected = WithEnd(test.lines);
    auto check = [&](CutSource source, const std::string& how) {
      ASSERT_EQ(ReadAll(source), expected) << how;
      ASSERT_EQ(source.reads_past_end, 1) << how;
    };
    const std::size_t size = test.input.size();
    check(CutSource(test.input, {}), "in one read");
    check(CutSource(test.input, {}, 1), "byte by byte");
    if (size <= 64) {
      for (std::size_t first = 1; first < size; ++first) {
        for (std::size_t second = first; second < size; ++second) {
          check(CutSource(test.input, {first, second}),
                "cut at " + std::to_string(first) + " and " + std::to_string(second));
        }
      }
    } else if (size <= 2 * kLongestLine + 16) {
      for (std::size_t cut = 1; cut < size; ++cut) {
        check(CutSource(test.input, {cut}), "cut at " + std::to_string(cut));
      }
    } else {
      for (const std::size_t cut : TellingCuts(test.input)) {
        check(CutSource(test.input, {cut}), "cut at " + std::to_string(cut));
      }
      check(CutSource(test.input, {}, 1000), "in reads of 1000 bytes");
    }
  }
}

// The reader's memory is its two arrays, by construction: no member grows.
static_assert(sizeof(LineReader) < kReadBlockSize + kLongestLine + 128);

// A line longer than any block, made up as it is read: only its length and
// first bytes stay, and the next line is read as usual after it.
class LongLineSource final : public ByteSource {
 public:
  explicit LongLineSource(std::uint64_t length) : left_(length) {}

  console::Transfer Read(char* buffer, std::size_t size) override {
    if (left_ == 0) {
      const std::string_view rest = std::string_view("\r\nnext").substr(tail_);
      const std::size_t count = std::min(size, rest.size());
      std::memcpy(buffer, rest.data(), count);
      tail_ += count;
      return {count, {}};
    }
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(size, left_));
    std::memset(buffer, '7', count);
    left_ -= count;
    return {count, {}};
  }

 private:
  std::uint64_t left_;
  std::size_t tail_ = 0;
};

TEST(LineReaderTest, HundredMebibyteLineKeepsItsLengthAndFirstBytes) {
  constexpr std::uint64_t kLength = std::uint64_t{100} << 20;
  LongLineSource source(kLength);
  EXPECT_EQ(ReadAll(source),
            WithEnd({{Kind::kLine, std::string(kLongestLine, '7'), kLength, 1, true, 0}, LineOf("next", 2)}));
}

// The source fails after its bytes: the whole lines before the failure come
// out, the bytes of a line it stopped are dropped, the error comes once with
// the number of that line, then the end; nothing is read after it.
TEST(LineReaderTest, ReadErrorComesOnceAfterTheWholeLinesBeforeIt) {
  const console::IoError error{EIO, false};
  struct ErrorCase {
    std::string_view input;
    std::vector<Outcome> outcomes;
  };
  const ErrorCase cases[] = {
      {"", {ErrorAt(1, EIO)}},
      {"a\nbb\n", {LineOf("a", 1), LineOf("bb", 2), ErrorAt(3, EIO)}},
      {"a\nbb", {LineOf("a", 1), ErrorAt(2, EIO)}},
      {"a\r", {LineOf("a", 1), ErrorAt(2, EIO)}},
      {"a\r\n", {LineOf("a", 1), ErrorAt(2, EIO)}},
  };
  for (const ErrorCase& test : cases) {
    SCOPED_TRACE(test.input);
    for (std::size_t cut = 0; cut <= test.input.size(); ++cut) {
      CutSource source(test.input, {cut}, SIZE_MAX, error);
      EXPECT_EQ(ReadAll(source), WithEnd(test.outcomes)) << "cut at " << cut;
      EXPECT_EQ(source.reads_past_end, 1) << "cut at " << cut;
    }
  }
}

// A driver that writes one question and waits for its answer: each read
// gives what has been written so far, and a read with nothing written would
// wait for ever (here it fails the test). Each line must come out from what
// was written, whatever ends it.
class DriverSource final : public ByteSource {
 public:
  void Write(std::string_view bytes) { written_ = bytes; }

  console::Transfer Read(char* buffer, std::size_t size) override {
    if (written_.empty()) {
      ADD_FAILURE() << "the reader waited for input it did not need";
      return {0, {EIO, false}};
    }
    const std::size_t count = std::min(size, written_.size());
    std::memcpy(buffer, written_.data(), count);
    written_.remove_prefix(count);
    return {count, {}};
  }

 private:
  std::string_view written_;
};

TEST(LineReaderTest, LineComesOutWithoutWaitingForTheNextWrite) {
  DriverSource driver;
  LineReader reader(driver);
  const std::string_view writes[] = {"sss 3 4 5\r", "\nsss 1 1 1\n", "ssa 10 6 30\r\n", "\r", "\n\n", "x\r"};
  const std::string_view lines[] = {"sss 3 4 5", "sss 1 1 1", "ssa 10 6 30", "", "", "x"};
  for (std::size_t at = 0; at < std::size(writes); ++at) {
    driver.Write(writes[at]);
    const LineRead read = reader.Next();
    ASSERT_EQ(read.kind, Kind::kLine) << at;
    EXPECT_EQ(read.line.text, lines[at]) << at;
    EXPECT_EQ(read.line.number, at + 1);
  }
}

}  // namespace
}  // namespace scripting
