// The console check that follows every console statement.
#include "console/statement.h"

#include <cstdint>

#include "console/failure_report.h"

namespace console {

// Kept out of line so that its return address marks the statement it checks.
__attribute__((noinline)) void ConsoleCheck() {
  if (detail::run.pending.code == 0) return;
  const IoError error = std::exchange(detail::run.pending, {});
  ReportIoError(error, reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)));
}

}  // namespace console
