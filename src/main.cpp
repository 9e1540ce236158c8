// Solves a plane triangle from three of its sides and angles, in a Japanese
// console dialogue.
#include <csignal>

#include "console/console.h"
#include "run_menu.h"

int main() {
  // A closed output pipe makes the write fail and the failure report run,
  // instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  console::EnableArithmeticFaults();
  RunMenu();
}
