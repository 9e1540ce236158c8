// The cosine rule: the arc-cosine formula, the completion step and menu choice 1.
#include "triangle/cosine_rule.h"

#include <cmath>

#include "console/console.h"
#include "triangle/report.h"
#include "triangle/texts.h"
#include "triangle/triangle.h"
#include "x87/x87.h"

namespace triangle {

using x87::Extended;
using x87::kPi;
using x87::ToDouble;

namespace {

// pi/2 - arctan(x / sqrt(1 - x^2)): faults for |x| >= 1.
Extended ArcCosine(double x) {
  const Extended q = x / x87::SquareRoot(1 - Extended{x} * x);
  return kPi / 2 - x87::ArcTangent2(q, 1);
}

}  // namespace

void CompleteByCosineRule(Triangle& t, const drawing::Question& question, drawing::Solution solution) {
  const Extended ab = t.AB, bc = t.BC, ca = t.CA;
  const double cos_a = ToDouble((ca * ca + ab * ab - bc * bc) / (2 * ca * ab));
  t.A = ToDouble(ArcCosine(cos_a));
  t.C = ToDouble(kPi - t.A - t.B);
  PrintReport(t, question, solution);
}

void SolveThreeSides() {
  Triangle t;
  console::AskReal(texts::AskSideAB, t.AB);
  console::AskReal(texts::AskSideBC, t.BC);
  console::AskReal(texts::AskSideCA, t.CA);
  const drawing::Question question{1, {t.AB, t.BC, t.CA}};

  const Extended ab = t.AB, bc = t.BC, ca = t.CA;
  const double cos_b = ToDouble((ab * ab + bc * bc - ca * ca) / (2 * ab * bc));
  if (std::fabs(cos_b) >= 1) {
    PrintNotATriangle(question);
    return;
  }
  t.B = ToDouble(ArcCosine(cos_b));
  CompleteByCosineRule(t, question);
}

}  // namespace triangle
