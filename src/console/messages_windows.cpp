// The system's words for an error on Windows, in the program's encoding.
#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "console/platform_windows.h"
#include "numbers/integer_text.h"

namespace console {
namespace {

using windows::WindowsCalls;

// The system's message for `error` in UTF-16, in English where the system
// has it, else in its own language; 0 units when it has none.
std::size_t SystemMessage(const WindowsCalls& calls, DWORD error, std::span<wchar_t> words) {
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  const DWORD capacity = static_cast<DWORD>(std::min<std::size_t>(words.size(), MAXDWORD));
  for (const DWORD language : {static_cast<DWORD>(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)), DWORD{0}}) {
    const DWORD units =
        calls.format_message_w(kFlags, nullptr, error, language, words.data(), capacity, nullptr);
    if (units != 0) return units;
  }
  return 0;
}

// Whether a wide character at a message's end is left out: a line break, a
// blank, a full stop (English or Japanese).
bool EndsAMessage(wchar_t c) { return c == L'\r' || c == L'\n' || c == L' ' || c == L'.' || c == L'\u3002'; }

}  // namespace

// One line's words: the message's line breaks become blanks, and its last
// line break and full stop go. The UTF-8 program writes them in UTF-8, the
// CP932 program in CP932, with '?' for a character that CP932 lacks; no
// control character is written. A code the system has no words for is
// "error <code>".
std::string_view windows::SystemErrorText(int code, std::span<char> buffer, const WindowsCalls& calls) {
  const auto error = static_cast<DWORD>(code);
  wchar_t words[1024];
  std::size_t size = SystemMessage(calls, error, words);
  while (size > 0 && EndsAMessage(words[size - 1])) --size;
  TextBuilder text(buffer);
  for (std::size_t at = 0; at < size;) {
    const wchar_t c = words[at];
    const int units = windows::CharacterUnits({words, size}, at);
    const bool fits = c < L' '                 ? text.Add(" ")
                      : c >= 0x7F && c <= 0x9F ? text.Add("?")
                                               : windows::AddCharacter(text, words + at, units);
    if (!fits) break;
    at += static_cast<std::size_t>(units);
  }
  if (!text.Text().empty()) return text.Text();

  char digits[numbers::kUnsignedTextRoom];
  const std::size_t count = numbers::WriteUnsigned(digits, error);
  TextBuilder fallback(buffer);
  fallback.Add("error ");
  fallback.Add({digits, count});
  return fallback.Text();
}

std::string_view SystemErrorText(int code, std::span<char> buffer) {
  return windows::SystemErrorText(code, buffer, windows::kWindowsCalls);
}

}  // namespace console
