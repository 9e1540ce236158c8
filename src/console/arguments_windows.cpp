// The command line on Windows, in its wide form: the arguments in UTF-8 for
// the parse, as a line on standard error shows them, and the files they name,
// the page's among them, opened by their wide text.
#include <cstddef>
#include <string_view>

#include "console/platform_windows.h"
#include "console/streams_windows.h"
#include "texts/encoding.h"

namespace console {
namespace {

// The longest command line Windows passes on, in UTF-16 units without its
// end; the longest path a module may have is as long.
constexpr std::size_t kLongestCommandLine = 32767;
// Each argument after the first takes at least two units of the command
// line: a blank before it, and itself or the quotes of an empty one.
constexpr std::size_t kMostArguments = 1 + kLongestCommandLine / 2;
// No argument is longer in UTF-16 than in the command line, the quotes and
// the backslashes before them taken out; the program's name, the first,
// may come from the module's path instead, so the room is counted twice. A
// UTF-16 unit is at most 3 bytes of UTF-8 (a surrogate pair, two units, is
// 4; a lone surrogate becomes U+FFFD, 3), and each argument ends in a NUL.
constexpr std::size_t kArgumentBytes = std::size_t{3} * (2 * kLongestCommandLine) + kMostArguments;

// The arguments' UTF-8 and their starts, the process's own: no heap.
char utf8_arguments[kArgumentBytes];          // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
const char* utf8_starts[kMostArguments + 1];  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
wchar_t** wide_arguments = nullptr;           // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
int wide_count = 0;                           // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The wide arguments from the C run-time (WindowsCalls::wide_main_arguments).
// msvcrt.dll before Vista returns nothing from the call, so the outcome is
// judged by the arguments it left.
void ObtainWideArguments(const windows::WindowsCalls& calls) {
  wide_arguments = nullptr;
  wide_count = 0;
  calls.wide_main_arguments(&wide_count, &wide_arguments);
  if (wide_arguments == nullptr || wide_count < 0) wide_count = 0;
}

// Converts argument `index` into `room`; its size, its NUL left out. Within
// the system's limits every argument fits; one that did not would be empty.
std::size_t ConvertArgument(int index, char* room, std::size_t size) {
  const wchar_t* const wide = wide_arguments[index];
  std::size_t units = 0;
  while (units < kLongestCommandLine && wide[units] != L'\0') ++units;
  if (units == 0 || size <= 1) return 0;
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(units), room,
                                        static_cast<int>(size - 1), nullptr, nullptr);
  return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

}  // namespace

Arguments windows::ProgramArguments(int argc, const char* const* argv, const WindowsCalls& calls) {
  ObtainWideArguments(calls);
  if (wide_count == 0) return {argc, argv};
  const int count =
      wide_count < static_cast<int>(kMostArguments) ? wide_count : static_cast<int>(kMostArguments);
  std::size_t used = 0;
  for (int i = 0; i < count; ++i) {
    char* const start = utf8_arguments + used;
    const std::size_t size = ConvertArgument(i, start, kArgumentBytes - used);
    start[size] = '\0';
    utf8_starts[i] = start;
    used += size + 1;
  }
  utf8_starts[count] = nullptr;
  return {count, utf8_starts};
}

Arguments ProgramArguments(int argc, const char* const* argv) {
  return windows::ProgramArguments(argc, argv, windows::kWindowsCalls);
}

// The CP932 program shows the UTF-8 of its arguments in CP932, character by
// character, with '?' for each that CP932 lacks and for a lone surrogate
// (which the UTF-8 holds as U+FFFD); a CP932 character is at most 2 bytes.
std::string_view ArgumentAsShown(std::string_view text) {
  if (texts::kTextsAreUtf8 || text.empty()) return text;
  static wchar_t wide[kLongestCommandLine];
  static char shown[2 * kLongestCommandLine];
  const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide,
                                        static_cast<int>(kLongestCommandLine));
  if (units <= 0) return "?";
  const std::wstring_view characters(wide, static_cast<std::size_t>(units));
  windows::TextBuilder out(shown);
  for (std::size_t at = 0; at < characters.size();) {
    const int size = windows::CharacterUnits(characters, at);
    if (!windows::AddCharacter(out, wide + at, size)) break;
    at += static_cast<std::size_t>(size);
  }
  return out.Text();
}

// What precedes the name in its argument ("--draw=") is ASCII, one unit a
// byte, so the UTF-8's offset is the wide text's.
const wchar_t* windows::WideName(const PageName& name) {
  if (name.argument < 0 || name.argument >= wide_count) return nullptr;
  const wchar_t* path = wide_arguments[name.argument];
  for (std::size_t at = 0; at < name.offset; ++at, ++path) {
    if (*path == L'\0') return nullptr;
  }
  return path;
}

// The page is created or emptied under the name as typed. It is not
// inherited by a child process, and others may read it while the program
// writes.
PageOpening windows::OpenPage(const PageName& name, WindowsSystem& system) {
  const wchar_t* const path = WideName(name);
  if (path == nullptr) return {ERROR_BAD_ARGUMENTS};
  const WindowsCalls& calls = system.Calls();
  HANDLE page = calls.create_file_w(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (page == INVALID_HANDLE_VALUE) return {static_cast<int>(LastErrorOr(calls, ERROR_OPEN_FAILED))};
  system.AttachPage(page);
  return {};
}

PageOpening OpenPage(const PageName& name) { return windows::OpenPage(name, windows::TheProcessSystem()); }

}  // namespace console
