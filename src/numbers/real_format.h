// The text of a real in the report: a field of 6 with 2 decimals.
#pragma once

#include <cstddef>
#include <string_view>

#include "x87/extended.h"

namespace numbers {

/// The field a real is written in: right-aligned in this many characters,
/// wider when it needs more.
inline constexpr std::size_t kFieldWidth = 6;

/// The decimal places a magnitude below 10 is first rounded to.
inline constexpr int kDecimalsBelowTen = 17;

/// The most bytes the text of a real takes.
inline constexpr std::size_t kRealTextRoom = 48;

/// A formatted real; long enough for any value.
struct RealText {
  char bytes[kRealTextRoom] = {};
  std::size_t size = 0;
  [[nodiscard]] std::string_view View() const { return {bytes, size}; }
};

/// Formats `value` right-aligned in 6 characters with 2 decimals, wider when
/// it needs more. The digits come from two roundings: first to 17 decimal
/// places (below 10) or to 18 significant digits (from 10 on; 19 when the
/// exact value's leading digits are 10 to 15), ties to even; then half away
/// from zero to 2 decimals, except from 10^15 on, where the digits past the
/// second decimal are dropped. From 2^120 on the value is written as
/// " d.dE+dddd". Infinities are "+Inf" and "-Inf", NaN is "Nan".
RealText FormatReal(x87::Extended value);

/// Writes the same text of a double at `out`, which has room for
/// kRealTextRoom bytes, and returns its length; bytes past it may have been
/// written too. Below 10^14, the report's usual values, it takes a shorter
/// way to the same digits.
std::size_t WriteReal(char* out, double value);

}  // namespace numbers
