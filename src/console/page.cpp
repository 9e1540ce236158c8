// The page the run's drawings go to.
#include "console/page.h"

#include "console/platform.h"
#include "console/printable.h"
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
      if (taken != 0) run.system->CutPage(page.written);
      return;
    }
    taken += written.count;
  }
  page.written += taken;
}

namespace detail {
namespace {

// The line's buffers belong to the run, as the failure report's do.
char program_path[4096];
char shown_program[4096];
char shown_page[4096];
char reason[512];

void WriteError(std::string_view text) {
  while (!text.empty()) {
    const Transfer written = run.system->WriteError(text.data(), text.size());
    if (written.error.code != 0) return;
    text.remove_prefix(written.count);
  }
}

}  // namespace

// "<program>: cannot write '<page>': <reason>", one line; whether it could be
// written changes nothing.
int EndPage(int status) {
  if (!run.page.open || run.page.error == 0) return status;
  const std::string_view program = ValidText(ProgramFileName(program_path), shown_program).shown;
  WriteError(program);
  WriteError(": cannot write '");
  WriteError(ValidText(run.page.name, shown_page).shown);
  WriteError("': ");
  WriteError(SystemErrorText(run.page.error, reason));
  WriteError("\n");
  return status == 0 ? 1 : status;
}

}  // namespace detail
}  // namespace console
