/*
 * Appends pieces to the page until a write fails; the kept error then blocks further pieces and
 * later yields an error line and a nonzero status.
 */
#include "console/page.h"

#include "console/error_line.h"
#include "console/platform.h"
#include "console/run_state.h"

namespace console {

using detail::run;

bool PageIsOpen() { return run.page.open && run.page.error == 0; }

void AppendToPage(std::string_view bytes) {
  detail::PageState& page = run.page;
  if (!PageIsOpen()) return;
  std::size_t taken = 0;
  while (taken < bytes.size()) {
    const Transfer written = run.system->WritePage(bytes.data() + taken, bytes.size() - taken);
    if (written.error.code != 0) {
      page.error = written.error.code;
      // page.written still counts only the earlier whole pieces, so it is the length to cut back
      // to.
      if (taken != 0) run.system->CutPage(page.written);
      return;
    }
    taken += written.count;
  }
  page.written += taken;
}

namespace detail {

// "<program>: cannot write '<page>': <reason>", one line.
int ReportPageWriteError(int status) {
  if (!run.page.open || run.page.error == 0) return status;
  char reason[512];
  WriteErrorLine(*run.system, {"cannot write '", ArgumentAsShown(run.page.name),
                               "': ", SystemErrorText(run.page.error, reason)});
  // A nonzero status from the run itself is kept; 0 becomes 1.
  return status == 0 ? 1 : status;
}

}  // namespace detail
}  // namespace console
