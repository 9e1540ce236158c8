// Solves a plane triangle from three of its sides and angles, in a Japanese
// console dialogue.
#include "console/console.h"
#include "run_menu.h"

int main() { console::RunProgram(RunMenu); }
