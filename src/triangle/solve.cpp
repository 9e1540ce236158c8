// The choice of a case.
#include "check/one_copy.h"
#include "triangle/cases.h"
#include "triangle/triangle.h"

namespace triangle {

// One copy of the solving for every answer, never inlined into a caller or
// cloned for one: a fault's code location is then the same whoever asked.
TRIANGLE_ONE_COPY void Solve(const Question& question, Answer& answer) {
  switch (question.choice) {
    case Choice::kThreeSides: detail::SolveThreeSides(question, answer); return;
    case Choice::kTwoSidesIncludedAngle: detail::SolveTwoSidesIncludedAngle(question, answer); return;
    case Choice::kTwoSidesOneAngle: detail::SolveTwoSidesOneAngle(question, answer); return;
    case Choice::kTwoAnglesIncludedSide: detail::SolveTwoAnglesIncludedSide(question, answer); return;
    case Choice::kTwoAnglesOneSide: detail::SolveTwoAnglesOneSide(question, answer); return;
  }
}

}  // namespace triangle
