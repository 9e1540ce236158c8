// The command line on Windows in-process: the C run-time's wide arguments in
// UTF-8, main's own when it gives none, and the page created under its wide
// name or refused with the system's code.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/streams_windows.h"
#include "fake_arguments_windows.h"

namespace console::windows {
namespace {

using fakes::GiveArguments;

TEST(WindowsArgumentsTest, WideArgumentsAreTheArgumentsInUtf8) {
  const Arguments arguments = GiveArguments({L"C:\\triangle.exe", L"--draw=ページ.html", L"\xD800x", L""});
  ASSERT_EQ(arguments.count, 4);
  EXPECT_STREQ(arguments.values[0], "C:\\triangle.exe");
  EXPECT_STREQ(arguments.values[1], "--draw=ページ.html");
  EXPECT_STREQ(arguments.values[2], "\xEF\xBF\xBDx");  // a lone surrogate is U+FFFD
  EXPECT_STREQ(arguments.values[3], "");
  EXPECT_EQ(arguments.values[4], nullptr);
}

// What an old msvcrt.dll may leave: no arguments, or a count below 0.
void NoArguments(int* /*count*/, wchar_t*** /*arguments*/) {}

void NegativeCount(int* count, wchar_t*** arguments) {
  static wchar_t program[] = L"triangle.exe";
  static wchar_t* given[] = {program, nullptr};
  *count = -1;
  *arguments = given;
}

// Without wide arguments, main's are taken as they are.
TEST(WindowsArgumentsTest, NoWideArgumentsLeaveMainsOwn) {
  for (void (*const give)(int*, wchar_t***) : {NoArguments, NegativeCount}) {
    const WindowsCalls calls{.wide_main_arguments = give};
    const char* const argv[] = {"triangle", "-h", nullptr};
    const Arguments arguments = ProgramArguments(2, argv, calls);
    EXPECT_EQ(arguments.count, 2);
    EXPECT_EQ(arguments.values, argv);
    EXPECT_EQ(WideName({"-h", 1, 0}), nullptr);
  }
}

// What CreateFileW was asked, and how it ends.
struct Creation {
  std::wstring name{};
  DWORD access = 0;
  DWORD share = 0;
  DWORD disposition = 0;
  DWORD error = 0;  // it fails with this; 0: it succeeds
  bool fails = false;
  int calls = 0;
};

Creation creation;
void* const kCreatedPage = reinterpret_cast<HANDLE>(0x40);  // NOLINT(performance-no-int-to-ptr)
std::string page;

HANDLE FakeCreateFile(const wchar_t* name, DWORD access, DWORD share, SECURITY_ATTRIBUTES* /*security*/,
                      DWORD disposition, DWORD /*attributes*/, HANDLE /*template_file*/) {
  ++creation.calls;
  creation.name = name;
  creation.access = access;
  creation.share = share;
  creation.disposition = disposition;
  if (!creation.fails) return kCreatedPage;
  fakes::Fail(creation.error);
  return INVALID_HANDLE_VALUE;
}

BOOL FakeWriteFile(HANDLE file, const void* bytes, DWORD size, DWORD* written, OVERLAPPED* /*overlapped*/) {
  if (file != kCreatedPage) return fakes::Fail(ERROR_INVALID_HANDLE);
  page.append(static_cast<const char*>(bytes), size);
  *written = size;
  return TRUE;
}

const WindowsCalls kFakeCalls{
    .write_file = FakeWriteFile, .create_file_w = FakeCreateFile, .get_last_error = fakes::FakeLastError};

// The name is the argument's wide text from the name's offset on, whatever
// the ANSI code page; others may read the page while it is written.
TEST(WindowsArgumentsTest, PageIsCreatedUnderItsWideNameAndWritten) {
  const Arguments arguments = GiveArguments({L"triangle.exe", L"--draw=ページ.html"});
  const PageName name{std::string_view(arguments.values[1]).substr(7), 1, 7};
  creation = {};
  page.clear();
  WindowsSystem system(kFakeCalls);
  const PageOpening opening = OpenPage(name, system);
  EXPECT_EQ(opening.error, 0);
  EXPECT_EQ(creation.name, L"ページ.html");
  EXPECT_EQ(creation.access, DWORD{GENERIC_WRITE});
  EXPECT_EQ(creation.share, DWORD{FILE_SHARE_READ});
  EXPECT_EQ(creation.disposition, DWORD{CREATE_ALWAYS});
  EXPECT_EQ(system.WritePage("<html>", 6).count, 6U);
  EXPECT_EQ(page, "<html>");
}

// The code is the usage error's, with the system's words for it.
TEST(WindowsArgumentsTest, PageThatCannotBeCreatedGivesTheSystemsCode) {
  struct Case {
    DWORD error;
    int code;
    const char* words;
  };
  const Case cases[] = {
      {ERROR_ACCESS_DENIED, 5, "Access denied"},
      {ERROR_PATH_NOT_FOUND, 3, "Path not found"},
      {ERROR_SUCCESS, ERROR_OPEN_FAILED, "Open failed"},  // a failure without a code
  };
  GiveArguments({L"triangle.exe", L"--draw", L"C:\\no\\page.html"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    creation = {.error = c.error, .fails = true};
    WindowsSystem system(kFakeCalls);
    const PageOpening opening = OpenPage({"C:\\no\\page.html", 2, 0}, system);
    EXPECT_EQ(opening.error, c.code);
    EXPECT_EQ(creation.name, L"C:\\no\\page.html");
    char words[256];
    EXPECT_EQ(SystemErrorText(opening.error, words, kWindowsCalls), c.words);
    EXPECT_EQ(system.WritePage("<html>", 6).error.code, ERROR_INVALID_HANDLE);  // no page attached
  }
  // A name the wide command line does not have is not looked for.
  creation = {};
  WindowsSystem system(kFakeCalls);
  EXPECT_EQ(OpenPage({"page.html", 3, 0}, system).error, ERROR_BAD_ARGUMENTS);
  EXPECT_EQ(creation.calls, 0);
}

}  // namespace
}  // namespace console::windows
