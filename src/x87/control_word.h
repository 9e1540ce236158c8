// The unit's control word under which the program computes, and the two
// moves that set it and put back the one before; the same on every system.
#pragma once

#include <cstdint>

namespace x87::detail {

// The control word's fields (Intel 64 and IA-32 Architectures Software
// Developer's Manual, Vol. 1, 8.1.5 "x87 FPU Control Word"): exception masks
// in bits 0 to 5 (IM invalid operation, DM denormal operand, ZM zero divide,
// OM overflow, UM underflow, PM precision), bit 6 reserved and set, precision
// control in bits 8 and 9 (11: 64-bit significand), rounding control in bits
// 10 and 11 (00: to nearest). 0x037F is the word fninit loads: all masked,
// 64-bit precision, to nearest.
inline constexpr std::uint16_t kExceptionMasks = 0x003F;
inline constexpr std::uint16_t kInvalidOperationMask = 0x0001;
inline constexpr std::uint16_t kZeroDivideMask = 0x0004;
inline constexpr std::uint16_t kOverflowMask = 0x0008;
inline constexpr std::uint16_t kPrecisionControl = 0x0300;
inline constexpr std::uint16_t kRoundingControl = 0x0C00;
inline constexpr std::uint16_t kInitialControlWord = 0x037F;

/// All exceptions masked but invalid operation, zero divide and overflow;
/// 64-bit precision; round to nearest.
inline constexpr std::uint16_t kTrappingControlWord =
    kInitialControlWord & ~(kInvalidOperationMask | kZeroDivideMask | kOverflowMask);
static_assert((kTrappingControlWord & kPrecisionControl) == kPrecisionControl, "64-bit significand");
static_assert((kTrappingControlWord & kRoundingControl) == 0, "round to nearest");
static_assert((kTrappingControlWord & kExceptionMasks) == 0x32,
              "only underflow, denormal and precision masked");

/// Clears any pending exception and loads kTrappingControlWord; returns the
/// control word that was in force.
inline std::uint16_t LoadTrappingControlWord() {
  std::uint16_t previous = 0;
  asm volatile("fnstcw %0" : "=m"(previous));
  const std::uint16_t control_word = kTrappingControlWord;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(control_word));
  return previous;
}

/// Resets the unit and loads `control_word`. fninit also empties the register
/// stack, which a fault can leave holding the values of the step it stopped.
inline void ResetUnit(std::uint16_t control_word) {
  asm volatile("fninit\n\tfldcw %0" : : "m"(control_word));
}

}  // namespace x87::detail
