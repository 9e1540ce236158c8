// Choices 4 and 5: two angles and a side, completed by the sine rule.
#include "triangle/angles.h"
#include "triangle/cases.h"
#include "triangle/report_step.h"
#include "x87/x87.h"

namespace triangle::detail {

using x87::kPi;
using x87::Sine;
using x87::ToDouble;

namespace {

// From BC, A, B and C: sets CA and AB, then hands the report on.
void CompleteBySineRule(Triangle& t, const Question& question, Answer& answer) {
  const double k = ToDouble(t.BC / Sine(t.A));
  t.CA = ToDouble(Sine(t.B) * k);
  t.AB = ToDouble(Sine(t.C) * k);
  HandReport(t, question, answer);
}

}  // namespace

void SolveTwoAnglesIncludedSide(const Question& question, Answer& answer) {
  Triangle t;
  t.BC = question.given[1];
  t.B = Radians(question.given[0]);
  t.C = Radians(question.given[2]);
  t.A = ToDouble(kPi - t.B - t.C);
  CompleteBySineRule(t, question, answer);
}

void SolveTwoAnglesOneSide(const Question& question, Answer& answer) {
  Triangle t;
  t.BC = question.given[2];
  t.A = Radians(question.given[0]);
  t.B = Radians(question.given[1]);
  t.C = ToDouble(kPi - t.A - t.B);
  CompleteBySineRule(t, question, answer);
}

}  // namespace triangle::detail
