// The shortest decimal of a double: the C++ library's own round-trip writer.
#include "numbers/shortest.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "check/check.h"

namespace numbers {

std::size_t WriteShortest(char* out, double value) {
  TRIANGLE_CHECK(std::isfinite(value));
  const std::to_chars_result result = std::to_chars(out, out + kShortestRoom, value);
  TRIANGLE_CHECK(result.ec == std::errc{});
  return static_cast<std::size_t>(result.ptr - out);
}

}  // namespace numbers
