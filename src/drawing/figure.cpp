// The figures: a report's caption, drawing and table, and a refused question.
//
// Every figure fits its buffer: the fixed texts of the largest (a drawn
// report of choice 3, the second of two that is the first again) come to
// some 1,500 bytes, and its 19 reals (3 given, 7 in the table and 6 labels,
// 6 measures; at most kRealTextRoom bytes each), 16 shortest decimals (3
// given, 13 in the table; at most kShortestRoom each) and at most 70
// coordinates (the polygon, the marks, the altitude and its extension, 9
// labels and 3 leaders, the view; at most 24 each) to under 3,200 more.
#include <string_view>

#include "check/check.h"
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

// "<figure><figcaption><b>２辺１角</b> 角 B = 30.00° <span class="x">(30)</span>、
// 辺 BC = 10.00 ... (2 つの解の 1 つ目)</figcaption>": each given value as
// the report writes it, and as the shortest decimal of the double typed.
void AddCaption(FigureText& figure, const Question& question, Solution solution, bool same_as_first = false) {
  const int index = static_cast<int>(question.choice) - 1;
  TRIANGLE_CHECK(index >= 0 && index < 5);
  figure.Add("<figure>\n<figcaption><b>");
  figure.Add(texts::kChoiceNames[index]);
  figure.Add("</b> ");
  for (int i = 0; i < 3; ++i) {
    if (i != 0) figure.Add("、");
    figure.Add(kGiven[index][i].name);
    figure.Add(" = ");
    figure.AddReal(question.given[i]);
    if (kGiven[index][i].angle) figure.Add(texts::kDegreeSign);
    figure.Add(R"( <span class="x">()");
    figure.Add(ShortestText(question.given[i]).View());
    figure.Add(")</span>");
  }
  if (solution != Solution::kOnly) {
    figure.Add(" (");
    figure.Add(solution == Solution::kFirstOfTwo ? texts::kFirstOfTwo : texts::kSecondOfTwo);
    if (same_as_first) figure.Add(texts::kSameAsFirst);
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
    AddAligned(figure, texts::kNotComputed);
    figure.Add("<td>");
    AddAligned(figure, texts::kNotComputed);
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
  figure.Add("<table><thead>\n<tr><td><th colspan=\"3\">");
  figure.Add(texts::kPrintedColumn);
  figure.Add("<th colspan=\"2\">");
  figure.Add(texts::kShortestColumn);
  figure.Add("\n<tbody>\n");
  AddRow(figure, texts::kAngleA, report.angle_a, v.angle_a, texts::kDegreeSign);
  AddRow(figure, texts::kAngleB, report.angle_b, v.angle_b, texts::kDegreeSign);
  AddRow(figure, texts::kAngleC, report.angle_c, v.angle_c, texts::kDegreeSign);
  AddRow(figure, texts::kSideAB, report.side_ab, v.side_ab);
  AddRow(figure, texts::kSideBC, report.side_bc, v.side_bc);
  AddRow(figure, texts::kSideCA, report.side_ca, v.side_ca);
  AddRow(figure, texts::kArea, report.area, v.area);
  figure.Add("<tbody class=\"m\">\n");
  AddMeasureRow(figure, texts::kPerimeter, measures.perimeter);
  AddMeasureRow(figure, texts::kHeightA, measures.height_a);
  AddMeasureRow(figure, texts::kHeightB, measures.height_b);
  AddMeasureRow(figure, texts::kHeightC, measures.height_c);
  AddMeasureRow(figure, texts::kInradius, measures.inradius);
  AddMeasureRow(figure, texts::kCircumradius, measures.circumradius);
  figure.Add("</table>\n");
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
  figure.Add(texts::kNotATriangle);
  figure.Add("</p>\n</figure>\n");
}

}  // namespace drawing
