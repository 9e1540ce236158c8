// The figures: a report's caption, drawing and table, and a refused question.
//
// Every figure fits its buffer: the fixed texts of the largest (a drawn
// report of choice 3, the second of two that is the first again) come to
// some 1,500 bytes (60 more in English), and its 19 reals (3 given, 7 in
// the table and 6 labels, 6 measures; at most kRealTextRoom bytes each), 16
// shortest decimals (3 given, 13 in the table; at most kShortestRoom each)
// and at most 70 coordinates (the polygon, the marks, the altitude and its
// extension, 9 labels and 3 leaders, the view; at most 24 each) to under
// 3,200 more.
#include <string_view>

#include "check/check.h"
#include "drawing/drawing.h"
#include "drawing/geometry.h"
#include "drawing/svg.h"
#include "drawing/texts.h"

namespace drawing {
namespace {

using Text = std::string_view PageTexts::*;

struct Given {
  Text name;
  bool angle;
};

// What each choice asks for, in its order.
constexpr Given kGiven[5][3] = {
    {{&PageTexts::SideAB, false}, {&PageTexts::SideBC, false}, {&PageTexts::SideCA, false}},
    {{&PageTexts::SideAB, false}, {&PageTexts::AngleB, true}, {&PageTexts::SideBC, false}},
    {{&PageTexts::AngleB, true}, {&PageTexts::SideBC, false}, {&PageTexts::SideCA, false}},
    {{&PageTexts::AngleB, true}, {&PageTexts::SideBC, false}, {&PageTexts::AngleC, true}},
    {{&PageTexts::AngleA, true}, {&PageTexts::AngleB, true}, {&PageTexts::SideBC, false}},
};

// "<figure><figcaption><b>２辺１角</b> 角 B = 30.00° <span class="x">(30)</span>、
// 辺 BC = 10.00 ... (2 つの解の 1 つ目)</figcaption>": each given value as
// the report writes it, and as the shortest decimal of the double typed.
// The menu's names of the choices from 1 to 5.
constexpr Text kChoiceNames[5] = {&PageTexts::ThreeSides, &PageTexts::TwoSidesIncludedAngle,
                                  &PageTexts::TwoSidesOneAngle, &PageTexts::TwoAnglesIncludedSide,
                                  &PageTexts::TwoAnglesOneSide};

void AddCaption(FigureText& figure, const Question& question, Solution solution, bool same_as_first = false) {
  const PageTexts& shown = Texts();
  const int index = static_cast<int>(question.choice) - 1;
  TRIANGLE_CHECK(index >= 0 && index < 5);
  figure.Add("<figure>\n<figcaption><b>");
  figure.Add(shown.*kChoiceNames[index]);
  figure.Add("</b> ");
  for (int i = 0; i < 3; ++i) {
    if (i != 0) figure.Add(shown.Between);
    figure.Add(shown.*kGiven[index][i].name);
    figure.Add(" = ");
    figure.AddReal(question.given[i]);
    if (kGiven[index][i].angle) figure.Add(shown.DegreeSign);
    figure.Add(R"( <span class="x">()");
    figure.Add(ShortestText(question.given[i]).View());
    figure.Add(")</span>");
  }
  if (solution != Solution::kOnly) {
    figure.Add(" (");
    figure.Add(solution == Solution::kFirstOfTwo ? shown.FirstOfTwo : shown.SecondOfTwo);
    if (same_as_first) figure.Add(shown.SameAsFirst);
    figure.Add(")");
  }
  figure.Add("</figcaption>\n");
}

// A number in two cells, its whole part and the rest from its point or
// exponent on, so that a column of them lines up on the point: "<td>53<td>.13",
// "<td>1<td>e-150", "<td>+Inf<td>".
void AddAligned(FigureText& figure, std::string_view number) {
  TRIANGLE_CHECK(number.size() <= numbers::kRealTextRoom);
  figure.AddInPlace(numbers::kRealTextRoom + 8, [number](char* at) {
    std::size_t size = 0;
    const auto put = [at, &size](char c) { at[size++] = c; };
    for (const char c : {'<', 't', 'd', '>'}) put(c);
    std::size_t i = 0;
    for (; i < number.size() && number[i] != '.' && number[i] != 'e' && number[i] != 'E'; ++i) put(number[i]);
    for (const char c : {'<', 't', 'd', '>'}) put(c);
    for (; i < number.size(); ++i) put(number[i]);
    return size;
  });
}

// "<tr><th>角 A<td>53<td>.13<td>°<td>53<td>.13010235415598", with the
// optional end tags left out: the value as the report writes it, its unit
// in a column of its own, then the shortest decimal that reads back to the
// same double. Always inlined: the row's name and suffix are then of known
// size, and copied as fixed moves rather than by a call.
[[gnu::always_inline]] inline void AddRow(FigureText& figure, std::string_view name, const ValueText& text,
                                          double value, std::string_view unit = {}) {
  figure.Add("<tr><th>");
  figure.Add(name);
  AddAligned(figure, text.View());
  figure.Add("<td>");
  figure.Add(unit);
  AddAligned(figure, ShortestText(value).View());
  figure.Add("\n");
}

// A measure as the report would write it, or a dash in both columns;
// inlined for its row's sake.
[[gnu::always_inline]] inline void AddMeasureRow(FigureText& figure, std::string_view name, double value) {
  if (value == value) {  // not NaN
    AddRow(figure, name, ValueText(value), value);
  } else {
    figure.Add("<tr><th>");
    figure.Add(name);
    AddAligned(figure, Texts().NotComputed);
    figure.Add("<td>");
    AddAligned(figure, Texts().NotComputed);
    figure.Add("\n");
  }
}

// The report's values, each written once for the table and the drawing.
struct ReportTexts {
  ValueText angle_a, angle_b, angle_c, side_ab, side_bc, side_ca, area;
  explicit ReportTexts(const ReportValues& v)
      : angle_a(v.angle_a),
        angle_b(v.angle_b),
        angle_c(v.angle_c),
        side_ab(v.side_ab),
        side_bc(v.side_bc),
        side_ca(v.side_ca),
        area(v.area) {}
  // Whether the report prints what `other` prints: choice 3's tangent
  // case, where the two solutions are one triangle to the printed digits.
  [[nodiscard]] bool Prints(const ReportTexts& other) const {
    return angle_a.View() == other.angle_a.View() && angle_b.View() == other.angle_b.View() &&
           angle_c.View() == other.angle_c.View() && side_ab.View() == other.side_ab.View() &&
           side_bc.View() == other.side_bc.View() && side_ca.View() == other.side_ca.View() &&
           area.View() == other.area.View();
  }
};

void AddTable(FigureText& figure, const ReportTexts& report, const ReportValues& v,
              const Measures& measures) {
  const PageTexts& shown = Texts();
  figure.Add("<table><thead>\n<tr><td><th colspan=\"3\">");
  figure.Add(shown.PrintedColumn);
  figure.Add("<th colspan=\"2\">");
  figure.Add(shown.ShortestColumn);
  figure.Add("\n<tbody>\n");
  AddRow(figure, shown.AngleA, report.angle_a, v.angle_a, shown.DegreeSign);
  AddRow(figure, shown.AngleB, report.angle_b, v.angle_b, shown.DegreeSign);
  AddRow(figure, shown.AngleC, report.angle_c, v.angle_c, shown.DegreeSign);
  AddRow(figure, shown.SideAB, report.side_ab, v.side_ab);
  AddRow(figure, shown.SideBC, report.side_bc, v.side_bc);
  AddRow(figure, shown.SideCA, report.side_ca, v.side_ca);
  AddRow(figure, shown.Area, report.area, v.area);
  figure.Add("<tbody class=\"m\">\n");
  AddMeasureRow(figure, shown.Perimeter, measures.perimeter);
  AddMeasureRow(figure, shown.HeightA, measures.height_a);
  AddMeasureRow(figure, shown.HeightB, measures.height_b);
  AddMeasureRow(figure, shown.HeightC, measures.height_c);
  AddMeasureRow(figure, shown.Inradius, measures.inradius);
  AddMeasureRow(figure, shown.Circumradius, measures.circumradius);
  figure.Add("</table>\n");
}

void AddWhyNotDrawn(FigureText& figure, Undrawable why) {
  const PageTexts& shown = Texts();
  figure.Add("<p class=\"why\">");
  figure.Add(shown.CannotDraw);
  switch (why) {
    case Undrawable::kSideAB: figure.Add(shown.SideAB); break;
    case Undrawable::kSideBC: figure.Add(shown.SideBC); break;
    case Undrawable::kSideCA: figure.Add(shown.SideCA); break;
    case Undrawable::kAngleA: figure.Add(shown.AngleA); break;
    case Undrawable::kAngleB: figure.Add(shown.AngleB); break;
    case Undrawable::kAngleC: figure.Add(shown.AngleC); break;
    case Undrawable::kArea: figure.Add(shown.AreaNotPositive); break;
    case Undrawable::kShape:
    case Undrawable::kNone: figure.Add(shown.NoShape); break;
  }
  switch (why) {
    case Undrawable::kSideAB:
    case Undrawable::kSideBC:
    case Undrawable::kSideCA: figure.Add(shown.NotAPositiveLength); break;
    case Undrawable::kAngleA:
    case Undrawable::kAngleB:
    case Undrawable::kAngleC: figure.Add(shown.NotAnInteriorAngle); break;
    default: break;
  }
  figure.Add("</p>\n");
}

}  // namespace

void DrawReport(FigureText& figure, const Question& question, const ReportValues& values, Solution solution) {
  figure.Clear();
  const ReportTexts report(values);
  if (solution == Solution::kFirstOfTwo) figure.KeepFirstOfTwo(values);
  AddCaption(figure, question, solution,
             solution == Solution::kSecondOfTwo && report.Prints(ReportTexts(figure.FirstOfTwo())));
  const Placement placement = Place(values);
  if (placement.undrawable == Undrawable::kNone) {
    AddDrawing(figure, placement,
               {{&report.angle_a, &report.angle_b, &report.angle_c},
                {&report.side_ab, &report.side_bc, &report.side_ca}});
  } else {
    AddWhyNotDrawn(figure, placement.undrawable);
  }
  AddTable(figure, report, values, Measure(values, placement));
  figure.Add("</figure>\n");
}

void DrawNotATriangle(FigureText& figure, const Question& question) {
  figure.Clear();
  AddCaption(figure, question, Solution::kOnly);
  figure.Add("<p class=\"no\">");
  figure.Add(Texts().NotATriangle);
  figure.Add("</p>\n</figure>\n");
}

}  // namespace drawing
