// The five cases, one per choice; Solve picks among them.
#pragma once

#include "triangle/question.h"

namespace triangle::detail {

void SolveThreeSides(const Question& question, Answer& answer);
void SolveTwoSidesIncludedAngle(const Question& question, Answer& answer);
void SolveTwoSidesOneAngle(const Question& question, Answer& answer);
void SolveTwoAnglesIncludedSide(const Question& question, Answer& answer);
void SolveTwoAnglesOneSide(const Question& question, Answer& answer);

}  // namespace triangle::detail
