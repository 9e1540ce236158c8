// The exact decimal digits of an extended value: the first rounding of a
// real's text, on the binary value with integer arithmetic.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "check/check.h"
#include "x87/extended.h"

namespace numbers::detail {

// The 128-bit whole numbers of gcc and clang, a GNU extension: __extension__
// says that it is meant, so that -Wpedantic lets it be.
__extension__ using Wide = unsigned __int128;

// 10^0 to 10^38, all that fit in 128 bits.
constexpr auto kPowersOfTen = [] {
  std::array<Wide, 39> powers{};
  Wide power = 1;
  for (Wide& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

constexpr Wide PowerOfTen(int exponent) {
  TRIANGLE_CHECK(exponent >= 0 && static_cast<std::size_t>(exponent) < kPowersOfTen.size());
  return kPowersOfTen[static_cast<std::size_t>(exponent)];
}

// 10^0 to 10^19, the powers that fit in 64 bits.
constexpr int kLargestSmallPower = 19;
constexpr std::uint64_t SmallPowerOfTen(int exponent) {
  TRIANGLE_CHECK(exponent >= 0 && exponent <= kLargestSmallPower);
  return static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(exponent)]);
}

// The value as significand * 2^exponent, read from its 80 bits.
struct Binary {
  std::uint64_t significand = 0;
  int exponent = 0;
  bool negative = false;
  bool special = false;  // infinity or NaN
};

/// The value's sign, significand and binary exponent.
Binary Decompose(x87::Extended value);

/// The scale that leaves 18 significant digits of a value from 10 to 2^120,
/// or 19 when its leading digits are 10 to 15.
int SignificantScale(const Binary& binary);

/// The value times 10^scale rounded to an integer, ties to even, for a value
/// below 2^120 and a scale that leaves at most 19 digits.
std::uint64_t ScaledInteger(const Binary& binary, int scale);

/// The number of decimal digits of `number`.
int DigitCount(std::uint64_t number);

/// Two significant digits d.d as 10 to 99, and the decimal exponent of the
/// first: the value rounded first to 18 significant digits (19 when its
/// leading digits are 10 to 15), ties to even, then to two, half away from
/// zero.
struct ExponentDigits {
  std::uint64_t leading = 0;
  int exponent = 0;
};

/// The exponent form's digits of a value of 2^120 or more.
ExponentDigits TwoSignificantDigits(const Binary& binary);

}  // namespace numbers::detail
