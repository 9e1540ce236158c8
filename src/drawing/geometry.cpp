#include "drawing/geometry.h"

#include <emmintrin.h>

#include <limits>
#include <utility>

namespace drawing {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();

// Neither NaN nor an infinity passes.
bool IsPositiveLength(double length) { return length > 0 && length <= kLargest; }
bool IsInteriorAngle(double degrees) { return degrees > 0 && degrees < 180; }

Undrawable CheckValues(const ReportValues& v) {
  if (!IsPositiveLength(v.side_ab)) return Undrawable::kSideAB;
  if (!IsPositiveLength(v.side_bc)) return Undrawable::kSideBC;
  if (!IsPositiveLength(v.side_ca)) return Undrawable::kSideCA;
  if (!IsInteriorAngle(v.angle_a)) return Undrawable::kAngleA;
  if (!IsInteriorAngle(v.angle_b)) return Undrawable::kAngleB;
  if (!IsInteriorAngle(v.angle_c)) return Undrawable::kAngleC;
  if (!IsPositiveLength(v.area)) return Undrawable::kArea;
  return Undrawable::kNone;
}

double Larger(double x, double y) { return x > y ? x : y; }

bool IsFinite(double x) { return x >= -kLargest && x <= kLargest; }

double OrNotComputed(double x) { return IsFinite(x) ? x : kNotComputed; }

}  // namespace

double SquareRoot(double x) { return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_setzero_pd(), _mm_set_sd(x))); }

// The sides are first divided by the longest, so that neither their squares
// nor their products leave the double range, whatever their size (1e-150 and
// 1e150 alike). The height of A comes from the area by Kahan's arrangement of
// Heron's formula ("Miscalculating Area and Angles of a Needle-like
// Triangle", 2014), which stays accurate for a flat triangle: with the sides
// sorted p >= q >= r, 16 area^2 = (p+(q+r)) (r-(p-q)) (r+(p-q)) (p+(q-r)).
// The foot of that height is (a^2 + c^2 - b^2) / 2a from B, written so that
// it never exceeds the sides: |c - b| < a for sides that close.
Placement Place(const ReportValues& values) {
  Placement placement;
  placement.undrawable = CheckValues(values);
  if (placement.undrawable != Undrawable::kNone) return placement;

  const double longest = Larger(values.side_bc, Larger(values.side_ca, values.side_ab));
  const double a = values.side_bc / longest;
  const double b = values.side_ca / longest;
  const double c = values.side_ab / longest;
  double p = a, q = b, r = c;
  if (p < q) std::swap(p, q);
  if (q < r) std::swap(q, r);
  if (p < q) std::swap(p, q);
  const double sixteen_squares = (p + (q + r)) * (r - (p - q)) * (r + (p - q)) * (p + (q - r));
  if (!(sixteen_squares > 0)) {
    placement.undrawable = Undrawable::kShape;
    return placement;
  }
  const double area = SquareRoot(sixteen_squares) / 4;
  const double height = 2 * area / a;
  const double foot = (a + (c - b) * (c + b) / a) / 2;
  if (!IsFinite(height) || !IsFinite(foot)) {
    placement.undrawable = Undrawable::kShape;
    return placement;
  }
  placement.a = {foot, height};
  placement.b = {0, 0};
  placement.c = {a, 0};
  return placement;
}

// In an order that keeps every step in the double range that its result
// lies in: the area over a side before the factor 2, the circumradius
// abc / 4K as ((a / K) b) c / 4.
Measures Measure(const ReportValues& values, const Placement& placement) {
  if (placement.undrawable != Undrawable::kNone) {
    return {kNotComputed, kNotComputed, kNotComputed, kNotComputed, kNotComputed, kNotComputed};
  }
  const double a = values.side_bc, b = values.side_ca, c = values.side_ab, area = values.area;
  const double perimeter = a + b + c;
  return {
      OrNotComputed(perimeter),
      OrNotComputed(area / a * 2),
      OrNotComputed(area / b * 2),
      OrNotComputed(area / c * 2),
      IsFinite(perimeter) ? OrNotComputed(area / perimeter * 2) : kNotComputed,
      OrNotComputed(a / area * b * c / 4),
  };
}

}  // namespace drawing
