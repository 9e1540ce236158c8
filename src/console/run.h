// One run of the dialogue: its state, how it starts and how it ends.
#pragma once

#include <csetjmp>

#include "console/input_stream.h"
#include "console/io_error.h"
#include "console/output_stream.h"
#include "console/system.h"

namespace console {

/// A dialogue: the program's menu, or whatever a harness runs.
using Dialogue = void (*)();

/// Runs `dialogue` as the program: the process's own standard streams, the
/// arithmetic faults trapped; ends the process with the run's status.
[[noreturn]] void RunProgram(Dialogue dialogue);

/// Runs `dialogue` on `system` inside this process and returns the status
/// the run ends with, 0 or 1, for harnesses (tests, fuzzers) that run many
/// sessions in one process. The arithmetic setting and fault handling in
/// force before are back in force afterwards.
int RunInProcess(Dialogue dialogue, System& system);

/// Ends the run: writes out the buffered output and ends with `status`. A
/// normal end (0) whose last write is refused ends with that error's failure
/// report instead; an error while the report goes out is not reported again.
[[noreturn]] void EndRun(int status);

namespace detail {

/// Everything that outlives a single statement of the dialogue.
struct RunState {
  InputStream input;
  OutputStream output;
  IoError pending;  // the error the next console check acts on
  // Where EndRun goes back to in a harness's process; none: the process ends.
  std::jmp_buf* harness_return = nullptr;
  int status = 0;
};

extern RunState run;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace detail
}  // namespace console
