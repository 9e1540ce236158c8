// A double as the shortest decimal that reads back to it.
#pragma once

#include <cstddef>

namespace numbers {

/// The most bytes the shortest text of a double takes.
inline constexpr std::size_t kShortestRoom = 32;

/// Writes at `out` (room for kShortestRoom bytes) the shortest decimal that
/// reads back to the finite `value`, and returns its length: "1.9999",
/// "1e-150", "29.999999999999996", "-0".
std::size_t WriteShortest(char* out, double value);

}  // namespace numbers
