// The state of one run of the dialogue, shared by the console's statements,
// the start of a run and the failure report; nothing outside the console sees
// it.
#pragma once

#include <csetjmp>

#include "console/input_stream.h"
#include "console/io_error.h"
#include "console/output_stream.h"

namespace console::detail {

/// Everything that outlives a single statement of the dialogue.
struct RunState {
  InputStream input;
  OutputStream output;
  IoError pending;  // the error the next console check acts on
  // Where a harness's run goes back to when it ends; none: the process ends.
  std::jmp_buf* harness_return = nullptr;
  int status = 0;
};

extern RunState run;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// Writes out the buffered output, whatever comes of it, and ends the run
/// with `status`: the process ends, or a harness's run goes back to its start.
[[noreturn]] void FinishRun(int status);

}  // namespace console::detail
