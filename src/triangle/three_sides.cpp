// Menu choice 1: three sides, refused when they form no triangle.
#include <cmath>

#include "console/console.h"
#include "triangle/cosine_rule.h"
#include "triangle/report.h"
#include "triangle/texts.h"
#include "triangle/triangle.h"
#include "x87/x87.h"

namespace triangle {

using x87::Extended;
using x87::ToDouble;

void SolveThreeSides() {
  Triangle t;
  console::AskReal(texts::AskSideAB, t.AB);
  console::AskReal(texts::AskSideBC, t.BC);
  console::AskReal(texts::AskSideCA, t.CA);
  const drawing::Question question{1, {t.AB, t.BC, t.CA}};

  const Extended ab = t.AB, bc = t.BC, ca = t.CA;
  const double cos_b = ToDouble((ab * ab + bc * bc - ca * ca) / (2 * ab * bc));
  // ArcCosine has no guard and divides by zero at 1 and -1, so flat triangles stop here too: sides
  // 1, 2, 3 give (1 + 4 - 9) / 4 = -1.
  if (std::fabs(cos_b) >= 1) {
    PrintNotATriangle(question);
    return;
  }
  t.B = ToDouble(ArcCosine(cos_b));
  // Needs B already set: C is taken as pi - A - B, and the area from sin(B).
  CompleteByCosineRule(t, question);
}

}  // namespace triangle
