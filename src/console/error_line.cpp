#include "console/error_line.h"

#include "console/platform.h"
#include "console/printable.h"

namespace console {
namespace {

// The line's buffers are the process's, not the stack's, as the failure
// report's are.
char program_path[4096];
char shown[256];

// Writes all of `text`; false when it cannot.
bool WriteAll(System& system, std::string_view text) {
  while (!text.empty()) {
    const Transfer written = system.WriteError(text.data(), text.size());
    if (written.error.code != 0) return false;
    text.remove_prefix(written.count);
  }
  return true;
}

bool WriteShown(System& system, std::string_view text) {
  while (!text.empty()) {
    const ShownPiece piece = ValidText(text, shown);
    if (!WriteAll(system, piece.shown)) return false;
    text.remove_prefix(piece.taken);
  }
  return true;
}

}  // namespace

void WriteErrorLine(System& system, std::initializer_list<std::string_view> parts) {
  if (!WriteShown(system, ProgramFileName(program_path)) || !WriteAll(system, ": ")) return;
  for (const std::string_view part : parts) {
    if (!WriteShown(system, part)) return;
  }
  WriteAll(system, "\n");
}

}  // namespace console
