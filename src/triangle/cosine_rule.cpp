#include "triangle/cosine_rule.h"

#include "triangle/report_step.h"
#include "x87/x87.h"

namespace triangle {

using x87::Extended;
using x87::kPi;
using x87::ToDouble;

// 1 - x^2 and its square root from the double x, the arctangent of the
// quotient over 1: no guard, the callers see to |x|.
Extended ArcCosine(double x) {
  const Extended q = x / x87::SquareRoot(1 - Extended{x} * x);
  return kPi / 2 - x87::ArcTangent2(q, 1);
}

void CompleteByCosineRule(Triangle& t, const Question& question, Answer& answer, Solution solution) {
  const Extended ab = t.AB, bc = t.BC, ca = t.CA;
  const double cos_a = ToDouble((ca * ca + ab * ab - bc * bc) / (2 * ca * ab));
  t.A = ToDouble(ArcCosine(cos_a));
  t.C = ToDouble(kPi - t.A - t.B);
  HandReport(t, question, answer, solution);
}

}  // namespace triangle
