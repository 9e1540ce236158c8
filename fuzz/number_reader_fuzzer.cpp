// Reading answers from arbitrary bytes. The first byte chooses the kind of
// number (odd: real, even: whole number) and whether the stream shows the
// readers its buffer, as the program's does, so that they take answers in
// place (bit 1); the rest is standard input, read one answer after another
// until input ends, then once more. Each read must yield a number,
// not-a-number or the end of input; take nothing beyond its token and line;
// and agree with a plain reference of the syntax and, for reals, with strtod.
// Each real that is a double must be written in the report as the exact
// writer writes it.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_reader.h"
#include "numbers/real_format.h"

namespace {

using numbers::ReadStatus;

// A finding: stops the target with a message on standard error.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "\n==== %s\n", what);
  std::abort();
}

// The reference's own constants, from the rules for typed numbers.
constexpr std::size_t kWholeTokenLimit = 32;
constexpr std::size_t kRealTokenLimit = 64;
constexpr long kExponentLimit = 5120;
constexpr std::size_t kInputBlockSize = 128;
constexpr char kEndOfFileByte = '\x1A';
constexpr int kEndOfInput = -1;
constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";
constexpr std::size_t kAll = std::string_view::npos;

// Standard input as the program's stream hands it to the readers: read in
// blocks of 128 bytes, so that no byte is buffered at the end of a block;
// input ends for good at the end of the bytes or at a 0x1A byte.
class BlockStream {
 public:
  explicit BlockStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  int Peek() {
    if (next_ == filled_ && !ended_) ReadBlock();
    if (next_ == filled_) return kEndOfInput;
    if (bytes_[next_] == kEndOfFileByte) {
      ended_ = true;
      filled_ = next_;
      return kEndOfInput;
    }
    return bytes_[next_];
  }

  void Skip() {
    if (next_ == filled_) Fail("a reader skipped a byte it was not shown");
    ++next_;
  }

  [[nodiscard]] bool HasBufferedByte() const { return next_ < filled_; }

 private:
  void ReadBlock() {
    filled_ = std::min(next_ + kInputBlockSize, bytes_.size());
    if (filled_ == next_) ended_ = true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;

  friend class ShownBlockStream;
};

// The same stream showing its buffer, up to the end of input.
class ShownBlockStream : public BlockStream {
 public:
  using BlockStream::BlockStream;

  [[nodiscard]] std::string_view Buffered() const {
    return {reinterpret_cast<const char*>(bytes_.data()) + next_, filled_ - next_};
  }

