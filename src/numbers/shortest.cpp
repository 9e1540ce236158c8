// A double as the shortest decimal that reads back to it.
#include "numbers/shortest.h"

#include <charconv>
#include <cmath>

#include "check/check.h"

namespace numbers {

std::size_t WriteShortest(char* out, double value) {
  TRIANGLE_CHECK(std::isfinite(value));
  const std::to_chars_result written = std::to_chars(out, out + kShortestRoom, value);
  TRIANGLE_CHECK(written.ec == std::errc{});
  return static_cast<std::size_t>(written.ptr - out);
}

}  // namespace numbers
