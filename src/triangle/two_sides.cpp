// Menu choices 2 and 3: two sides and an angle, completed by the cosine rule.
#include "console/console.h"
#include "triangle/angles.h"
#include "triangle/cosine_rule.h"
#include "triangle/report.h"
#include "triangle/texts.h"
#include "triangle/triangle.h"
#include "x87/x87.h"

namespace triangle {

using drawing::Solution;
using x87::Cosine;
using x87::Extended;
using x87::Sine;
using x87::SquareRoot;
using x87::ToDouble;

namespace {

// Whether the second solution below will be reported, asked before the first
// is, so that the page can mark the first as one of two. Its tests, with
// e - d kept in extended precision: that difference of two doubles is
// positive exactly when its double is, and stays in range when it is; the
// store that may fault waits for its own turn.
bool SecondSolutionFollows(double e, double d) { return d > 0 && Extended{e} - d > 0; }

}  // namespace

void SolveTwoSidesIncludedAngle() {
  Triangle t;
  double degrees = 0;
  console::AskReal(texts::AskSideAB, t.AB);
  console::AskReal(texts::AskAngleB, degrees);
  console::AskReal(texts::AskSideBC, t.BC);
  const drawing::Question question{2, {t.AB, degrees, t.BC}};

  t.B = Radians(degrees);
  const Extended ab = t.AB, bc = t.BC;
  t.CA = ToDouble(SquareRoot(ab * ab + bc * bc - Cosine(t.B) * (2 * ab * bc)));
  CompleteByCosineRule(t, question);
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
  const drawing::Question question{3, {degrees, t.BC, t.CA}};

  t.B = Radians(degrees);
  const double h = ToDouble(Sine(t.B) * t.BC);
  if (t.CA < h) {
    PrintNotATriangle(question);
    return;
  }
  const double d = ToDouble(SquareRoot(Extended{t.CA} * t.CA - Extended{h} * h));
  const double e = ToDouble(Cosine(t.B) * t.BC);

  t.AB = ToDouble(Extended{e} + d);
  if (t.AB <= 0) {
    PrintNotATriangle(question);  // no solution reaches the positive side of B
    return;
  }
  CompleteByCosineRule(t, question, SecondSolutionFollows(e, d) ? Solution::kFirstOfTwo : Solution::kOnly);

  t.AB = ToDouble(Extended{e} - d);
  if (t.AB <= 0) return;
  if (d <= 0) return;  // CA is the altitude: the one solution is printed already
  CompleteByCosineRule(t, question, Solution::kSecondOfTwo);
}

}  // namespace triangle
