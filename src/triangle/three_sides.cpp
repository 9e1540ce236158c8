// Choice 1: three sides, refused when they form no triangle.
#include <cmath>

#include "triangle/cases.h"
#include "triangle/cosine_rule.h"
#include "x87/x87.h"

namespace triangle::detail {

using x87::Extended;
using x87::ToDouble;

void SolveThreeSides(const Question& question, Answer& answer) {
  Triangle t;
  t.AB = question.given[0];
  t.BC = question.given[1];
  t.CA = question.given[2];

  // Widened first, so that the squares and products below cannot overflow even for the largest
  // doubles.
  const Extended ab = t.AB, bc = t.BC, ca = t.CA;
  const double cos_b = ToDouble((ab * ab + bc * bc - ca * ca) / (2 * ab * bc));
  // Equality refuses flat triangles too: sides 1, 2, 3 give (1 + 4 - 9) / 4 = -1. Sides 1, 1, 3
  // give -3.5, which has no arccosine.
  if (std::fabs(cos_b) >= 1) {
    answer.NotATriangle(question);
    return;
  }
  t.B = ToDouble(ArcCosine(cos_b));
  CompleteByCosineRule(t, question, answer);
}

}  // namespace triangle::detail
