// The page that draws the run's triangles: its head and end, and one figure
// for each report the dialogue prints, or for each question it refuses. The
// room knows HTML, SVG and the geometry of a triangle; what it writes is
// bytes in a buffer, for whoever keeps the page.
#pragma once

#include <string_view>

#include "drawing/figure_text.h"  // IWYU pragma: export
#include "triangle/question.h"

namespace drawing {

using triangle::Choice;
using triangle::Question;
using triangle::ReportValues;
using triangle::Solution;

/// The page up to its first figure, and what follows its last.
std::string_view PageOpeningText();
std::string_view PageClosingText();

/// The figure of a report: its caption, its drawing (or, when the values
/// form no triangle that can be drawn, a line that says why) and its table.
void DrawReport(FigureText& figure, const Question& question, const ReportValues& values,
                Solution solution = Solution::kOnly);

/// The figure of a question that forms no triangle: its caption and that
/// text.
void DrawNotATriangle(FigureText& figure, const Question& question);

}  // namespace drawing
