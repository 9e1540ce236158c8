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
  [[nodiscard]] std::size_t Offset() const { return at_; }
  [[nodiscard]] std::size_t Block() const { return block_; }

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

// The same bytes, with the block the next byte lies in shown as buffered, as
// the program's stream shows its buffer: the readers then take the usual
// answers in place.
class ShownStream : public StringStream {
 public:
  using StringStream::StringStream;
  [[nodiscard]] std::string_view Buffered() const {
    const std::string_view rest = Rest();
    return rest.substr(0, Block() - Offset() % Block());
  }
  void Consume(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Skip();
  }
};

// A number read where it lies in the buffer is consumed with it, so that a
// second read on the same line starts behind it (the dialogue's discard of
// the line would hide a number left in place).
TEST(NumberReaderTest, NumberReadInPlaceIsConsumed) {
  struct TwoNumbers {
    std::string input;
    bool real;
    long double first;
    std::string_view between;  // what is left after the first read
    long double second;
  };
  const TwoNumbers cases[] = {
      {"12 -7\r\n", false, 12, " -7\r\n", -7},
      {"2.5 -0.25\r\n", true, 2.5L, " -0.25\r\n", -0.25L},
  };
  for (const TwoNumbers& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.input));
    ShownStream stream(c.input);
    const auto read = [&]() -> NumberRead<long double> {
      if (c.real) return ReadReal(stream);
      const NumberRead<std::int32_t> whole = ReadWholeNumber(stream);
      return {whole.status, static_cast<long double>(whole.value)};
    };
    const NumberRead<long double> first = read();
    EXPECT_EQ(first.status, ReadStatus::kNumber);
    EXPECT_EQ(first.value, c.first);
    EXPECT_EQ(stream.Rest(), c.between);
    const NumberRead<long double> second = read();
    EXPECT_EQ(second.status, ReadStatus::kNumber);
    EXPECT_EQ(second.value, c.second);
    EXPECT_EQ(stream.Rest(), "\r\n");
  }
}

// Reads answers to the end of input, as reals or as whole numbers, each with
// the discard of its line: their statuses, values' bits and the next bytes.
template <typename Stream>
std::string AllAnswers(std::string_view input, std::size_t block, bool real) {
  Stream stream(input, block);
  std::string answers;
  for (int read = 0; read < 64 && stream.Peek() >= 0; ++read) {
    if (real) {
      const NumberRead<long double> number = ReadReal(stream);
      answers +=
          std::to_string(static_cast<int>(number.status)) + ' ' + ::testing::PrintToString(number.value);
    } else {
      const NumberRead<std::int32_t> number = ReadWholeNumber(stream);
      answers += std::to_string(static_cast<int>(number.status)) + ' ' + std::to_string(number.value);
    }
    DiscardRestOfLine(stream);
    answers += " | " + std::string(stream.Rest().substr(0, 4)) + '\n';
  }
  return answers;
}

// Whether the readers take an answer in place or byte by byte, they read the
// same numbers and leave the same bytes, wherever the buffer ends.
TEST(NumberReaderTest, AnswersInPlaceReadAsByteByByte) {
  const std::string inputs[] = {
      "12.5\r\n-0\r\n7\r\n.5\r\n5.\r\n-3.25 x\r\n1.2.3\r\n--1\r\n+4\r\n\0329\r\n",  // \032 is 0x1A
      "18446744077419103230\r\n1844674407.7419103230\r\n9007199254740993\r\n9007199254740992\r\n",
      "12345678901234567890\r\n0000000000000000000000001\r\n1234567890123456789.\r\n.1234567890123456789\r\n",
      "1e5\r\n0x1F\r\n$A\r\n-2147483648\r\n2147483648\r\n999999999\r\n1000000000\r\n",
      "3\t4\r\n 5\r\n6\0327\r\n8",
      std::string(63, '0') + "3\r\n" + std::string(31, '0') + "5\r\n",
  };
  for (const std::string& input : inputs) {
    for (const std::size_t block : {std::size_t{128}, std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
      for (const bool real : {true, false}) {
        SCOPED_TRACE(::testing::PrintToString(input) + " in blocks of " + std::to_string(block));
        EXPECT_EQ(AllAnswers<ShownStream>(input, block, real), AllAnswers<StringStream>(input, block, real));
      }
    }
  }
}

}  // namespace
}  // namespace numbers
