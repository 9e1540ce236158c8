// The shortest decimal text that reads back to the same double.
#pragma once

#include <cstddef>

namespace numbers {

/// The most bytes the shortest text of a double takes: a sign, 17 digits,
/// a point and an exponent of "e-308" make 24; the fixed form is chosen only
/// where it is no longer than that.
inline constexpr std::size_t kShortestRoom = 24;

/// Writes at `out`, which has room for kShortestRoom bytes, the shortest
/// decimal that reads back to `value`, fixed or scientific whichever is
/// shorter (fixed on a tie: "1e+21", "0.0001", "-0"), and returns its length.
/// `value` is finite: infinities and NaN are spelt by the caller.
std::size_t WriteShortest(char* out, double value);

}  // namespace numbers
