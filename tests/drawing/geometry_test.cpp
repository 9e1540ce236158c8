// Where a report's triangle is drawn, when it cannot be, and the measures
// beside it.
#include "drawing/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace drawing {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

// A report's values of the triangle with angles B and C (degrees) and side
// BC, by the sine rule in double: what a consistent report holds.
ReportValues Solved(double b_degrees, double c_degrees, double bc) {
  const double a_degrees = 180 - b_degrees - c_degrees;
  const double a = a_degrees / 180 * kPi, b = b_degrees / 180 * kPi, c = c_degrees / 180 * kPi;
  const double k = bc / std::sin(a);
  const double ca = std::sin(b) * k, ab = std::sin(c) * k;
  return {a_degrees, b_degrees, c_degrees, ab, bc, ca, std::sin(b) * ab * bc / 2};
}

double Distance(Point p, Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

TEST(GeometryTest, SampleTriangleIsPlacedExactly) {
  const Placement placement = Place({53.13, 90, 36.87, 3, 4, 5, 6});
  ASSERT_EQ(placement.undrawable, Undrawable::kNone);
  EXPECT_EQ(placement.b.x, 0);
  EXPECT_EQ(placement.b.y, 0);
  EXPECT_DOUBLE_EQ(placement.c.x, 0.8);
  EXPECT_EQ(placement.c.y, 0);
  EXPECT_NEAR(placement.a.x, 0, 1e-15);
  EXPECT_DOUBLE_EQ(placement.a.y, 0.6);
}

// Whatever the size and shape: BC on the x axis from the origin, A above,
// and the three distances in the ratio of the report's sides.
TEST(GeometryTest, VerticesAreToScaleAtEverySizeAndShape) {
  const struct {
    const char* name = nullptr;
    ReportValues values;
  } cases[] = {
      {"equilateral", Solved(60, 60, 10)},
      {"obtuse at B", Solved(120, 20, 3)},
      {"obtuse at C", Solved(25, 130, 3)},
      {"tiny", Solved(30, 100, 1e-150)},
      {"huge", Solved(30, 100, 1e150)},
      {"area near the smallest normal", Solved(40, 40, 1e-154)},
      {"area near the largest", Solved(50, 60, 1e154)},
      {"needle, flat at A", Solved(0.001, 0.002, 1)},
      {"needle, sharp at A", Solved(89.9999, 89.9999, 1)},
  };
  for (const auto& [name, values] : cases) {
    SCOPED_TRACE(name);
    const Placement placement = Place(values);
    ASSERT_EQ(placement.undrawable, Undrawable::kNone);
    EXPECT_EQ(placement.b.x, 0);
    EXPECT_EQ(placement.b.y, 0);
    EXPECT_GT(placement.c.x, 0);
    EXPECT_EQ(placement.c.y, 0);
    EXPECT_GT(placement.a.y, 0);
    const double unit = Distance(placement.b, placement.c) / values.side_bc;
    EXPECT_NEAR(Distance(placement.a, placement.b) / unit / values.side_ab, 1, 1e-9);
    EXPECT_NEAR(Distance(placement.a, placement.c) / unit / values.side_ca, 1, 1e-9);
    // In units of the longest side.
    EXPECT_NEAR(std::fmax(Distance(placement.b, placement.c),
                          std::fmax(Distance(placement.a, placement.b), Distance(placement.a, placement.c))),
                1, 1e-9);
  }
}

// The first test that fails names the reason; nothing else is placed.
TEST(GeometryTest, ValuesThatFormNoDrawableTriangleSayWhy) {
  const ReportValues good{53.13, 90, 36.87, 3, 4, 5, 6};
  const struct {
    const char* name = nullptr;
    ReportValues values;
    Undrawable why = Undrawable::kNone;
  } cases[] = {
      {"AB zero", {53.13, 90, 36.87, 0, 4, 5, 6}, Undrawable::kSideAB},
      {"AB negative", {53.13, 90, 36.87, -3, -4, -5, 6}, Undrawable::kSideAB},
      {"AB negative zero", {53.13, 90, 36.87, -0.0, 4, 5, 6}, Undrawable::kSideAB},
      {"BC infinite", {53.13, 90, 36.87, 3, kInfinity, 5, 6}, Undrawable::kSideBC},
      {"CA not a number", {53.13, 90, 36.87, 3, 4, kNaN, 6}, Undrawable::kSideCA},
      {"A negative", {-20, 100, 100, 3, 4, 5, 6}, Undrawable::kAngleA},
      {"A zero", {0, 90, 90, 3, 4, 5, 6}, Undrawable::kAngleA},
      {"B straight", {53.13, 180, 36.87, 3, 4, 5, 6}, Undrawable::kAngleB},
      {"B beyond", {53.13, 450, 36.87, 3, 4, 5, 6}, Undrawable::kAngleB},
      {"C not a number", {53.13, 90, kNaN, 3, 4, 5, 6}, Undrawable::kAngleC},
      {"area zero", {53.13, 90, 36.87, 3, 4, 5, 0}, Undrawable::kArea},
      {"area negative", {53.13, 90, 36.87, 3, 4, 5, -6}, Undrawable::kArea},
      {"area not a number", {53.13, 90, 36.87, 3, 4, 5, kNaN}, Undrawable::kArea},
      {"area infinite", {53.13, 90, 36.87, 3, 4, 5, kInfinity}, Undrawable::kArea},
      {"sides that do not close", {53.13, 90, 36.87, 1, 2, 3, 6}, Undrawable::kShape},
      {"sides far from closing", {53.13, 90, 36.87, 1, 1, 30, 6}, Undrawable::kShape},
  };
  ASSERT_EQ(Place(good).undrawable, Undrawable::kNone);
  for (const auto& [name, values, why] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Place(values).undrawable, why);
  }
}

TEST(GeometryTest, MeasuresOfTheSampleTriangle) {
  const ReportValues values{53.13, 90, 36.87, 3, 4, 5, 6};
  const Measures measures = Measure(values, Place(values));
  EXPECT_DOUBLE_EQ(measures.perimeter, 12);
  EXPECT_DOUBLE_EQ(measures.height_a, 3);
  EXPECT_DOUBLE_EQ(measures.height_b, 2.4);
  EXPECT_DOUBLE_EQ(measures.height_c, 4);
  EXPECT_DOUBLE_EQ(measures.inradius, 1);
  EXPECT_DOUBLE_EQ(measures.circumradius, 2.5);
}

// Every measure is computed at both ends of the double range; none of values
// that cannot be drawn is.
TEST(GeometryTest, MeasuresStayInRangeOrAreNotComputed) {
  for (const double bc : {1e-150, 1e150}) {
    SCOPED_TRACE(bc);
    const ReportValues values = Solved(60, 60, bc);
    const Measures m = Measure(values, Place(values));
    EXPECT_NEAR(m.perimeter / bc, 3, 1e-12);
    EXPECT_NEAR(m.height_a / bc, std::sqrt(3) / 2, 1e-12);
    EXPECT_NEAR(m.inradius / bc, std::sqrt(3) / 6, 1e-12);
    EXPECT_NEAR(m.circumradius / bc, std::sqrt(3) / 3, 1e-12);
  }
  const ReportValues negative{53.13, 90, 36.87, -3, -4, -5, 6};
  const Measures none = Measure(negative, Place(negative));
  for (const double measure :
       {none.perimeter, none.height_a, none.height_b, none.height_c, none.inradius, none.circumradius}) {
    EXPECT_TRUE(std::isnan(measure));
  }
}

}  // namespace
}  // namespace drawing
