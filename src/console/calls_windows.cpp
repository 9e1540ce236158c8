// The real Win32 calls of the Windows layer.
#include "console/calls_windows.h"

// The C run-time's maker of main's arguments in their wide form, which
// msvcrt.dll exports and no header declares, and the program's own setting
// for it: the heap's new mode, which the call sets (`_newmode`, the
// program's own, so that it stays as it is).
extern "C" {
struct MainArgumentsStart {
  int new_mode;
};
extern int _newmode;  // NOLINT(readability-identifier-naming): the start-up's name
// NOLINTNEXTLINE(readability-identifier-naming): msvcrt.dll's name
int __cdecl __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int glob,
                           MainArgumentsStart* start);
}

namespace console::windows {
namespace {

// The wide arguments, split by the C run-time's __wgetmainargs as main's
// narrow ones were split, whatever the quotes and backslashes: a split of
// GetCommandLineW of the program's own could differ from that run-time's
// (its rules changed over the versions), and CommandLineToArgvW would add
// shell32.dll. They are taken as typed, not globbed, as main's are.
void WideMainArguments(int* count, wchar_t*** arguments) {
  wchar_t** environment = nullptr;
  MainArgumentsStart start{_newmode};
  __wgetmainargs(count, arguments, &environment, 0, &start);
}

}  // namespace

const WindowsCalls kWindowsCalls{
    ::GetStdHandle,  ::GetFileType,      ::GetConsoleMode,     ::ReadFile,     ::WriteFile,
    ::WriteConsoleW, ::SetFilePointerEx, ::SetEndOfFile,       ::CreateFileW,  ::GetFileInformationByHandle,
    ::CloseHandle,   ::FormatMessageW,   ::GetModuleFileNameW, ::GetLastError, WideMainArguments};

}  // namespace console::windows
