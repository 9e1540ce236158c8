// Every value goes this way: the field, the sign, the second rounding to
// hundredths and the exponent form, around the exact digits of the first
// rounding. The x87 unit is only asked to compare.
#include "numbers/real_format.h"

#include <cstdint>
#include <cstring>

#include "numbers/decimal_digits.h"

namespace numbers {

using x87::Extended;
namespace {

using detail::Binary;
using detail::DigitCount;
using detail::SmallPowerOfTen;

char Digit(std::uint64_t digit) { return static_cast<char>('0' + digit); }

// Right-aligns a short text in the field.
RealText Aligned(std::string_view text) {
  RealText aligned;
  std::memset(aligned.bytes, ' ', kFieldWidth);
  std::memcpy(aligned.bytes + kFieldWidth - text.size(), text.data(), text.size());
  aligned.size = kFieldWidth;
  return aligned;
}

// " d.dE+dddd": two significant digits, half away from zero.
RealText ExponentForm(const Binary& binary) {
  const auto [leading, exponent] = detail::TwoSignificantDigits(binary);

  const auto exponent_digits = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
  const char text[] = {binary.negative ? '-' : ' ',
                       Digit(leading / 10),
                       '.',
                       Digit(leading % 10),
                       'E',
                       exponent < 0 ? '-' : '+',
                       Digit(exponent_digits / 1000 % 10),
                       Digit(exponent_digits / 100 % 10),
                       Digit(exponent_digits / 10 % 10),
                       Digit(exponent_digits % 10)};
  RealText real;
  std::memcpy(real.bytes, text, sizeof text);
  real.size = sizeof text;
  return real;
}

// The sign, the digits of `whole`, `zeros` zeros, the point and two decimals,
// right-aligned in the field. Below 2^120 (37 digits before the point) the
// text takes at most 41 bytes.
static_assert(sizeof RealText::bytes >= 41);
RealText FixedText(bool negative, std::uint64_t whole, int zeros, std::uint64_t hundredths) {
  RealText text;
  const std::size_t length = (negative ? 1 : 0) + static_cast<std::size_t>(DigitCount(whole) + zeros) + 3;
  std::memset(text.bytes, ' ', kFieldWidth);
  text.size = length > kFieldWidth ? length : kFieldWidth;
  char* next = text.bytes + text.size;
  *--next = Digit(hundredths % 10);
  *--next = Digit(hundredths / 10);
  *--next = '.';
  for (; zeros > 0 && next > text.bytes; --zeros) *--next = '0';  // never before the buffer
  do {
    *--next = Digit(whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--next = '-';
  return text;
}

RealText FixedForm(const Binary& binary, Extended magnitude) {
  const int scale = magnitude >= 10 ? detail::SignificantScale(binary) : kDecimalsBelowTen;
  const std::uint64_t digits = detail::ScaledInteger(binary, scale);

  if (magnitude < 1e15L) {
    // Half away from zero to hundredths; scale >= 3 below 10^15.
    const std::uint64_t unit = SmallPowerOfTen(scale - 2);
    std::uint64_t hundredths = digits / unit;
    if (digits % unit >= unit / 2) ++hundredths;
    return FixedText(binary.negative, hundredths / 100, 0, hundredths % 100);
  }
  // No second rounding: the digits stand, places past them are zeros.
  switch (scale) {
    case 3: return FixedText(binary.negative, digits / 1000, 0, digits / 10 % 100);
    case 2: return FixedText(binary.negative, digits / 100, 0, digits % 100);
    case 1: return FixedText(binary.negative, digits / 10, 0, digits % 10 * 10);
    default: return FixedText(binary.negative, digits, -scale, 0);
  }
}

}  // namespace

RealText FormatReal(Extended value) {
  const Binary binary = detail::Decompose(value);
  if (binary.special) {
    const bool nan = (binary.significand << 1) != 0;
    return Aligned(nan ? "Nan" : binary.negative ? "-Inf" : "+Inf");
  }
  const Extended magnitude = binary.negative ? -value : value;  // no fault: a sign change
  constexpr Extended kExponentFormFrom = 0x1p120L;
  if (magnitude >= kExponentFormFrom) return ExponentForm(binary);
  return FixedForm(binary, magnitude);
}

}  // namespace numbers
