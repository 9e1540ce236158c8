// Whole numbers as decimal text: the table of digit pairs, and the writers
// of unsigned and signed 64-bit numbers that take their digits two at a time
// from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "check/check.h"

namespace numbers {

/// "00" to "99": the two digits of n at 2n and 2n + 1.
inline constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

/// Puts the two digits of `pair`, below 100, at `at`.
inline void PutDigitPair(char* at, std::uint64_t pair) {
  TRIANGLE_CHECK(pair < 100);
  std::memcpy(at, &kDigitPairs[2 * pair], 2);
}

/// Puts the digits of `value` so that they end just before `end`, and
/// returns where they start: at most 20 bytes before it.
inline char* PutDigitsBefore(char* end, std::uint64_t value) {
  // Each remainder is taken from its quotient: the compilers would divide
  // once more for it.
  while (value >= 100) {
    const std::uint64_t rest = value / 100;
    end -= 2;
    PutDigitPair(end, value - rest * 100);
    value = rest;
  }
  if (value >= 10) {
    end -= 2;
    PutDigitPair(end, value);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

/// The most bytes WriteUnsigned and WriteSigned write: the 20 digits of
/// 2^64 - 1, and the sign and 19 digits of -2^63.
inline constexpr std::size_t kUnsignedTextRoom = 20;
inline constexpr std::size_t kSignedTextRoom = 21;

/// Writes the decimal digits of `value` at `out`, which has room for
/// kUnsignedTextRoom bytes, and returns how many; no byte past them.
std::size_t WriteUnsigned(char* out, std::uint64_t value);

/// The same for a signed value, with '-' before the digits of a negative
/// one; `out` has room for kSignedTextRoom bytes.
std::size_t WriteSigned(char* out, std::int64_t value);

}  // namespace numbers
