// The banner and the menu loop with its dispatch.
#include "run_menu.h"

#include <cstdint>
#include <optional>

#include "console/console.h"
#include "menu_texts.h"
#include "triangle/triangle.h"

namespace {

constexpr std::int32_t kEndChoice = 6;

// The case procedure of each menu choice from 1 to 5.
constexpr void (*kCaseProcedures[])() = {
    triangle::SolveThreeSides,       triangle::SolveTwoSidesIncludedAngle,
    triangle::SolveTwoSidesOneAngle, triangle::SolveTwoAnglesIncludedSide,
    triangle::SolveTwoAnglesOneSide,
};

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
  triangle::StartPage();
  console::WriteLine(texts::Banner);
  while (true) {
    PrintMenu();
    const std::optional<std::int32_t> choice = console::AskMenuNumber(texts::MenuPrompt);
    if (!choice) {  // input ended: on a terminal the prompt's line is ended too
      console::EndInputLine();
      break;
    }
    if (*choice == kEndChoice) break;
    if (*choice >= 1 && *choice <= 5) kCaseProcedures[*choice - 1]();
  }
  triangle::FinishPage();
  console::EndRun();
}
