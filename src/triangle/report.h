// The two outputs that end every solving attempt.
#pragma once

#include "drawing/drawing.h"
#include "triangle/record.h"

namespace triangle {

/// An empty line, then the three angles in degrees, the three sides and the
/// area, sin(B) * (AB * BC) / 2; then, on the page, the figure of `question`
/// with those values.
void PrintReport(const Triangle& t, const drawing::Question& question,
                 drawing::Solution solution = drawing::Solution::kOnly);

/// The line that says the data form no triangle; then that figure on the
/// page.
void PrintNotATriangle(const drawing::Question& question);

}  // namespace triangle
