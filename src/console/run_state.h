// The state of one run of the dialogue, shared by the console's statements,
// the start of a run and the failure report; nothing outside the console sees
// it.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <string_view>

#include "console/input_stream.h"
#include "console/io_error.h"
#include "console/output_stream.h"

namespace console::detail {

/// The page the run's drawings go to.
struct PageState {
  bool open = false;
  std::string_view name;    // as the command line gave it
  std::size_t written = 0;  // the bytes of the page's whole pieces
  int error = 0;            // the system's code of the write that stopped it; 0: none
};

/// Everything that outlives a single statement of the dialogue.
struct RunState {
  System* system = nullptr;
  InputStream input;
  OutputStream output;
  IoError pending;  // the error the next console check acts on
  PageState page;
  // Where a harness's run goes back to when it ends; none: the process ends.
  std::jmp_buf* harness_return = nullptr;
  int status = 0;
};

extern RunState run;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// Writes out the buffered output, whatever comes of it, and ends the run
/// with `status`: the process ends, or a harness's run goes back to its start.
/// A page that could not be written is named on standard error first, and
/// makes a status of 0 a 1.
[[noreturn]] void FinishRun(int status);

/// Says on standard error that the page could not be written, when it could
/// not; returns the status the run ends with.
int ReportPageWriteError(int status);

}  // namespace console::detail
