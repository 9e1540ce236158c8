#include "scripting/script.h"

#include "console/console.h"
#include "console/error_line.h"
#include "dialogue/dialogue.h"
#include "scripting/batch.h"
#include "scripting/kind.h"
#include "scripting/questions.h"
#include "scripting/record_writer.h"
#include "scripting/script_system.h"

namespace scripting {

namespace {

// The run's own: its system and what it runs.
ScriptSystem script_system;       // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
const Script* running = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
Record one_record;                // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The English words of the I/O codes that stand for a system error.
std::string_view WordsOf(console::IoError error, std::span<char> buffer) {
  if (error.has_message) {
    switch (error.code) {
      case console::io_code::kFileNotFound: return "No such file or directory";
      case console::io_code::kInvalidFileName: return "Invalid file name";
      case console::io_code::kTooManyOpenFiles: return "Too many open files";
      case console::io_code::kAccessDenied: return "Permission denied";
      case console::io_code::kDiskFull: return "No space left on device";
      default: break;
    }
  }
  return console::SystemErrorText(error.code, buffer);
}

// One question from the command line.
bool AnswerOne(const Script& script) {
  const std::optional<Kind> kind = ParseKind(script.question[0]);
  const std::span<const std::string_view, 3> values(script.question + 1, 3);
  if (script.format == Format::kText) {
    AnswerAsDialogue(*kind, values, script_system);
    return true;
  }
  Record& record = one_record;
  record = {};
  AnswerInRecord(*kind, values, record);
  WriteRecord(record, script.format, script_system);
  return record.result == Result::kSolved || record.result == Result::kNotATriangle;
}

void RunScriptDialogue() {
  const Script& script = *running;
  dialogue::AppendPageHead();
  if (script.format == Format::kCsv) WriteCsvHeader(script_system);
  const bool answered = script.batch ? AnswerBatch(script, script_system) : AnswerOne(script);
  dialogue::AppendPageEnd();
  int status = answered ? 0 : 1;
  if (script.format != Format::kText) {
    // What the output could not take is said on standard error, where a
    // failing standard output cannot hide it, unless its reader has gone.
    script_system.WriteOut();
    if (const console::IoError error = script_system.Error(); error.code != 0) {
      char words[512];
      if (!console::ReaderHasGone(error)) {
        console::WriteErrorLine(script_system, {"cannot write standard output: ", WordsOf(error, words)});
      }
      status = 1;
    }
  }
  console::EndRun(status);
}

}  // namespace

int RunScriptInProcess(const Script& script, console::System& system) {
  running = &script;
  script_system.Attach(system);
  return console::RunInProcess(RunScriptDialogue, script_system, script.page);
}

void RunScript(const Script& script) {
  running = &script;
  script_system.Attach(console::ProcessSystem());
  console::RunProgram(RunScriptDialogue, script_system, script.page);
}

}  // namespace scripting
