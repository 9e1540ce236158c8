// Extended-precision arithmetic: the x87 unit's 80-bit numbers, its own
// square root, sine, cosine and arctangent, and the faults that end the run.
#pragma once

#include <limits>

#if !defined(__x86_64__)
#error "The arithmetic is the x86-64 x87 unit's 80-bit extended precision."
#endif
#if defined(__FAST_MATH__) || defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "Options that loosen floating-point semantics change the program's results."
#endif

namespace console {

/// All computing is done in this type: the x87 80-bit format.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::is_iec559,
              "long double must be the x87 80-bit extended format with a 64-bit significand");

/// The extended value nearest to pi.
inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;

/// Sets extended precision with rounding to nearest, and makes invalid
/// operations, division by zero and overflow end the run with the failure
/// report ("EInvalidOp", "EZeroDivide", "EOverflow"). Underflow, denormals
/// and inexact results stay silent.
void EnableArithmeticFaults();

/// Rounds to double as a store does; a value beyond the double range faults
/// here, and so does any fault still pending from earlier steps.
double ToDouble(Extended value);

/// The unit's own instructions. Sine and cosine are 0 for a magnitude of
/// 2^63 or more; an infinite argument faults.
Extended Sine(Extended x);
Extended Cosine(Extended x);
/// The angle of the point (x, y), as the two-argument arctangent of y over x.
Extended ArcTangent2(Extended y, Extended x);
Extended SquareRoot(Extended x);

}  // namespace console
