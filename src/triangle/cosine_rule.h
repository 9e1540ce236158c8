// The cosine rule's completion step, shared by menu choices 1, 2 and 3.
#pragma once

#include "drawing/drawing.h"
#include "triangle/record.h"

namespace triangle {

/// From AB, BC, CA and B: sets A and C, then prints the report of
/// `question`.
void CompleteByCosineRule(Triangle& t, const drawing::Question& question,
                          drawing::Solution solution = drawing::Solution::kOnly);

}  // namespace triangle
