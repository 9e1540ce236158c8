// The running program's module on Windows: its file's name, the image's
// base, and the end of the process.
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "console/platform_windows.h"

namespace console {

// The name is taken in UTF-16 and its folders cut off there, so that a
// program copied to a name in any characters (三角形.exe on a Western system)
// is named as it is, where the ANSI code page would give '?' for them, and so
// that no byte inside a character is taken for a folder's end (the second
// byte of a CP932 character may be that of a backslash). It is written in the
// program's encoding, with '?' for each character that CP932 lacks; a name
// that does not fit `buffer` whole is "?".
std::string_view windows::ProgramFileName(std::span<char> buffer, const WindowsCalls& calls) {
  // Room for the longest path the system has, 32767 units, and its end.
  static wchar_t path[32768];
  const DWORD size = calls.get_module_file_name_w(nullptr, path, static_cast<DWORD>(std::size(path)));
  // A size of the whole buffer is a path cut short, whose last part may not
  // be the file's name.
  if (size == 0 || size >= std::size(path)) return "?";
  std::wstring_view name(path, size);
  name.remove_prefix(name.find_last_of(L"\\/") + 1);  // npos + 1 is 0: no folder, the whole name
  TextBuilder text(buffer);
  for (std::size_t at = 0; at < name.size();) {
    const int units = CharacterUnits(name, at);
    if (!AddCharacter(text, name.data() + at, units)) return "?";
    at += static_cast<std::size_t>(units);
  }
  return text.Text();
}

std::string_view ProgramFileName(std::span<char> buffer) {
  return windows::ProgramFileName(buffer, windows::kWindowsCalls);
}

std::uintptr_t ImageStart() { return reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr)); }

void EndProcess(int status) { ::ExitProcess(static_cast<UINT>(status)); }

}  // namespace console
