// Solves a plane triangle from three of its sides and angles, in a Japanese
// console dialogue, or for a script: one question on the command line, or
// a batch of them.
#include <optional>

#include "command_line.h"
#include "console/console.h"
#include "console/platform.h"
#include "dialogue/menu.h"
#include "scripting/scripting.h"

int main(int argc, char** argv) {
  // Before anything is written, so that a closed pipe or a file-size limit
  // fails the options' answers as it fails the dialogue, and kills neither.
  console::PrepareProcess();
  const console::Arguments arguments = console::ProgramArguments(argc, argv);
  const Invocation invocation = AnswerCommandLine(arguments.count, arguments.values);
  if (invocation.status) return *invocation.status;
  if (invocation.script) scripting::RunScript(*invocation.script);
  console::RunProgram(dialogue::RunMenu, invocation.page);
}
