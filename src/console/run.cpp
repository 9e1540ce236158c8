// One run of the dialogue: its state, how it starts and how it ends.
#include "console/run.h"

#include "console/failure_report.h"
#include "console/platform.h"
#include "console/statement.h"
#include "x87/faults.h"

namespace console {
namespace detail {

RunState run;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace detail

using detail::run;

namespace {

void Begin(System& system) {
  run.pending = {};
  run.input.Begin(system, run.pending);
  run.output.Begin(system, run.pending);
  x87::TrapArithmeticFaults(ReportArithmeticFault);
}

}  // namespace

void RunProgram(Dialogue dialogue) {
  PrepareProcess();
  Begin(ProcessSystem());
  dialogue();
  EndRun(0);
}

// A run inside a harness ends by a jump from EndRun back to here, across the
// frames of the dialogue (and, after an arithmetic fault, out of the fault's
// handler). That is sound because none of those frames holds an object with
// a destructor, a lock or memory of its own: the dialogue's locals are
// numbers, views of constant texts and the stream buffers live here.
// Releasing the faults afterwards puts back what the handler may have left:
// the x87 unit's register stack and, on Linux, the blocked SIGFPE.
int RunInProcess(Dialogue dialogue, System& system) {
  std::jmp_buf harness_return;
  run.harness_return = &harness_return;
  if (setjmp(harness_return) == 0) {
    Begin(system);
    dialogue();
    EndRun(0);
  }
  x87::ReleaseArithmeticFaults();
  run.harness_return = nullptr;
  return run.status;
}

void EndRun(int status) {
  run.output.WriteOut();
  // A refused last write is a failure like any other: its report ends the
  // run with status 1. The report's own last write may be refused too; then
  // nothing more can be said.
  if (status == 0) ConsoleCheck();
  if (run.harness_return == nullptr) ExitProcess(status);
  run.status = status;
  std::longjmp(*run.harness_return, 1);
}

}  // namespace console
