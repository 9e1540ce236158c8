#include "dialogue/printed_report.h"

#include "console/console.h"
#include "console/page.h"
#include "dialogue/texts.h"
#include "drawing/drawing.h"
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

}  // namespace

// Flattened: the report's eight statements, the reals' writer included, are
// written out in place. Each angle is converted just before its line, so
// that a conversion that faults leaves the lines before it written; the
// page's figure takes the very values the report wrote, once they are all
// written.
[[gnu::flatten]] void PrintedReport::Solved(const triangle::Question& question,
                                            const triangle::Report& report, triangle::Solution solution) {
  const triangle::Triangle& t = report.triangle;
  triangle::ReportValues v;
  v.area = report.area;

  console::WriteEmptyLine();
  v.angle_a = Degrees(t.A);
  console::WriteLabelledReal(texts::LabelAngleA, v.angle_a, texts::DegreeSign);
  v.angle_b = Degrees(t.B);
  console::WriteLabelledReal(texts::LabelAngleB, v.angle_b, texts::DegreeSign);
  v.angle_c = Degrees(t.C);
  console::WriteLabelledReal(texts::LabelAngleC, v.angle_c, texts::DegreeSign);
  v.side_ab = t.AB;
  console::WriteLabelledReal(texts::LabelSideAB, v.side_ab, {});
  v.side_bc = t.BC;
  console::WriteLabelledReal(texts::LabelSideBC, v.side_bc, {});
  v.side_ca = t.CA;
  console::WriteLabelledReal(texts::LabelSideCA, v.side_ca, {});
  console::WriteLabelledReal(texts::LabelArea, v.area, {});
  if (console::PageIsOpen()) DrawReport(question, v, solution);
}

void PrintedReport::NotATriangle(const triangle::Question& question) {
  console::WriteLine(texts::NotATriangle);
  if (console::PageIsOpen()) DrawNotATriangle(question);
}

void AppendPageHead() { console::AppendToPage(drawing::PageOpeningText()); }

void AppendPageEnd() { console::AppendToPage(drawing::PageClosingText()); }

}  // namespace dialogue
