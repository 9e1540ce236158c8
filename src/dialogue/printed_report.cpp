#include "dialogue/printed_report.h"

#include "console/console.h"
#include "console/page.h"
#include "drawing/drawing.h"
#include "texts/texts.h"
#include "triangle/triangle.h"

namespace dialogue {
namespace {

using triangle::Degrees;

// The figure being written; the run's, not the stack's, as the console's
// buffers are.
drawing::FigureText figure;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Apart, so that the flattened report does not take the drawing in.
[[gnu::noinline]] void DrawReport(const triangle::Question& question, const triangle::ReportValues& values,
                                  triangle::Solution solution) {
  drawing::DrawReport(figure, question, values, solution);
  console::AppendToPage(figure.View());
}

// Apart too, so that the refusal's statement stays a call and a check.
[[gnu::noinline]] void DrawNotATriangle(const triangle::Question& question) {
  drawing::DrawNotATriangle(figure, question);
  console::AppendToPage(figure.View());
}

// The report's eight statements in one language, the reals' writer
// included, written out in place: a copy a language, which knows its texts'
// sizes, so that each line is put in one piece. Each angle is converted
// just before its line, so that a conversion that faults leaves the lines
// before it written; the page's figure takes the very values the report
// wrote, once they are all written.
template <texts::Language kLanguage>
[[gnu::always_inline]] inline void PrintReportIn(const triangle::Question& question,
                                                 const triangle::Report& report,
                                                 triangle::Solution solution) {
  const texts::Table& shown = texts::kInEncoding[static_cast<int>(kLanguage)];
  const triangle::Triangle& t = report.triangle;
  triangle::ReportValues v;
  v.area = report.area;

  console::WriteEmptyLine();
  v.angle_a = Degrees(t.A);
  console::WriteLabelledReal(shown.LabelAngleA, v.angle_a, shown.DegreeSign);
  v.angle_b = Degrees(t.B);
  console::WriteLabelledReal(shown.LabelAngleB, v.angle_b, shown.DegreeSign);
  v.angle_c = Degrees(t.C);
  console::WriteLabelledReal(shown.LabelAngleC, v.angle_c, shown.DegreeSign);
  v.side_ab = t.AB;
  console::WriteLabelledReal(shown.LabelSideAB, v.side_ab, {});
  v.side_bc = t.BC;
  console::WriteLabelledReal(shown.LabelSideBC, v.side_bc, {});
  v.side_ca = t.CA;
  console::WriteLabelledReal(shown.LabelSideCA, v.side_ca, {});
  console::WriteLabelledReal(shown.LabelArea, v.area, {});
  if (console::PageIsOpen()) DrawReport(question, v, solution);
}

}  // namespace

[[gnu::flatten]] void PrintedReport::Solved(const triangle::Question& question,
                                            const triangle::Report& report, triangle::Solution solution) {
  if (texts::Spoken() == texts::Language::kEnglish) {
    PrintReportIn<texts::Language::kEnglish>(question, report, solution);
  } else {
    PrintReportIn<texts::Language::kJapanese>(question, report, solution);
  }
}

void PrintedReport::NotATriangle(const triangle::Question& question) {
  console::WriteLine(texts::Shown().NotATriangle);
  if (console::PageIsOpen()) DrawNotATriangle(question);
}

void AppendPageHead() { console::AppendToPage(drawing::PageOpeningText()); }

void AppendPageEnd() { console::AppendToPage(drawing::PageClosingText()); }

}  // namespace dialogue
