// The command line on Windows, in its wide form: the files it names, the
// page's among them, opened by their wide text.
#include <cstddef>

#include "console/platform_windows.h"

// The C run-time's maker of main's arguments in their wide form, which
// msvcrt.dll exports and no header declares, and the program's own settings
// for it: whether the command line is globbed (`_dowildcard`, which the
// start-up gives the narrow argv too) and the heap's new mode, which the call
// sets (`_newmode`, the program's own, so that it stays as it is).
extern "C" {
struct MainArgumentsStart {
  int new_mode;
};
extern int _dowildcard;  // NOLINT(readability-identifier-naming): the start-up's name
extern int _newmode;     // NOLINT(readability-identifier-naming): the start-up's name
// NOLINTNEXTLINE(readability-identifier-naming): msvcrt.dll's name
int __cdecl __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int glob,
                           MainArgumentsStart* start);
}

namespace console {
namespace {

// Argument `index` of the command line as wide characters, or none.
//
// A file's name is taken from the wide command line, so that a name in
// characters outside the ANSI code page (a Japanese folder on a Western
// system) is the name as typed, where main's argv holds '?' for them. The
// C run-time's __wgetmainargs splits it, once: main's argv came from the
// same run-time's __getmainargs with the same settings, so the two agree on
// where every argument starts and ends whatever the quotes, backslashes and
// globbing; a split of GetCommandLineW of the program's own could differ
// from that run-time's (its rules changed over the versions), and
// CommandLineToArgvW would add shell32.dll. msvcrt.dll before Vista returns
// nothing from the call, so the outcome is judged by the arguments it left.
const wchar_t* WideArgument(int index) {
  static int count = 0;
  static wchar_t** arguments = nullptr;
  static bool obtained = false;
  if (!obtained) {
    wchar_t** environment = nullptr;
    MainArgumentsStart start{_newmode};
    __wgetmainargs(&count, &arguments, &environment, _dowildcard, &start);
    obtained = true;
  }
  if (arguments == nullptr || index < 0 || index >= count) return nullptr;
  return arguments[index];
}

}  // namespace

// What precedes the name in its argument ("--draw=") is ASCII, one character
// a byte, so the offset in the narrow argument is the wide one's.
const wchar_t* windows::WideName(const PageName& name) {
  const wchar_t* path = WideArgument(name.argument);
  if (path == nullptr) return nullptr;
  for (std::size_t at = 0; at < name.offset; ++at, ++path) {
    if (*path == L'\0') return nullptr;
  }
  return path;
}

// The page is created or emptied under the name as typed. It is not
// inherited by a child process, and others may read it while the program
// writes.
int OpenPage(const PageName& name) {
  const wchar_t* const path = windows::WideName(name);
  if (path == nullptr) return ERROR_BAD_ARGUMENTS;
  HANDLE page = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (page == INVALID_HANDLE_VALUE) return static_cast<int>(windows::LastErrorOr(ERROR_OPEN_FAILED));
  windows::AttachPage(page);
  return 0;
}

}  // namespace console
