#include "numbers/integer_text.h"

#include "numbers/decimal_digits.h"

namespace numbers {

// Below 10,000, the drawing's usual coordinates, the digits go out two at a
// time without being counted first; larger values are counted, then put
// before their end.
std::size_t WriteUnsigned(char* out, std::uint64_t value) {
  if (value < 100) {
    if (value < 10) return out[0] = static_cast<char>('0' + value), 1;
    PutDigitPair(out, value);
    return 2;
  }
  if (value < 10000) {
    const std::uint64_t high = value / 100;
    std::size_t size = 2;
    if (high < 10) {
      out[0] = static_cast<char>('0' + high);
      size = 1;
    } else {
      PutDigitPair(out, high);
    }
    PutDigitPair(out + size, value - high * 100);
    return size + 2;
  }
  const auto size = static_cast<std::size_t>(detail::DigitCount(value));
  PutDigitsBefore(out + size, value);
  return size;
}

std::size_t WriteSigned(char* out, std::int64_t value) {
  if (value >= 0) return WriteUnsigned(out, static_cast<std::uint64_t>(value));
  // The magnitude in unsigned arithmetic, where that of -2^63 fits.
  out[0] = '-';
  return 1 + WriteUnsigned(out + 1, 0 - static_cast<std::uint64_t>(value));
}

}  // namespace numbers
