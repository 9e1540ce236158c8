// The end of the process, the last step of both the normal end and the
// failure report.
#pragma once

namespace console {

/// Ends the process at once with `status`. The program's definition is
/// `_exit`; a harness that runs sessions in its own process links its own.
[[noreturn]] void EndProcess(int status);

}  // namespace console
