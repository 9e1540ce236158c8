// Menu choices 4 and 5: two angles and a side, completed by the sine rule.
#include "console/console.h"
#include "triangle/angles.h"
#include "triangle/report.h"
#include "triangle/texts.h"
#include "triangle/triangle.h"
#include "x87/x87.h"

namespace triangle {

using x87::kPi;
using x87::Sine;
using x87::ToDouble;

namespace {

// From BC, A, B and C: sets CA and AB, then prints the report.
void CompleteBySineRule(Triangle& t, const drawing::Question& question) {
  const double k = ToDouble(t.BC / Sine(t.A));
  t.CA = ToDouble(Sine(t.B) * k);
  t.AB = ToDouble(Sine(t.C) * k);
  PrintReport(t, question);
}

}  // namespace

void SolveTwoAnglesIncludedSide() {
  Triangle t;
  double b_degrees = 0;
  double c_degrees = 0;
  console::AskReal(texts::AskAngleB, b_degrees);
  console::AskReal(texts::AskSideBC, t.BC);
  console::AskReal(texts::AskAngleC, c_degrees);
  const drawing::Question question{4, {b_degrees, t.BC, c_degrees}};

  t.B = Radians(b_degrees);
  t.C = Radians(c_degrees);
  t.A = ToDouble(kPi - t.B - t.C);
  CompleteBySineRule(t, question);
}

void SolveTwoAnglesOneSide() {
  Triangle t;
  double a_degrees = 0;
  double b_degrees = 0;
  console::AskReal(texts::AskAngleA, a_degrees);
  console::AskReal(texts::AskAngleB, b_degrees);
  console::AskReal(texts::AskSideBC, t.BC);
  const drawing::Question question{5, {a_degrees, b_degrees, t.BC}};

  t.A = Radians(a_degrees);
  t.B = Radians(b_degrees);
  t.C = ToDouble(kPi - t.A - t.B);
  CompleteBySineRule(t, question);
}

}  // namespace triangle
