// What the Windows layer's in-process tests share: the handles and the last
// error their fake calls give, the program's texts in the build's encoding,
// and the failure report with its code location masked.
#pragma once

#include <string>
#include <string_view>

#include "console/platform_windows.h"
#include "texts/encoding.h"

namespace console::windows::fakes {

// Handles the fake calls hand out, told apart by their values alone.
inline void* const kInput = reinterpret_cast<HANDLE>(0x10);   // NOLINT(performance-no-int-to-ptr)
inline void* const kOutput = reinterpret_cast<HANDLE>(0x14);  // NOLINT(performance-no-int-to-ptr)
inline void* const kError = reinterpret_cast<HANDLE>(0x18);   // NOLINT(performance-no-int-to-ptr)
inline void* const kPage = reinterpret_cast<HANDLE>(0x1C);    // NOLINT(performance-no-int-to-ptr)

// The code a fake call that fails leaves for GetLastError.
inline DWORD last_error = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

inline DWORD FakeLastError() { return last_error; }

/// Fails the call that returns this: it leaves `error` for GetLastError.
inline BOOL Fail(DWORD error) {
  last_error = error;
  return FALSE;
}

/// UTF-8 text (as this file's literals are) in the texts' encoding: itself,
/// or CP932 for the CP932 build.
inline std::string ProgramText(std::string_view utf8) {
  if (texts::kTextsAreUtf8 || utf8.empty()) return std::string(utf8);
  std::wstring wide(utf8.size(), L'\0');
  const int units =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                          wide.data(), static_cast<int>(wide.size()));
  std::string bytes(2 * static_cast<std::size_t>(units), '\0');
  const int size = WideCharToMultiByte(932, 0, wide.data(), units, bytes.data(),
                                       static_cast<int>(bytes.size()), nullptr, nullptr);
  bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  return bytes;
}

/// The I/O failure report with `message`, in the build's encoding, its code
/// location as "XXXXXXXX".
inline std::string Report(std::string_view message) {
  return ProgramText(std::string("EInOutErrorがモジュール ") + TRIANGLE_TEST_PROGRAM +
                     " の XXXXXXXX で発生しました。\n" + std::string(message) + ".\r\n");
}

/// `output` with the report's code location, eight upper-case hexadecimal
/// digits, replaced by "XXXXXXXX"; left as it is when they are not there.
inline std::string MaskLocation(std::string output) {
  const std::string before = ProgramText(" の ");
  const std::string after = ProgramText(" で発生しました。");
  const std::size_t at = output.rfind(before);
  if (at == std::string::npos || output.compare(at + before.size() + 8, after.size(), after) != 0)
    return output;
  const std::size_t digits = at + before.size();
  for (std::size_t i = digits; i < digits + 8; ++i) {
    if (std::string_view("0123456789ABCDEF").find(output[i]) == std::string_view::npos) return output;
  }
  output.replace(digits, 8, "XXXXXXXX");
  return output;
}

}  // namespace console::windows::fakes
