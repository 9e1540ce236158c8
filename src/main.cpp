// Solves a plane triangle from three of its sides and angles, in a Japanese
// console dialogue.
#include <optional>

#include "command_line.h"
#include "console/console.h"
#include "run_menu.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
  console::RunProgram(RunMenu);
}
