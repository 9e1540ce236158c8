// The system's words for an error on Windows in-process: FormatMessageW's
// text as one line in the program's encoding, the system's own language
// where it has no English, and the code alone where it has no words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_calls_windows.h"
#include "texts/encoding.h"

namespace console::windows {
namespace {

using fakes::ProgramText;

constexpr DWORD kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// The system's words in US English and in its own language; none where null.
struct Words {
  const wchar_t* english = nullptr;
  const wchar_t* own = nullptr;
};

Words words;
std::vector<DWORD> languages;  // the languages asked for, in turn

DWORD FakeFormatMessage(DWORD /*flags*/, const void* /*source*/, DWORD /*message*/, DWORD language,
                        wchar_t* buffer, DWORD size, va_list* /*arguments*/) {
  languages.push_back(language);
  const wchar_t* const text = language == kEnglish ? words.english : words.own;
  const std::wstring_view units(text == nullptr ? L"" : text);
  if (text == nullptr || units.size() >= size) {
    fakes::Fail(text == nullptr ? ERROR_RESOURCE_LANG_NOT_FOUND : ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(units.begin(), units.end(), buffer);
  buffer[units.size()] = L'\0';
  return static_cast<DWORD>(units.size());
}

const WindowsCalls kFakeCalls{.format_message_w = FakeFormatMessage, .get_last_error = fakes::FakeLastError};

std::string TextOf(int code, Words given, std::size_t room = 256) {
  words = given;
  languages.clear();
  std::vector<char> buffer(room);
  return std::string(SystemErrorText(code, buffer, kFakeCalls));
}

TEST(WindowsMessagesTest, SystemsWordsAreOneLineInTheProgramsEncoding) {
  struct Case {
    Words given;
    std::string utf8;   // the UTF-8 program's line
    std::string cp932;  // the CP932 program's, as UTF-8
  };
  const Case cases[] = {
      {{L"Access is denied.\r\n", L"?"}, "Access is denied", "Access is denied"},
      // Without English, the system's own language, its full stop dropped.
      {{nullptr, L"アクセスが拒否されました。\r\n"}, "アクセスが拒否されました", "アクセスが拒否されました"},
      // Line breaks inside become blanks; a tab is a blank, a C1 control '?'.
      {{L"The file\r\nis in use. \r\n"}, "The file  is in use", "The file  is in use"},
      {{L"Tab\there\u0085end"}, "Tab here?end", "Tab here?end"},
      // CP932 has no é and no ohm sign (only its own Greek Ω), and takes no
      // close relative of them.
      {{L"Caf\u00e9 \u2126 \u03a9"}, "Caf\u00e9 \u2126 \u03a9", "Caf? ? \u03a9"},
      // No words in any language: the code.
      {{}, "error 5", "error 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(TextOf(ERROR_ACCESS_DENIED, c.given), ProgramText(texts::kTextsAreUtf8 ? c.utf8 : c.cp932));
  }
}

TEST(WindowsMessagesTest, EnglishIsAskedForFirstThenTheSystemsOwnLanguage) {
  TextOf(ERROR_ACCESS_DENIED, {L"Access is denied."});
  EXPECT_EQ(languages, std::vector<DWORD>{kEnglish});
  TextOf(ERROR_ACCESS_DENIED, {});
  EXPECT_EQ(languages, (std::vector<DWORD>{kEnglish, 0}));
}

// A line that does not fit ends at the last whole character that does.
TEST(WindowsMessagesTest, WordsThatDoNotFitEndAtAWholeCharacter) {
  // "アクセス" is 3 bytes a character in UTF-8, 2 in CP932.
  EXPECT_EQ(TextOf(ERROR_ACCESS_DENIED, {L"アクセス"}, 5), ProgramText(texts::kTextsAreUtf8 ? "ア" : "アク"));
}

// The page's usage error names these, in Wine's words.
TEST(WindowsMessagesTest, SystemsOwnWordsForAFileThatCannotBeMade) {
  char buffer[256];
  EXPECT_EQ(SystemErrorText(ERROR_ACCESS_DENIED, buffer, kWindowsCalls), "Access denied");
  EXPECT_EQ(SystemErrorText(ERROR_PATH_NOT_FOUND, buffer, kWindowsCalls), "Path not found");
  EXPECT_EQ(SystemErrorText(0x7FFFFFFF, buffer, kWindowsCalls), "error 2147483647");
}

}  // namespace
}  // namespace console::windows
