// The unit's own square root, sine, cosine and arctangent, and the store to
// double that every result passes through.
#pragma once

#include <cstdint>

#include "x87/extended.h"

namespace x87 {

/// Stores `value` into `target`, rounded to double; a value beyond the double
/// range faults here, and so does any fault still pending from earlier steps:
/// the fwait makes the unit deliver it before the step is over.
inline void StoreDouble(Extended value, double& target) {
  asm volatile("fstpl %0\n\tfwait" : "=m"(target) : "t"(value) : "st");
}

/// The same store, into a double of its own that comes back.
inline double ToDouble(Extended value) {
  double stored = 0;
  StoreDouble(value, stored);
  return stored;
}

namespace detail {
// Status word condition bit C2 (bit 10): the operand of fsin or fcos was out
// of range. The manual (Intel 64 and IA-32 Architectures Software Developer's
// Manual, Vol. 2A, "FSIN—Sine" and "FCOS—Cosine") says: for an operand
// outside -2^63 to +2^63 the unit sets C2 and leaves ST(0) as it was. Inside
// that range it reduces the operand by its own 66-bit approximation of pi
// (Vol. 1, 8.3.8 "Approximation of Pi"), not by the true pi.
inline constexpr std::uint16_t kOperandOutOfRange = 0x0400;
}  // namespace detail

/// fsin: 0 for a magnitude of 2^63 or more (the unit leaves such an operand
/// unreduced and says so in C2); an infinite argument faults.
inline Extended Sine(Extended x) {
  Extended result = 0;
  std::uint16_t status = 0;
  asm("fsin\n\tfnstsw %1" : "=t"(result), "=a"(status) : "0"(x));
  return (status & detail::kOperandOutOfRange) != 0 ? 0.0L : result;
}

/// fcos, with the same range as Sine.
inline Extended Cosine(Extended x) {
  Extended result = 0;
  std::uint16_t status = 0;
  asm("fcos\n\tfnstsw %1" : "=t"(result), "=a"(status) : "0"(x));
  return (status & detail::kOperandOutOfRange) != 0 ? 0.0L : result;
}

/// fpatan: the angle of the point (x, y), the two-argument arctangent of y over x.
inline Extended ArcTangent2(Extended y, Extended x) {
  Extended result = 0;
  asm("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
  return result;
}

/// fsqrt; the root of a negative number faults.
inline Extended SquareRoot(Extended x) {
  Extended result = 0;
  asm("fsqrt" : "=t"(result) : "0"(x));
  return result;
}

}  // namespace x87
