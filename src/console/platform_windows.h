// What the files of the Windows layer share: the system's error codes as the
// program's, a name's wide text from the command line, UTF-16 text in the
// program's encoding, and the layer's work on a table of calls.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "console/calls_windows.h"
#include "console/platform.h"

namespace console::windows {

/// The program's I/O error for a failed call: the system's error code, which
/// means what the report's message says for 2, 3, 4 and 5 only. 101 and 106
/// are the program's own codes; a system error with one of those numbers is
/// reported as its number.
inline IoError IoErrorOf(DWORD error) {
  return {static_cast<int>(error), error >= ERROR_FILE_NOT_FOUND && error <= ERROR_ACCESS_DENIED};
}

/// GetLastError after a failed call; a failure the system gives no code for
/// stands as `fallback`, so that it is never taken for a success.
inline DWORD LastErrorOr(const WindowsCalls& calls, DWORD fallback) {
  const DWORD error = calls.get_last_error();
  return error != ERROR_SUCCESS ? error : fallback;
}

/// The system's own error code, as the page, the batch's files and standard
/// error report it.
inline IoError SystemError(DWORD error) { return {static_cast<int>(error), false}; }

/// The wide text of the name the command line gives: its argument from the
/// name's offset on, or none.
const wchar_t* WideName(const PageName& name);

// What platform.h gives, on `calls`.
Arguments ProgramArguments(int argc, const char* const* argv, const WindowsCalls& calls);
InputFile OpenInputFile(const PageName& name, const WindowsCalls& calls);
Transfer ReadInputFile(int handle, char* buffer, std::size_t size, const WindowsCalls& calls);
void CloseInputFile(int handle, const WindowsCalls& calls);
bool AreSameFile(const PageName& one, const PageName& other, const WindowsCalls& calls);
std::string_view SystemErrorText(int code, std::span<char> buffer, const WindowsCalls& calls);
std::string_view ProgramFileName(std::span<char> buffer, const WindowsCalls& calls);

/// Appends to a buffer, as much as fits.
class TextBuilder {
 public:
  explicit TextBuilder(std::span<char> buffer) : buffer_(buffer) {}

  /// Appends `bytes` whole, or nothing when they do not fit.
  bool Add(std::string_view bytes) {
    if (bytes.size() > buffer_.size() - size_) return false;
    std::copy(bytes.begin(), bytes.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += bytes.size();
    return true;
  }

  [[nodiscard]] std::string_view Text() const { return {buffer_.data(), size_}; }

 private:
  std::span<char> buffer_;
  std::size_t size_ = 0;
};

/// The UTF-16 units of the character at `at` in `units`: two for a surrogate
/// pair, else one (a lone surrogate is a character of its own).
int CharacterUnits(std::wstring_view units, std::size_t at);

/// Appends the character of one or two UTF-16 units in the program's
/// encoding: UTF-8, or CP932 with '?' for a character it lacks, never a
/// close relative of it; false when it does not fit.
bool AddCharacter(TextBuilder& text, const wchar_t* units, int count);

}  // namespace console::windows
