// The record, the unit conversion and the two outputs that end every solving attempt.
#include "console/console.h"
#include "triangle/texts.h"
#include "triangle/triangle.h"
#include "x87/x87.h"

namespace triangle {

using x87::Extended;
using x87::kPi;
using x87::ToDouble;

Triangle triangle;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

double Radians(double degrees) { return ToDouble(ToDouble(degrees / Extended{180}) * kPi); }

namespace {

double Degrees(double radians) { return ToDouble(radians / kPi * 180); }

}  // namespace

void PrintReport() {
  const Triangle& t = triangle;
  const double area = ToDouble(x87::Sine(t.B) * (Extended{t.AB} * t.BC) / 2);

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
