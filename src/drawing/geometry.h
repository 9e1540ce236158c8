// The triangle of a report as a drawing sees it: whether its values can be
// drawn at all, where its vertices lie, and the measures a solver shows
// beside it. All of it is double arithmetic on the SSE unit, which traps
// nothing: the x87 unit's fault setting cannot fire from here.
#pragma once

#include "drawing/drawing.h"

namespace drawing {

/// A point in the plane, y upwards.
struct Point {
  double x = 0;
  double y = 0;
};

/// Why a report's values cannot be drawn; kNone when they can.
enum class Undrawable {
  kNone,
  kSideAB,  // a side zero, negative or not finite
  kSideBC,
  kSideCA,
  kAngleA,  // an angle not strictly between 0 and 180 degrees
  kAngleB,
  kAngleC,
  kArea,   // an area not above 0, or not finite
  kShape,  // three sides from which no shape follows in double arithmetic
};

/// The vertices to scale, in units of the longest side: B at the origin, C
/// on the positive x axis, A above the axis; or why there are none.
struct Placement {
  Undrawable undrawable = Undrawable::kNone;
  Point a, b, c;
};

/// Places the triangle from its three sides alone, once its values pass
/// the tests of Undrawable in its order.
Placement Place(const ReportValues& values);

/// What a solver shows beside the triangle. A value that cannot be computed,
/// or that belongs to no triangle that can be drawn, is NaN.
struct Measures {
  double perimeter = 0;
  double height_a = 0;  // from A onto BC
  double height_b = 0;  // from B onto CA
  double height_c = 0;  // from C onto AB
  double inradius = 0;
  double circumradius = 0;
};

/// The measures of a placed triangle from the report's sides and area.
Measures Measure(const ReportValues& values, const Placement& placement);

/// The square root of the SSE unit, which sets no errno and calls no
/// library; `x` is not negative.
double SquareRoot(double x);

}  // namespace drawing
