// Solves a plane triangle from three of its sides and angles, in a Japanese
// console dialogue.
#include <csignal>

#include "command_line.h"
#include "console/console.h"
#include "run_menu.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
  // A closed output pipe makes the write fail and the failure report run,
  // instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  console::EnableArithmeticFaults();
  RunMenu();
}
