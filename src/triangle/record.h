// The record in which a triangle is solved.
#pragma once

namespace triangle {

/// A triangle being solved. Sides are named by their end points, angles by
/// their vertex, in radians. Each case procedure holds its own, all zero at
/// the start, and sets every member it or its completion step reads before
/// the report reads them.
struct Triangle {
  double AB = 0;
  double BC = 0;
  double CA = 0;
  double A = 0;
  double B = 0;
  double C = 0;
};

}  // namespace triangle
