// Menu choices 2 and 3: two sides and an angle, completed by the cosine rule.
#include "console/console.h"
#include "triangle/angles.h"
#include "triangle/cosine_rule.h"
#include "triangle/report.h"
#include "triangle/texts.h"
#include "triangle/triangle.h"
#include "x87/x87.h"

namespace triangle {

using x87::Cosine;
using x87::Extended;
using x87::Sine;
using x87::SquareRoot;
using x87::ToDouble;

void SolveTwoSidesIncludedAngle() {
  Triangle t;
  double degrees = 0;
  console::AskReal(texts::AskSideAB, t.AB);
  console::AskReal(texts::AskAngleB, degrees);
  console::AskReal(texts::AskSideBC, t.BC);

  t.B = Radians(degrees);
  const Extended ab = t.AB, bc = t.BC;
  t.CA = ToDouble(SquareRoot(ab * ab + bc * bc - Cosine(t.B) * (2 * ab * bc)));
  CompleteByCosineRule(t);
}

// The side CA may reach the line AB on both sides of the foot of the altitude
// from C: AB = e + d and AB = e - d, where e is the projection of BC and d the
// offset from the foot. Each positive solution gets its own report.
void SolveTwoSidesOneAngle() {
  Triangle t;
  double degrees = 0;
  console::AskReal(texts::AskAngleB, degrees);
  console::AskReal(texts::AskSideBC, t.BC);
  console::AskReal(texts::AskSideCA, t.CA);

  t.B = Radians(degrees);
  const double h = ToDouble(Sine(t.B) * t.BC);
  if (t.CA < h) {
    PrintNotATriangle();
    return;
  }
  const double d = ToDouble(SquareRoot(Extended{t.CA} * t.CA - Extended{h} * h));
  const double e = ToDouble(Cosine(t.B) * t.BC);

  t.AB = ToDouble(Extended{e} + d);
  if (t.AB <= 0) {
    PrintNotATriangle();  // no solution reaches the positive side of B
    return;
  }
  CompleteByCosineRule(t);

  t.AB = ToDouble(Extended{e} - d);
  if (t.AB <= 0) return;
  if (d <= 0) return;  // CA is the altitude: the one solution is printed already
  CompleteByCosineRule(t);
}

}  // namespace triangle
