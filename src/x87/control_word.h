// The unit's control word under which the program computes, and the two
// moves that set it and put back the one before; the same on every system.
#pragma once

#include <cstdint>

namespace x87::detail {

/// All exceptions masked but invalid operation (bit 0), zero divide (bit 2)
/// and overflow (bit 3); 64-bit precision; round to nearest.
inline constexpr std::uint16_t kTrappingControlWord = 0x037F & ~(0x0001 | 0x0004 | 0x0008);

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