  void Consume(std::size_t count) {
    if (count > filled_ - next_) Fail("a reader consumed bytes it was not shown");
    for (std::size_t at = next_; at < next_ + count; ++at) {
      if (bytes_[at] == kEndOfFileByte) Fail("a reader consumed input past its end");
    }
    next_ += count;
  }
};

// Bytes 0 to 32 separate tokens (0x1A never reaches here: input ends there).
const std::string kSeparators = [] {
  std::string bytes;
  for (int byte = 0; byte <= ' '; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}();

bool AllOf(std::string_view text, std::string_view set) {
  return !text.empty() && text.find_first_not_of(set) == std::string_view::npos;
}

// Digits as a number, held at `cap` once it gets there.
std::uint64_t Saturated(std::string_view digits, std::uint64_t base, std::uint64_t cap) {
  std::uint64_t value = 0;
  for (const char c : digits) {
    const std::size_t at = kHexDigits.find(c);
    const std::uint64_t digit = at < 16 ? at : at - 6;  // a-f sit after A-F
    value = std::min(value * base + digit, cap);
  }
  return value;
}

// Whole numbers: [+-]digits in the signed 32-bit range, or a hexadecimal
// prefix and hex digits up to FFFFFFFF, taken as the 32-bit pattern.
std::optional<std::int32_t> ReferenceWhole(std::string_view token) {
  constexpr std::uint64_t kCap = std::uint64_t{1} << 40;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (!token.starts_with(prefix)) continue;
    const std::string_view digits = token.substr(prefix.size());
    if (!AllOf(digits, kHexDigits)) return std::nullopt;
    const std::uint64_t value = Saturated(digits, 16, kCap);
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  const bool negative = token.starts_with('-');
  const std::string_view digits = token.substr(token.starts_with('-') || token.starts_with('+') ? 1 : 0);
  if (!AllOf(digits, kDecimalDigits)) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(Saturated(digits, 10, kCap));
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// What a real token should read as.
struct ExpectedReal {
  enum Kind { kInfinity, kZero, kDecimal } kind = kZero;
  bool negative = false;
};

// Reals: [+-] digits [. digits] [(E|e) [+-] digits], not a sign alone. A
// token without a nonzero digit is zero whatever its exponent; otherwise the
// decimal exponent decides beyond the limits.
std::optional<ExpectedReal> ReferenceReal(std::string_view token) {
  std::string_view rest = token;
  auto take = [&rest](std::string_view set, std::size_t most) {
    const std::size_t size = std::min({rest.find_first_not_of(set), most, rest.size()});
    const std::string_view part = rest.substr(0, size);
    rest.remove_prefix(size);
    return part;
  };
  const std::string_view sign = take("+-", 1);
  const std::string_view whole = take(kDecimalDigits, kAll);
  const std::string_view point = take(".", 1);
  const std::string_view fraction = point.empty() ? "" : take(kDecimalDigits, kAll);
  const std::string_view exponent_letter = take("Ee", 1);
  const std::string_view exponent_sign = exponent_letter.empty() ? "" : take("+-", 1);
  const std::string_view exponent = exponent_letter.empty() ? "" : take(kDecimalDigits, kAll);
  if (!rest.empty() || sign.size() == token.size()) return std::nullopt;
  if (!exponent_letter.empty() && exponent.empty()) return std::nullopt;

  ExpectedReal expected{ExpectedReal::kDecimal, sign == "-"};
  const bool nonzero_digit = (std::string(whole) + std::string(fraction)).find_first_not_of('0') != kAll;
  if (!nonzero_digit) {
    expected.kind = ExpectedReal::kZero;
    return expected;
  }
  const auto written = static_cast<long>(Saturated(exponent, 10, 1000000));
  const long decimal_exponent =
      (exponent_sign == "-" ? -written : written) - static_cast<long>(fraction.size());
  if (decimal_exponent >= kExponentLimit) {
    expected.kind = ExpectedReal::kInfinity;
  } else if (decimal_exponent <= -kExponentLimit) {
    expected.kind = ExpectedReal::kZero;
  }
  return expected;
}

std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A read value that must be a double exactly, with the bits of `expected`.
void CheckDouble(long double value, double expected) {
  if (!(std::fabs(value) <= DBL_MAX || std::isinf(value))) Fail("a real read beyond the double range");
  const auto stored = static_cast<double>(value);
  if (static_cast<long double>(stored) != value) Fail("a real read is not a double");
  if (Bits(stored) != Bits(expected)) Fail("a real read differs from strtod");
}

void CheckReal(std::string_view token, const ExpectedReal& expected, long double value) {
  if (std::signbit(value) != expected.negative) Fail("a real read has the wrong sign");
  switch (expected.kind) {
    case ExpectedReal::kInfinity:
      if (!std::isinf(value)) Fail("a decimal exponent of 5120 or more did not read as infinity");
      return;
    case ExpectedReal::kZero: CheckDouble(value, expected.negative ? -0.0 : 0.0); return;
    case ExpectedReal::kDecimal: break;
  }
  const std::string text(token);
  const double decimal = std::strtod(text.c_str(), nullptr);
  if (std::isinf(decimal)) {
    // Beyond the double range: kept beyond it, so that storing it faults.
    if (!std::isfinite(value) || std::fabs(value) <= DBL_MAX)
      Fail("an overflowing real is not kept beyond DBL_MAX");
    return;
  }
  CheckDouble(value, decimal);

  char written[numbers::kRealTextRoom];
  if (numbers::FormatReal(decimal).View() !=
      std::string_view(written, numbers::WriteReal(written, decimal))) {
    Fail("the report's writer and the exact writer write a double differently");
  }
}

// What one read and discard did, as the program saw it.
struct Read {
  ReadStatus status = ReadStatus::kEnded;
  std::int32_t whole = 0;
  long double real = 0;
  int next = kEndOfInput;  // the byte waiting after the discard
};

template <typename Stream>
Read ReadAnswer(Stream& stream, bool real) {
  Read read;
  if (real) {
    const numbers::NumberRead<long double> number = numbers::ReadReal(stream);
    read.status = number.status;
    read.real = number.value;
  } else {
    const numbers::NumberRead<std::int32_t> number = numbers::ReadWholeNumber(stream);
    read.status = number.status;
    read.whole = number.value;
  }
  numbers::DiscardRestOfLine(stream);
  read.next = stream.Peek();
  return read;
}

// The input as the reference walks it: everything before the first 0x1A.
class ReferenceInput {
 public:
  explicit ReferenceInput(std::string_view bytes)
      : start_(bytes.data()), rest_(bytes.substr(0, bytes.find(kEndOfFileByte))) {}

  // Skips separators; the token after them, cut at `limit` bytes (empty at
  // the end of input). `runs_on` tells whether a token byte follows the cut.
  std::string_view Token(std::size_t limit, bool& runs_on) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSeparators), rest_.size()));
    const std::size_t size = std::min({rest_.find_first_of(kSeparators), limit, rest_.size()});
    const std::string_view token = rest_.substr(0, size);
    rest_.remove_prefix(size);
    runs_on = !rest_.empty() && kSeparators.find(rest_[0]) == kAll;
    return token;
  }

  // Drops the rest of the line: up to the first CR or LF, and an LF right
  // after a CR, unless that CR ends a 128-byte input block (the LF is not
  // waited for; the next read skips it).
  void DiscardLine() {
    const std::size_t end = rest_.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      rest_ = {};
      return;
    }
    const bool crlf = rest_.substr(end).starts_with("\r\n");
    const bool lf_in_next_block = (Offset() + end + 1) % kInputBlockSize == 0;
    rest_.remove_prefix(end + (crlf && !lf_in_next_block ? 2 : 1));
  }

  [[nodiscard]] int Next() const {
    return rest_.empty() ? kEndOfInput : static_cast<unsigned char>(rest_[0]);
  }

 private:
  [[nodiscard]] std::size_t Offset() const { return static_cast<std::size_t>(rest_.data() - start_); }

  const char* start_;
  std::string_view rest_;
};

