// Reading one answer from a byte stream: where the token starts and ends,
// the size limits of the two kinds of token, and how much of the line the
// discard takes.
#include "numbers/number_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace numbers {
namespace {

// Bytes that arrive in blocks of `block` bytes: HasBufferedByte is false at
// the end of each block, as it is for the program when a read has returned
// only that much.
class StringStream {
 public:
  explicit StringStream(std::string_view bytes, std::size_t block = 128) : bytes_(bytes), block_(block) {}
  [[nodiscard]] int Peek() const {
    return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : -1;
  }
  void Skip() { ++at_; }
  [[nodiscard]] bool HasBufferedByte() const { return at_ < bytes_.size() && at_ % block_ != 0; }
  [[nodiscard]] std::string_view Rest() const { return bytes_.substr(at_); }

 private:
  std::string_view bytes_;
  std::size_t block_;
  std::size_t at_ = 0;
};

struct ReadCase {
  std::string input;
  ReadStatus status;
  long double value;
  std::string_view rest;  // what is left after the read and the discard
  std::size_t block = 128;
};

TEST(NumberReaderTest, RealsAndTheirLines) {
  const std::string zeros(63, '0');
  const ReadCase cases[] = {
      {" \t\r\n\r\n 2.5 rest\r\nnext", ReadStatus::kNumber, 2.5L, "next"},
      {"", ReadStatus::kEnded, 0, ""},
      {" \r\n ", ReadStatus::kEnded, 0, ""},
      {"1,5\r\nnext", ReadStatus::kNotANumber, 0, "next"},
      // 64 bytes are a token; a 65th byte above 32 makes it no number.
      {zeros + "3\nnext", ReadStatus::kNumber, 3, "next"},
      {zeros + "3 9\nnext", ReadStatus::kNumber, 3, "next"},
      {zeros + "39\nnext", ReadStatus::kNotANumber, 0, "next"},
      {zeros + "3\x80\nnext", ReadStatus::kNotANumber, 0, "next"},
      // A line ends at a CR, an LF, or a CR LF; the LF after a CR only when
      // it has already arrived.
      {"1\rnext", ReadStatus::kNumber, 1, "next"},
      {"1\nnext", ReadStatus::kNumber, 1, "next"},
      {"1\r\nnext", ReadStatus::kNumber, 1, "next"},
      {"1\n\rnext", ReadStatus::kNumber, 1, "\rnext"},
      {"1\r\nnext", ReadStatus::kNumber, 1, "\nnext", 2},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.input));
    StringStream stream(c.input, c.block);
    const NumberRead<long double> read = ReadReal(stream);
    DiscardRestOfLine(stream);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(stream.Rest(), c.rest);
  }
}

TEST(NumberReaderTest, WholeNumberIsCutAfter32Bytes) {
  const std::string zeros(32, '0');
  struct WholeCase {
    std::string input;
    ReadStatus status;
    std::int32_t value;
  };
  const WholeCase cases[] = {
      {zeros + "6\r\n", ReadStatus::kNumber, 0},
      {zeros.substr(1) + "6\r\n", ReadStatus::kNumber, 6},
      {zeros + "junk\r\n", ReadStatus::kNumber, 0},
      {"6junk\r\n", ReadStatus::kNotANumber, 0},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.input);
    StringStream stream(c.input);
    const NumberRead<std::int32_t> read = ReadWholeNumber(stream);
    DiscardRestOfLine(stream);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(stream.Rest(), "");
  }
}

}  // namespace
}  // namespace numbers
