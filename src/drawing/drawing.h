// The page that draws the run's triangles: its head and end, and one figure
// for each report the dialogue prints, or for each question it refuses. The
// room knows HTML, SVG and the geometry of a triangle; what it writes is
// bytes in a buffer, for whoever keeps the page.
#pragma once

#include <string_view>

#include "drawing/figure_text.h"  // IWYU pragma: export

namespace drawing {

/// One question of the dialogue: the menu choice (1 to 5) and the three
/// values typed, in the order the choice asks for them, angles in degrees.
struct Question {
  int choice = 0;
  double given[3] = {};
};

/// The seven values of a report as it prints them: the angles in degrees,
/// the sides, the area.
struct ReportValues {
  double angle_a = 0;
  double angle_b = 0;
  double angle_c = 0;
  double side_ab = 0;
  double side_bc = 0;
  double side_ca = 0;
  double area = 0;
};

/// Which of a question's reports a figure shows.
enum class Solution {
  kOnly,         // the one report of its question
  kFirstOfTwo,   // choice 3's first of two
  kSecondOfTwo,  // and its second
};

/// The page up to its first figure, and what follows its last.
std::string_view PageHead();
std::string_view PageEnd();

/// The figure of a report: its caption, its drawing (or, when the values
/// form no triangle that can be drawn, a line that says why) and its table.
void DrawReport(FigureText& figure, const Question& question, const ReportValues& values,
                Solution solution = Solution::kOnly);

/// The figure of a question that forms no triangle: its caption and that
/// text.
void DrawNotATriangle(FigureText& figure, const Question& question);

}  // namespace drawing