void CheckRead(const Read& read, ReferenceInput& reference, bool real) {
  bool runs_on = false;
  const std::string_view token = reference.Token(real ? kRealTokenLimit : kWholeTokenLimit, runs_on);
  reference.DiscardLine();
  if (read.next != reference.Next()) Fail("the discard did not stop after the answer's line");

  // A real that runs on past its 64 bytes is no number; a whole number is cut.
  std::optional<ExpectedReal> expected_real;
  std::optional<std::int32_t> expected_whole;
  if (real && !runs_on) expected_real = ReferenceReal(token);
  if (!real) expected_whole = ReferenceWhole(token);

  switch (read.status) {
    case ReadStatus::kEnded:
      if (!token.empty()) Fail("a read ended before a token");
      if (read.whole != 0 || read.real != 0 || std::signbit(read.real)) Fail("an ended read is not 0");
      return;
    case ReadStatus::kNotANumber:
      if (token.empty()) Fail("a read refused a token after the end of input");
      if (expected_real || expected_whole) Fail("a number was refused");
      return;
    case ReadStatus::kNumber: break;
    default: Fail("a read gave neither a number, not-a-number nor the end");
  }
  if (token.empty()) Fail("a read found a token after the end of input");
  if (real) {
    if (!expected_real) Fail("a real was accepted that is not one");
    CheckReal(token, *expected_real, read.real);
  } else {
    if (!expected_whole) Fail("a whole number was accepted that is not one");
    if (read.whole != *expected_whole) Fail("a whole number read differs from the reference");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool real = (data[0] & 1) != 0;
  const std::span<const std::uint8_t> input(data + 1, size - 1);

  std::vector<Read> reads;
  auto read_all = [&](auto& stream) {
    do {
      reads.push_back(ReadAnswer(stream, real));
      if (reads.size() > input.size() + 1) Fail("reading makes no progress");
    } while (reads.back().next != kEndOfInput);
    reads.push_back(ReadAnswer(stream, real));  // after the end every answer reads as 0
  };
  if ((data[0] & 2) != 0) {
    ShownBlockStream stream(input);
    read_all(stream);
  } else {
    BlockStream stream(input);
    read_all(stream);
  }

  ReferenceInput reference({reinterpret_cast<const char*>(input.data()), input.size()});
  for (const Read& read : reads) CheckRead(read, reference, real);
  return 0;
}
