// The drawing's coordinates as text.
#include "drawing/svg.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace drawing {
namespace {

// 7.25 is exact in binary, so it is a true tie: rounding half to even would give 7.2, and rounding
// half up would turn -7.25 into -7.2.
TEST(SvgTest, CoordinateHasOneDecimalRoundedHalfAwayFromZero) {
  const struct {
    double value;
    std::string_view text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {7.5, "7.5"},
      {7.25, "7.3"},
      {-7.25, "-7.3"},
      {-12.34, "-12.3"},
      {-0.04, "0"},  // no sign on a coordinate that rounds to 0
      {-0.06, "-0.1"},
      {99.96, "100"},
      {240, "240"},
      {9999.94, "9999.9"},
      {10000, "10000"},
      {123456.7, "123456.7"},
      {-98765432.1, "-98765432.1"},
      {1e30, "1000000000000"},  // held at 10^12
      {-std::numeric_limits<double>::infinity(), "-1000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "1000000000000"},
  };
  for (const auto& [value, text] : cases) {
    // Traces the value, not the text, because several inputs share one expected text, such as 0,
    // -0.0 and -0.04.
    SCOPED_TRACE(value);
    // New for each case, since a figure keeps what was added before.
    FigureText figure;
    AddCoordinate(figure, value);
    EXPECT_EQ(figure.View(), text);
  }
}

}  // namespace
}  // namespace drawing
