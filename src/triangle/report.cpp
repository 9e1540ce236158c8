// The two outputs that end every solving attempt.
#include "triangle/report.h"

#include "console/console.h"
#include "triangle/angles.h"
#include "triangle/texts.h"
#include "x87/x87.h"

namespace triangle {

using x87::Extended;

// Flattened: the report's eight statements, the reals' writer included, are
// written out in place.
[[gnu::flatten]] void PrintReport(const Triangle& t) {
  const double area = x87::ToDouble(x87::Sine(t.B) * (Extended{t.AB} * t.BC) / 2);

  console::WriteEmptyLine();
  console::WriteLabelledReal(texts::LabelAngleA, Degrees(t.A), texts::DegreeSign);
  console::WriteLabelledReal(texts::LabelAngleB, Degrees(t.B), texts::DegreeSign);
  console::WriteLabelledReal(texts::LabelAngleC, Degrees(t.C), texts::DegreeSign);
  console::WriteLabelledReal(texts::LabelSideAB, t.AB, {});
  console::WriteLabelledReal(texts::LabelSideBC, t.BC, {});
  console::WriteLabelledReal(texts::LabelSideCA, t.CA, {});
  console::WriteLabelledReal(texts::LabelArea, area, {});
}

void PrintNotATriangle() { console::WriteLine(texts::NotATriangle); }

}  // namespace triangle
