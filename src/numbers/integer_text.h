// Whole numbers as decimal text.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace numbers {

/// The most bytes an unsigned 64-bit number takes.
inline constexpr std::size_t kUnsignedRoom = 20;

/// Writes `value` in decimal at `out` (room for kUnsignedRoom bytes) and
/// returns its length.
inline std::size_t WriteUnsigned(char* out, std::uint64_t value) {
  return static_cast<std::size_t>(std::to_chars(out, out + kUnsignedRoom, value).ptr - out);
}

}  // namespace numbers
