// The x87 unit's 80-bit extended format, in which all computing is done, and pi.
#pragma once

#include <limits>

#if !defined(__x86_64__)
#error "The arithmetic is the x86-64 x87 unit's 80-bit extended precision."
#endif
#if defined(__FAST_MATH__) || defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "Options that loosen floating-point semantics change the program's results."
#endif

namespace x87 {

/// All computing is done in this type: the x87 80-bit format.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::is_iec559,
              "long double must be the x87 80-bit extended format with a 64-bit significand");

/// The extended value nearest to pi.
inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;

}  // namespace x87
