// Choices 2 and 3: two sides and an angle, completed by the cosine rule.
#include "triangle/angles.h"
#include "triangle/cases.h"
#include "triangle/cosine_rule.h"
#include "x87/x87.h"

namespace triangle::detail {

using x87::Cosine;
using x87::Extended;
using x87::Sine;
using x87::SquareRoot;
using x87::ToDouble;

namespace {

// Whether the second solution below will be reported, asked before the first
// is, so that an answer can mark the first as one of two. Its tests, with
// e - d kept in extended precision: that difference of two doubles is
// positive exactly when its double is, and stays in range when it is; the
// store that may fault waits for its own turn.
bool SecondSolutionFollows(double e, double d) { return d > 0 && Extended{e} - d > 0; }

}  // namespace

void SolveTwoSidesIncludedAngle(const Question& question, Answer& answer) {
  Triangle t;
  t.AB = question.given[0];
  t.BC = question.given[2];
  t.B = Radians(question.given[1]);
  const Extended ab = t.AB, bc = t.BC;
  t.CA = ToDouble(SquareRoot(ab * ab + bc * bc - Cosine(t.B) * (2 * ab * bc)));
  CompleteByCosineRule(t, question, answer);
}

// The side CA may reach the line AB on both sides of the foot of the altitude
// from C: AB = e + d and AB = e - d, where e is the projection of BC and d the
// offset from the foot. Each positive solution gets its own report.
void SolveTwoSidesOneAngle(const Question& question, Answer& answer) {
  Triangle t;
  t.BC = question.given[1];
  t.CA = question.given[2];
  t.B = Radians(question.given[0]);
  const double h = ToDouble(Sine(t.B) * t.BC);
  if (t.CA < h) {
    answer.NotATriangle(question);
    return;
  }
  const double d = ToDouble(SquareRoot(Extended{t.CA} * t.CA - Extended{h} * h));
  const double e = ToDouble(Cosine(t.B) * t.BC);

  t.AB = ToDouble(Extended{e} + d);
  if (t.AB <= 0) {
    answer.NotATriangle(question);  // no solution reaches the positive side of B
    return;
  }
  CompleteByCosineRule(t, question, answer,
                       SecondSolutionFollows(e, d) ? Solution::kFirstOfTwo : Solution::kOnly);

  t.AB = ToDouble(Extended{e} - d);
  if (t.AB <= 0) return;
  if (d <= 0) return;  // CA is the altitude: the one solution is reported already
  CompleteByCosineRule(t, question, answer, Solution::kSecondOfTwo);
}

}  // namespace triangle::detail
