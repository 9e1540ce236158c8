/*
 * Holds the one shared run state and ends a run through it.
 */
#include "console/run_state.h"

#include "console/platform.h"

namespace console::detail {

RunState run;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void FinishRun(int status) {
  run.output.WriteOut();
  status = ReportPageWriteError(status);
  if (run.harness_return == nullptr) EndProcess(status);
  // Stored before the jump, because RunInProcess returns it once setjmp yields 1.
  run.status = status;
  std::longjmp(*run.harness_return, 1);
}

}  // namespace console::detail
