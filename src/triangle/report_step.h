// The step that ends every solved case: the area, then the report.
#pragma once

#include "triangle/question.h"
#include "triangle/record.h"

namespace triangle {

/// Computes the area of `t` and hands the report to `answer`.
void HandReport(const Triangle& t, const Question& question, Answer& answer,
                Solution solution = Solution::kOnly);

}  // namespace triangle
