// The two outputs that end every solving attempt.
#include "triangle/report.h"

#include "console/console.h"
#include "console/page.h"
#include "triangle/angles.h"
#include "triangle/texts.h"
#include "x87/x87.h"

namespace triangle {

using x87::Extended;

namespace {

// The figure being written; the run's, not the stack's, as the console's
// buffers are.
drawing::FigureText figure;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Apart, so that the flattened report does not take the drawing in.
[[gnu::noinline]] void DrawReport(const drawing::Question& question, const drawing::ReportValues& values,
                                  drawing::Solution solution) {
  drawing::DrawReport(figure, question, values, solution);
  console::AppendToPage(figure.View());
}

// Apart too, so that the refusal's statement stays a call and a check.
[[gnu::noinline]] void DrawNotATriangle(const drawing::Question& question) {
  drawing::DrawNotATriangle(figure, question);
  console::AppendToPage(figure.View());
}

}  // namespace

// Flattened: the report's eight statements, the reals' writer included, are
// written out in place. The page's figure takes the very values the report
// wrote, once they are all written.
[[gnu::flatten]] void PrintReport(const Triangle& t, const drawing::Question& question,
                                  drawing::Solution solution) {
  drawing::ReportValues v;
  v.area = x87::ToDouble(x87::Sine(t.B) * (Extended{t.AB} * t.BC) / 2);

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

void PrintNotATriangle(const drawing::Question& question) {
  console::WriteLine(texts::NotATriangle);
  if (console::PageIsOpen()) DrawNotATriangle(question);
}

void StartPage() { console::AppendToPage(drawing::PageHead()); }

void FinishPage() { console::AppendToPage(drawing::PageEnd()); }

}  // namespace triangle
