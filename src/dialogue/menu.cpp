#include "dialogue/menu.h"

#include <cstdint>
#include <optional>

#include "console/console.h"
#include "dialogue/ask.h"
#include "dialogue/printed_report.h"
#include "dialogue/texts.h"
#include "triangle/triangle.h"

namespace dialogue {
namespace {

constexpr std::int32_t kEndChoice = 6;

// Flattened: its eight statements are written out in place, with no call
// between them but the checks' cold ends.
[[gnu::flatten]] void PrintMenu() {
  console::WriteEmptyLine();
  console::WriteLine(texts::MenuHeading);
  console::WriteLine(texts::MenuThreeSides);
  console::WriteLine(texts::MenuTwoSidesIncludedAngle);
  console::WriteLine(texts::MenuTwoSidesOneAngle);
  console::WriteLine(texts::MenuTwoAnglesIncludedSide);
  console::WriteLine(texts::MenuTwoAnglesOneSide);
  console::WriteLine(texts::MenuEnd);
}

}  // namespace

void RunMenu() {
  AppendPageHead();
  console::WriteLine(texts::Banner);
  PrintedReport report;
  while (true) {
    PrintMenu();
    const std::optional<std::int32_t> choice = console::AskMenuNumber(texts::MenuPrompt);
    if (!choice) {  // input ended: on a terminal the prompt's line is ended too
      console::EndInputLine();
      break;
    }
    if (*choice == kEndChoice) break;
    if (*choice >= 1 && *choice <= 5) {
      triangle::Solve(AskQuestion(static_cast<triangle::Choice>(*choice)), report);
    }
  }
  AppendPageEnd();
  console::EndRun();
}

}  // namespace dialogue
