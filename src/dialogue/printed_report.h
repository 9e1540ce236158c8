// The dialogue's answer to a question: the report's lines, or the refusal's,
// and the same on the page when the run has one.
#pragma once

#include "triangle/question.h"

namespace dialogue {

class PrintedReport final : public triangle::Answer {
 public:
  /// An empty line, then the three angles in degrees, the three sides and
  /// the area; then, on the page, the figure with those values.
  void Solved(const triangle::Question& question, const triangle::Report& report,
              triangle::Solution solution) override;

  /// The line that says the data form no triangle; then that figure on the
  /// page.
  void NotATriangle(const triangle::Question& question) override;
};

/// The head of the page that draws the run's triangles, before the first
/// question; its end, after the last. Each does nothing without a page.
void AppendPageHead();
void AppendPageEnd();

}  // namespace dialogue
