// The failure report: "<class>がモジュール <file> の <location> で発生しました。",
// a bare line feed, the message with a full stop, CR LF; then exit status 1.
#include "console/failure_report.h"

#include <unistd.h>

#include <cstddef>

#include "console/output_stream.h"
#include "console/process_end.h"
#include "console/texts.h"

// Start of the program's loaded image, provided by the linker.
extern "C" const char __executable_start[];  // NOLINT(bugprone-reserved-identifier)

namespace console {
namespace {

// The running executable's file name without its folders.
std::string_view ProgramFileName(char (&path)[4096]) {
  const ssize_t size = readlink("/proc/self/exe", path, sizeof path);
  if (size <= 0) return "?";
  std::string_view name(path, static_cast<std::size_t>(size));
  name.remove_prefix(name.rfind('/') + 1);  // npos + 1 is 0: no folder, the whole name
  return name;
}

}  // namespace

void ReportFailure(std::string_view failure_class, std::uintptr_t location, std::string_view message) {
  const std::uintptr_t offset = location - reinterpret_cast<std::uintptr_t>(__executable_start);
  char hex[8];
  for (int i = 0; i < 8; ++i) hex[i] = "0123456789ABCDEF"[(offset >> (28 - 4 * i)) & 0xF];

  char path[4096];
  Write(failure_class);
  Write(texts::ReportRaisedIn);
  Write(ProgramFileName(path));
  Write(texts::ReportAt);
  Write({hex, sizeof hex});
  Write(texts::ReportOccurred);
  Write("\n");
  Write(message);
  if (!message.ends_with('.')) Write(".");
  Write("\r\n");
  WriteOut();
  EndProcess(1);
}

void EndRun() {
  WriteOut();
  EndProcess(0);
}

}  // namespace console
