// The program's file name on Windows in-process: the last part of
// GetModuleFileNameW's path, cut in UTF-16, in the program's encoding, or
// "?" when the path cannot be had whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "fake_calls_windows.h"
#include "texts/encoding.h"

namespace console::windows {
namespace {

using fakes::ProgramText;

// The module's path, and what the call returns: the path's length by
// default, or `result`.
std::wstring_view path;
bool fails = false;
bool fills_the_buffer = false;

DWORD FakeModuleFileName(HMODULE module, wchar_t* buffer, DWORD size) {
  if (module != nullptr || fails) {
    fakes::Fail(ERROR_INVALID_HANDLE);
    return 0;
  }
  // A path that does not fit is cut to the buffer, and the buffer's size
  // returned; here it is cut inside a folder's name, and what follows the
  // cut would look like the program's name.
  if (fills_the_buffer) {
    std::fill_n(buffer, size, L'x');
    std::copy(path.begin(), path.end(), buffer + size - path.size());
    return size;
  }
  const std::size_t units = std::min<std::size_t>(path.size(), size - 1);
  std::copy_n(path.begin(), units, buffer);
  buffer[units] = L'\0';
  return static_cast<DWORD>(units);
}

const WindowsCalls kFakeCalls{.get_module_file_name_w = FakeModuleFileName,
                              .get_last_error = fakes::FakeLastError};

std::string NameOf(std::wstring_view module_path, std::size_t room = 256) {
  path = module_path;
  char buffer[256];
  return std::string(ProgramFileName({buffer, room}, kFakeCalls));
}

TEST(WindowsModuleTest, ProgramFileNameIsItsLastPartInTheProgramsEncoding) {
  struct Case {
    std::wstring_view path;
    std::string utf8;   // the UTF-8 program's name
    std::string cp932;  // the CP932 program's, as UTF-8
  };
  const Case cases[] = {
      {L"C:\\Program Files\\triangle\\triangle.exe", "triangle.exe", "triangle.exe"},
      {L"C:/tools/triangle-utf8.exe", "triangle-utf8.exe", "triangle-utf8.exe"},
      {L"triangle.exe", "triangle.exe", "triangle.exe"},
      // 表 is 0x95 0x5C in CP932: its second byte is a backslash's.
      {L"C:\\三角形\\表.exe", "表.exe", "表.exe"},
      {L"\\\\server\\share\\Caf\u00e9.exe", "Caf\u00e9.exe", "Caf?.exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(NameOf(c.path), ProgramText(texts::kTextsAreUtf8 ? c.utf8 : c.cp932));
  }
}

TEST(WindowsModuleTest, NameThatCannotBeHadWholeIsQuestionMark) {
  fails = true;
  EXPECT_EQ(NameOf(L"C:\\triangle.exe"), "?");
  fails = false;
  // The path filled the whole buffer: it may be cut, its last part no name.
  fills_the_buffer = true;
  EXPECT_EQ(NameOf(L"C:\\triangle.exe"), "?");
  fills_the_buffer = false;
  // The name does not fit the report's buffer.
  EXPECT_EQ(NameOf(L"C:\\triangle.exe", 11), "?");
  EXPECT_EQ(NameOf(L"C:\\triangle.exe", 12), "triangle.exe");
}

TEST(WindowsModuleTest, RealNameIsTheTestProgramsOwn) {
  char buffer[256];
  EXPECT_EQ(ProgramFileName(buffer, kWindowsCalls), TRIANGLE_TEST_PROGRAM);
}

}  // namespace
}  // namespace console::windows
