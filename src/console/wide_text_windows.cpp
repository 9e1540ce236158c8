// UTF-16 text from the system in the program's encoding, on Windows.
#include "console/platform_windows.h"
#include "texts/encoding.h"

namespace console::windows {

int CharacterUnits(std::wstring_view units, std::size_t at) {
  return IS_HIGH_SURROGATE(units[at]) && at + 1 < units.size() && IS_LOW_SURROGATE(units[at + 1]) ? 2 : 1;
}

bool AddCharacter(TextBuilder& text, const wchar_t* units, int count) {
  char bytes[8];
  BOOL replaced = FALSE;
  // UTF-8 holds every character (a lone surrogate becomes U+FFFD); CP932
  // takes no close relative of a missing character, only its own.
  const int size =
      texts::kTextsAreUtf8
          ? WideCharToMultiByte(CP_UTF8, 0, units, count, bytes, sizeof bytes, nullptr, nullptr)
          : WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, units, count, bytes, sizeof bytes, "?", &replaced);
  if (size <= 0 || replaced != FALSE) return text.Add("?");
  return text.Add({bytes, static_cast<std::size_t>(size)});
}

}  // namespace console::windows
