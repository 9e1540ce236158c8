// How a run of the dialogue starts: as the program, or inside a harness.
#pragma once

#include <optional>
#include <string_view>

#include "console/system.h"

namespace console {

/// A dialogue: the program's menu, or whatever a harness runs.
using Dialogue = void (*)();

/// Runs `dialogue` as the program: the process's own standard streams, the
/// arithmetic faults trapped; ends the process with the run's status. The
/// caller has prepared the process (PrepareProcess) before writing anything,
/// and opened the page named `page` (OpenPage), if the run has one.
[[noreturn]] void RunProgram(Dialogue dialogue, std::optional<std::string_view> page = std::nullopt);

/// The same on `system`, which stands for the process's own streams (it may
/// serve the answers from memory, or gather the output in larger blocks).
[[noreturn]] void RunProgram(Dialogue dialogue, System& system, std::optional<std::string_view> page);

/// Runs `dialogue` on `system` inside this process and returns the status
/// the run ends with, 0 or 1, for harnesses (tests, fuzzers) that run many
/// sessions in one process; `page` names the system's page, if it has one.
/// The arithmetic setting and fault handling in force before are back in
/// force afterwards.
int RunInProcess(Dialogue dialogue, System& system, std::optional<std::string_view> page = std::nullopt);

}  // namespace console
