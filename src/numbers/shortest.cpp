#include "numbers/shortest.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "check/check.h"

namespace numbers {
namespace {

// A value with at most two decimals, as the report's values typed are: the
// double nearest to k / 100 for an integer k. Its shortest decimal is k / 100
// itself without trailing zeros, since every decimal of fewer digits is
// another such value, 0.01 or more away. std::to_chars writes it so too,
// except an integer of six digits or more that ends in zeros, for which
// "1e+05" is shorter than "100000" (and zero, whose sign it keeps): those,
// and every other value, go to std::to_chars.
std::size_t WriteHundredths(char* out, double value) {
  constexpr double kLargest = 1e13;  // k below 10^15, exact in a double
  if (!(value > -kLargest && value < kLargest) || value == 0) return 0;
  const double scaled = value * 100;
  const auto k = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  if (static_cast<double>(k) / 100 != value) return 0;
  const std::uint64_t magnitude = k < 0 ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
  const std::uint64_t whole = magnitude / 100, hundredths = magnitude % 100;
  if (hundredths == 0 && whole >= 100000) return 0;
  char digits[24];
  std::size_t count = 0;
  std::uint64_t rest = whole;
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  std::size_t size = 0;
  if (k < 0) out[size++] = '-';
  while (count != 0) out[size++] = digits[--count];
  if (hundredths != 0) {
    out[size++] = '.';
    out[size++] = static_cast<char>('0' + hundredths / 10);
    if (hundredths % 10 != 0) out[size++] = static_cast<char>('0' + hundredths % 10);
  }
  return size;
}

}  // namespace

std::size_t WriteShortest(char* out, double value) {
  TRIANGLE_CHECK(std::isfinite(value));
  const std::size_t hundredths = WriteHundredths(out, value);
  if (hundredths != 0) return hundredths;
  const std::to_chars_result written = std::to_chars(out, out + kShortestRoom, value);
  TRIANGLE_CHECK(written.ec == std::errc{});
  return static_cast<std::size_t>(written.ptr - out);
}

}  // namespace numbers
