// Solving a plane triangle ABC: the program-wide record, the report and the
// five case procedures, one per menu choice.
#pragma once

#include "x87/extended.h"

namespace triangle {

/// The triangle being solved. Sides are named by their end points, angles by
/// their vertex, in radians. It lives for the whole run and is never reset:
/// each case overwrites every member it or its completion step reads.
struct Triangle {
  double AB = 0;
  double BC = 0;
  double CA = 0;
  double A = 0;
  double B = 0;
  double C = 0;
};

extern Triangle triangle;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// An angle typed in degrees, in radians: the degrees over 180, rounded to
/// double, times pi.
double Radians(double degrees);

/// An empty line, then the three angles in degrees, the three sides and the area.
void PrintReport();
/// The line that says the data form no triangle.
void PrintNotATriangle();

/// pi/2 - arctan(x / sqrt(1 - x^2)): faults for |x| >= 1.
x87::Extended ArcCosine(double x);

/// From AB, BC, CA and B: sets A and C, then prints the report.
void CompleteByCosineRule();
/// From BC, A, B and C: sets CA and AB, then prints the report.
void CompleteBySineRule();

/// Menu choice 1: the sides AB, BC, CA.
void SolveThreeSides();
/// Menu choice 2: the sides AB and BC and the angle B between them.
void SolveTwoSidesIncludedAngle();
/// Menu choice 3: the angle B, the side BC next to it and the side CA opposite.
void SolveTwoSidesOneAngle();
/// Menu choice 4: the angles B and C and the side BC between them.
void SolveTwoAnglesIncludedSide();
/// Menu choice 5: the angles A and B and the side BC opposite A.
void SolveTwoAnglesOneSide();

}  // namespace triangle
