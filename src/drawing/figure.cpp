// The figures: a report's caption, drawing and table, and a refused question.
//
// Every figure fits its buffer: the fixed texts of the largest (a drawn
// report of choice 3) come to some 1,400 bytes, and its 19 reals (3 given,
// 7 in the table and 6 labels, 6 measures; at most kRealTextRoom bytes each)
// and 40 coordinates (at most 24 each) to under 2,000 more.
#include <string_view>

#include "drawing/drawing.h"
#include "drawing/geometry.h"
#include "drawing/svg.h"
#include "drawing/texts.h"

namespace drawing {
namespace {

struct Given {
  std::string_view name;
  bool angle;
};

// What each choice asks for, in its order.
constexpr Given kGiven[5][3] = {
    {{texts::kSideAB, false}, {texts::kSideBC, false}, {texts::kSideCA, false}},
    {{texts::kSideAB, false}, {texts::kAngleB, true}, {texts::kSideBC, false}},
    {{texts::kAngleB, true}, {texts::kSideBC, false}, {texts::kSideCA, false}},
    {{texts::kAngleB, true}, {texts::kSideBC, false}, {texts::kAngleC, true}},
    {{texts::kAngleA, true}, {texts::kAngleB, true}, {texts::kSideBC, false}},
};

// "<figure><figcaption><b>２辺１角</b> 角 B = 30.00゜、辺 BC = 10.00、
// 辺 CA = 6.00 (2 つの解の 1 つ目)</figcaption>"
void AddCaption(FigureText& figure, const Question& question, Solution solution) {
  const int index = question.choice >= 1 && question.choice <= 5 ? question.choice - 1 : 0;
  figure.Add("<figure>\n<figcaption><b>");
  figure.Add(texts::kChoiceNames[index]);
  figure.Add("</b> ");
  for (int i = 0; i < 3; ++i) {
    if (i != 0) figure.Add("、");
    figure.Add(kGiven[index][i].name);
    figure.Add(" = ");
    figure.AddReal(question.given[i]);
    if (kGiven[index][i].angle) figure.Add(texts::kDegreeSign);
  }
  if (solution != Solution::kOnly) {
    figure.Add(" (");
    figure.Add(solution == Solution::kFirstOfTwo ? texts::kFirstOfTwo : texts::kSecondOfTwo);
    figure.Add(")");
  }
  figure.Add("</figcaption>\n");
}

void AddRow(FigureText& figure, std::string_view name, double value, std::string_view suffix = {}) {
  figure.Add("<tr><th>");
  figure.Add(name);
  figure.Add("</th><td>");
  if (value == value) {  // not NaN
    figure.AddReal(value);
    figure.Add(suffix);
  } else {
    figure.Add(texts::kNotComputed);
  }
  figure.Add("</td></tr>\n");
}

void AddTable(FigureText& figure, const ReportValues& values, const Measures& measures) {
  figure.Add("<table><tbody>\n");
  AddRow(figure, texts::kAngleA, values.angle_a, texts::kDegreeSign);
  AddRow(figure, texts::kAngleB, values.angle_b, texts::kDegreeSign);
  AddRow(figure, texts::kAngleC, values.angle_c, texts::kDegreeSign);
  AddRow(figure, texts::kSideAB, values.side_ab);
  AddRow(figure, texts::kSideBC, values.side_bc);
  AddRow(figure, texts::kSideCA, values.side_ca);
  AddRow(figure, texts::kArea, values.area);
  figure.Add("</tbody><tbody class=\"m\">\n");
  AddRow(figure, texts::kPerimeter, measures.perimeter);
  AddRow(figure, texts::kHeightA, measures.height_a);
  AddRow(figure, texts::kHeightB, measures.height_b);
  AddRow(figure, texts::kHeightC, measures.height_c);
  AddRow(figure, texts::kInradius, measures.inradius);
  AddRow(figure, texts::kCircumradius, measures.circumradius);
  figure.Add("</tbody></table>\n");
}

void AddWhyNotDrawn(FigureText& figure, Undrawable why) {
  figure.Add("<p class=\"why\">");
  figure.Add(texts::kCannotDraw);
  switch (why) {
    case Undrawable::kSideAB: figure.Add(texts::kSideAB); break;
    case Undrawable::kSideBC: figure.Add(texts::kSideBC); break;
    case Undrawable::kSideCA: figure.Add(texts::kSideCA); break;
    case Undrawable::kAngleA: figure.Add(texts::kAngleA); break;
    case Undrawable::kAngleB: figure.Add(texts::kAngleB); break;
    case Undrawable::kAngleC: figure.Add(texts::kAngleC); break;
    case Undrawable::kArea: figure.Add(texts::kAreaNotPositive); break;
    case Undrawable::kShape:
    case Undrawable::kNone: figure.Add(texts::kNoShape); break;
  }
  switch (why) {
    case Undrawable::kSideAB:
    case Undrawable::kSideBC:
    case Undrawable::kSideCA: figure.Add(texts::kNotAPositiveLength); break;
    case Undrawable::kAngleA:
    case Undrawable::kAngleB:
    case Undrawable::kAngleC: figure.Add(texts::kNotAnInteriorAngle); break;
    default: break;
  }
  figure.Add("</p>\n");
}

}  // namespace

void DrawReport(FigureText& figure, const Question& question, const ReportValues& values, Solution solution) {
  figure.Clear();
  AddCaption(figure, question, solution);
  const Placement placement = Place(values);
  if (placement.undrawable == Undrawable::kNone) {
    AddDrawing(figure, placement, values);
  } else {
    AddWhyNotDrawn(figure, placement.undrawable);
  }
  AddTable(figure, values, Measure(values, placement));
  figure.Add("</figure>\n");
}

void DrawNotATriangle(FigureText& figure, const Question& question) {
  figure.Clear();
  AddCaption(figure, question, Solution::kOnly);
  figure.Add("<p class=\"no\">");
  figure.Add(texts::kNotATriangle);
  figure.Add("</p>\n</figure>\n");
}

}  // namespace drawing
