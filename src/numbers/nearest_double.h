// The double nearest to a decimal, worked out exactly with whole numbers.
#pragma once

#include <cstddef>
#include <string_view>

namespace numbers::detail {

/// The most digits NearestDouble takes: every digit of the longest real token.
inline constexpr std::size_t kMostDecimalDigits = 64;

/// The double nearest to digits × 10^exponent, a tie going to the even one,
/// subnormals included: infinity when that rounds beyond the largest double,
/// zero when the value is at most half the smallest subnormal. `digits` holds 1 to
/// kMostDecimalDigits decimal digits, the first of them nonzero; `exponent`
/// is the power of ten of the last one, within ±100000. Uses no heap and no
/// floating-point arithmetic.
double NearestDouble(std::string_view digits, long exponent);

}  // namespace numbers::detail
