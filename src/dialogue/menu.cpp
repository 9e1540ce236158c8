#include "dialogue/menu.h"

#include <cstdint>
#include <optional>

#include "console/console.h"
#include "dialogue/ask.h"
#include "dialogue/printed_report.h"
#include "texts/texts.h"
#include "triangle/triangle.h"

namespace dialogue {
namespace {

constexpr std::int32_t kEndChoice = 6;

// The menu in one language: its eight statements written out in place,
// with no call between them but the checks' cold ends, and its texts' sizes
// known to each copy.
template <texts::Language kLanguage>
[[gnu::flatten]] void PrintMenuIn() {
  const texts::Table& shown = texts::kInEncoding[static_cast<int>(kLanguage)];
  console::WriteEmptyLine();
  console::WriteLine(shown.MenuHeading);
  console::WriteLine(shown.MenuThreeSides);
  console::WriteLine(shown.MenuTwoSidesIncludedAngle);
  console::WriteLine(shown.MenuTwoSidesOneAngle);
  console::WriteLine(shown.MenuTwoAnglesIncludedSide);
  console::WriteLine(shown.MenuTwoAnglesOneSide);
  console::WriteLine(shown.MenuEnd);
}

void PrintMenu() {
  if (texts::Spoken() == texts::Language::kEnglish) {
    PrintMenuIn<texts::Language::kEnglish>();
  } else {
    PrintMenuIn<texts::Language::kJapanese>();
  }
}

}  // namespace

void RunMenu() {
  const texts::Table& shown = texts::Shown();
  AppendPageHead();
  console::WriteLine(shown.Banner);
  PrintedReport report;
  while (true) {
    PrintMenu();
    const std::optional<std::int32_t> choice = console::AskMenuNumber(shown.MenuPrompt);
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
