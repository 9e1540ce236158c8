#include "console/run.h"

#include "console/failure_report.h"
#include "console/platform.h"
#include "console/run_state.h"
#include "console/statements.h"
#include "x87/faults.h"

namespace console {
namespace {

using detail::run;

void Begin(System& system, std::optional<std::string_view> page) {
  run.system = &system;
  run.pending = {};
  run.page = {};
  if (page) run.page = {true, *page};
  run.input.Begin(system, run.pending);
  run.output.Begin(system, run.pending);
  x87::TrapArithmeticFaults(ReportArithmeticFault);
}

}  // namespace

void RunProgram(Dialogue dialogue, std::optional<std::string_view> page) {
  RunProgram(dialogue, ProcessSystem(), page);
}

void RunProgram(Dialogue dialogue, System& system, std::optional<std::string_view> page) {
  Begin(system, page);
  dialogue();
  EndRun();
}

// A run inside a harness ends by a jump from FinishRun back to here, across
// the frames of the dialogue (and, after an arithmetic fault, out of the
// fault's handler). That is sound because none of those frames holds an
// object with a destructor, a lock or memory of its own: the dialogue's
// locals are numbers, views of constant texts and the triangle record, and
// the stream buffers live in the run's state. Releasing the faults
// afterwards puts back what the handler may have left: the x87 unit's
// register stack and, on Linux, the blocked SIGFPE.
int RunInProcess(Dialogue dialogue, System& system, std::optional<std::string_view> page) {
  std::jmp_buf harness_return;
  run.harness_return = &harness_return;
  if (setjmp(harness_return) == 0) {
    Begin(system, page);
    dialogue();
    EndRun();
  }
  x87::ReleaseArithmeticFaults();
  run.harness_return = nullptr;
  return run.status;
}

}  // namespace console
