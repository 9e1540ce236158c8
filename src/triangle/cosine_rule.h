// The cosine rule: the arc cosine and the completion step that choices 1, 2
// and 3 share.
#pragma once

#include "triangle/question.h"
#include "triangle/record.h"
#include "x87/extended.h"

namespace triangle {

/// The arc cosine of `x` as pi/2 - arctan(x / sqrt(1 - x^2)), in extended
/// precision: faults for |x| >= 1 (a division by zero at 1 and -1, an
/// invalid operation beyond).
x87::Extended ArcCosine(double x);

/// From AB, BC, CA and B: sets A and C, then hands the report to `answer`.
void CompleteByCosineRule(Triangle& t, const Question& question, Answer& answer,
                          Solution solution = Solution::kOnly);

}  // namespace triangle
