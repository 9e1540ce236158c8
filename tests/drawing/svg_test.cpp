// The drawing's coordinates as text, and its angles' marks.
#include "drawing/svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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

// The marks of the angles A, B and C, one piece of the arcs' path each:
// "M..A.." for an arc, "M..L..L.." for a square.
std::vector<std::string> AngleMarks(std::string_view svg) {
  const std::string_view start = R"(<path class="arc" d=")";
  const std::size_t from = svg.find(start) + start.size();
  const std::string_view path = svg.substr(from, svg.find('"', from) - from);
  std::vector<std::string> marks;
  for (const char c : path) {
    if (c == 'M') marks.emplace_back();
    if (!marks.empty()) marks.back() += c;
  }
  return marks;
}

bool IsArc(std::string_view mark) { return mark.find('A') != std::string_view::npos; }
bool IsSquare(std::string_view mark) {
  return mark.find('A') == std::string_view::npos && std::count(mark.begin(), mark.end(), 'L') == 2;
}

// An angle that the report prints as 90.00 is marked as a right angle,
// whatever its last digits; one a hundredth off has its arc.
TEST(SvgTest, RightAngleAsPrintedHasTheSquareMark) {
  const Placement placement{Undrawable::kNone, {0, 0.6}, {0, 0}, {0.8, 0}};  // 3, 4, 5: B is right
  const struct {
    double degrees;
    std::string_view printed;
    bool square;
  } cases[] = {
      {90, "90.00", true},
      {89.995, "90.00", true},  // the smallest double printed as 90.00
      {std::nextafter(89.995, 0.0), "89.99", false},
      {90.005, "90.00", true},  // the largest printed as 90.00
      {std::nextafter(90.005, 180.0), "90.01", false},
      {89.99, "89.99", false},
      {90.01, "90.01", false},
  };
  for (const auto& [degrees, printed, square] : cases) {
    SCOPED_TRACE(printed);
    const ValueText a(53.13), b(degrees), c(36.87), ab(3), bc(4), ca(5);
    ASSERT_EQ(b.View(), printed);
    FigureText figure;
    AddDrawing(figure, placement, {{&a, &b, &c}, {&ab, &bc, &ca}});
    const std::vector<std::string> marks = AngleMarks(figure.View());
    ASSERT_EQ(marks.size(), 3U) << figure.View();
    EXPECT_TRUE(IsArc(marks[0])) << marks[0];
    EXPECT_EQ(IsSquare(marks[1]), square) << marks[1];
    EXPECT_EQ(IsArc(marks[1]), !square) << marks[1];
    EXPECT_TRUE(IsArc(marks[2])) << marks[2];
  }
}

// The square stands in the corner, its sides along the triangle's: at B,
// one up BA and one along BC, of one length.
TEST(SvgTest, SquareMarkLiesAlongBothSides) {
  const Placement placement{Undrawable::kNone, {0, 0.6}, {0, 0}, {0.8, 0}};
  const ValueText a(53.13), b(90), c(36.87), ab(3), bc(4), ca(5);
  FigureText figure;
  AddDrawing(figure, placement, {{&a, &b, &c}, {&ab, &bc, &ca}});
  // B is at 0,240 on the page, A straight above, C to the right.
  EXPECT_EQ(AngleMarks(figure.View())[1], "M11,240L11,229L0,229");
}

}  // namespace
}  // namespace drawing
