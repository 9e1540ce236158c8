// The report's area and values.
#include "triangle/angles.h"
#include "triangle/question.h"
#include "triangle/report_step.h"
#include "x87/x87.h"

namespace triangle {

void HandReport(const Triangle& t, const Question& question, Answer& answer, Solution solution) {
  // AB is widened first, so the product and the halving run in extended precision and are rounded
  // to double once. A fault here means Solved is not called.
  const double area = x87::ToDouble(x87::Sine(t.B) * (x87::Extended{t.AB} * t.BC) / 2);
  answer.Solved(question, {t, area}, solution);
}

ReportValues ValuesOf(const Report& report) {
  const Triangle& t = report.triangle;
  ReportValues v;
  // Separate statements fix the order in which conversions can fault.
  v.angle_a = Degrees(t.A);
  v.angle_b = Degrees(t.B);
  v.angle_c = Degrees(t.C);
  v.side_ab = t.AB;
  v.side_bc = t.BC;
  v.side_ca = t.CA;
  v.area = report.area;
  return v;
}

}  // namespace triangle
