// How a run of the dialogue starts: as the program, or inside a harness.
#pragma once

#include "console/system.h"

namespace console {

/// A dialogue: the program's menu, or whatever a harness runs.
using Dialogue = void (*)();

/// Runs `dialogue` as the program: the process's own standard streams, the
/// arithmetic faults trapped; ends the process with the run's status. The
/// caller has prepared the process (PrepareProcess) before writing anything.
[[noreturn]] void RunProgram(Dialogue dialogue);

/// Runs `dialogue` on `system` inside this process and returns the status
/// the run ends with, 0 or 1, for harnesses (tests, fuzzers) that run many
/// sessions in one process. The arithmetic setting and fault handling in
/// force before are back in force afterwards.
int RunInProcess(Dialogue dialogue, System& system);

}  // namespace console
