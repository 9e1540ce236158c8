// Solving a plane triangle ABC: the five cases, each from its three values,
// handing each solved triangle, or the refusal of data that form none, to
// the question's answer. The room computes on the x87 unit and knows nothing
// of how an answer is shown.
#pragma once

#include "triangle/angles.h"    // IWYU pragma: export
#include "triangle/question.h"  // IWYU pragma: export
#include "triangle/record.h"    // IWYU pragma: export

namespace triangle {

/// Solves `question` by its case and hands the outcome to `answer`. An
/// arithmetic fault stops it where it happens.
void Solve(const Question& question, Answer& answer);

}  // namespace triangle
