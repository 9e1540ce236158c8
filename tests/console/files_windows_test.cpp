// A batch's files on Windows in-process: opened under their wide names or
// refused with the system's code, read to their end or to the system's code,
// and told the same file by their volume and index, every handle closed.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "fake_arguments_windows.h"

namespace console::windows {
namespace {

using fakes::GiveArguments;

// A file the fake system has: its handle, its type and where it lies, or
// the code that opening it fails with.
struct File {
  std::uintptr_t handle = 0;  // 0: it cannot be opened
  DWORD type = FILE_TYPE_DISK;
  DWORD volume = 7;
  DWORD index = 0;
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  bool described = true;  // whether GetFileInformationByHandle succeeds
  DWORD open_error = 0;   // opening fails with it, unless 0
};

std::map<std::wstring, File> files;
std::map<std::uintptr_t, File> opened;  // the handles open now
DWORD last_access = 0;
DWORD last_share = 0;
DWORD last_disposition = 0;

HANDLE FakeCreateFile(const wchar_t* name, DWORD access, DWORD share, SECURITY_ATTRIBUTES* /*security*/,
                      DWORD disposition, DWORD /*attributes*/, HANDLE /*template_file*/) {
  last_access = access;
  last_share = share;
  last_disposition = disposition;
  const auto found = files.find(name);
  const DWORD error = found == files.end() ? ERROR_FILE_NOT_FOUND : found->second.open_error;
  if (error != 0 || found->second.handle == 0) {
    fakes::Fail(error);
    return INVALID_HANDLE_VALUE;
  }
  opened[found->second.handle] = found->second;
  return reinterpret_cast<HANDLE>(found->second.handle);  // NOLINT(performance-no-int-to-ptr)
}

const File* Open(HANDLE handle) {
  const auto found = opened.find(reinterpret_cast<std::uintptr_t>(handle));
  return found == opened.end() ? nullptr : &found->second;
}

DWORD FakeFileType(HANDLE handle) { return Open(handle) != nullptr ? Open(handle)->type : FILE_TYPE_UNKNOWN; }

BOOL FakeInformation(HANDLE handle, BY_HANDLE_FILE_INFORMATION* information) {
  const File* const file = Open(handle);
  if (file == nullptr || !file->described) return fakes::Fail(ERROR_INVALID_FUNCTION);
  *information = {};
  information->dwFileAttributes = file->attributes;
  information->dwVolumeSerialNumber = file->volume;
  information->nFileIndexLow = file->index;
  return TRUE;
}

BOOL FakeClose(HANDLE handle) {
  return opened.erase(reinterpret_cast<std::uintptr_t>(handle)) == 1 ? TRUE
                                                                     : fakes::Fail(ERROR_INVALID_HANDLE);
}

// Each read gives "line\n", or fails with `read_error`.
bool read_fails = false;
DWORD read_error = 0;

BOOL FakeReadFile(HANDLE handle, void* buffer, DWORD size, DWORD* read, OVERLAPPED* /*overlapped*/) {
  *read = 0;
  if (Open(handle) == nullptr) return fakes::Fail(ERROR_INVALID_HANDLE);
  if (read_fails) return fakes::Fail(read_error);
  constexpr std::string_view kLine = "line\n";
  if (size < kLine.size()) return fakes::Fail(ERROR_INSUFFICIENT_BUFFER);
  std::copy(kLine.begin(), kLine.end(), static_cast<char*>(buffer));
  *read = static_cast<DWORD>(kLine.size());
  return TRUE;
}

const WindowsCalls kFakeCalls{.get_file_type = FakeFileType,
                              .read_file = FakeReadFile,
                              .create_file_w = FakeCreateFile,
                              .get_file_information_by_handle = FakeInformation,
                              .close_handle = FakeClose,
                              .get_last_error = fakes::FakeLastError};

// The command line names the files first.txt and second.txt, in that order.
const PageName kFirst{"first.txt", 1, 0};
const PageName kSecond{"second.txt", 2, 0};

void Prepare(File first, File second) {
  GiveArguments({L"triangle.exe", L"first.txt", L"second.txt"});
  files = {{L"first.txt", first}, {L"second.txt", second}};
  opened.clear();
  read_fails = false;
}

TEST(WindowsFilesTest, InputFileIsOpenedUnderItsNameOrGivesTheSystemsCode) {
  for (const DWORD error : {DWORD{ERROR_FILE_NOT_FOUND}, DWORD{ERROR_PATH_NOT_FOUND},
                            DWORD{ERROR_ACCESS_DENIED}, DWORD{ERROR_SHARING_VIOLATION}}) {
    Prepare({.handle = 0x100, .open_error = error}, {});
    EXPECT_EQ(OpenInputFile(kFirst, kFakeCalls).error, static_cast<int>(error));
  }
  Prepare({.handle = 0}, {});  // it fails without a code
  EXPECT_EQ(OpenInputFile(kFirst, kFakeCalls).error, ERROR_OPEN_FAILED);

  Prepare({.handle = 0x100}, {});
  const InputFile file = OpenInputFile(kFirst, kFakeCalls);
  EXPECT_EQ(file.error, 0);
  EXPECT_EQ(file.handle, 0x100);
  EXPECT_EQ(last_access, DWORD{GENERIC_READ});
  EXPECT_EQ(last_share, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE});
  EXPECT_EQ(last_disposition, DWORD{OPEN_EXISTING});
  CloseInputFile(file.handle, kFakeCalls);
  EXPECT_TRUE(opened.empty());
}

// A pipe whose writer has gone has ended; every other failure is the
// system's code, with no message of the program's, even for 2 to 5.
TEST(WindowsFilesTest, ReadThatFailsGivesTheSystemsCodeAndABrokenPipeEnds) {
  struct Case {
    DWORD error;
    int code;  // 0: the end of the file
  };
  const Case cases[] = {{ERROR_BROKEN_PIPE, 0},
                        {ERROR_ACCESS_DENIED, 5},
                        {ERROR_LOCK_VIOLATION, ERROR_LOCK_VIOLATION},
                        {ERROR_SUCCESS, ERROR_READ_FAULT}};  // a failure without a code
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Prepare({.handle = 0x100}, {});
    const InputFile file = OpenInputFile(kFirst, kFakeCalls);
    char buffer[128];
    EXPECT_EQ(ReadInputFile(file.handle, buffer, sizeof buffer, kFakeCalls).count, 5U);
    read_fails = true;
    read_error = c.error;
    const Transfer transfer = ReadInputFile(file.handle, buffer, sizeof buffer, kFakeCalls);
    EXPECT_EQ(transfer.count, 0U);
    EXPECT_EQ(transfer.error.code, c.code);
    EXPECT_FALSE(transfer.error.has_message);
  }
}

TEST(WindowsFilesTest, SameFileIsARegularFileOfOneVolumeAndIndex) {
  struct Case {
    const char* name = nullptr;
    File first;
    File second;
    bool same = false;
  };
  const Case cases[] = {
      {"one file", {.handle = 0x100, .index = 3}, {.handle = 0x104, .index = 3}, true},
      {"another index", {.handle = 0x100, .index = 3}, {.handle = 0x104, .index = 4}, false},
      {"another volume", {.handle = 0x100, .index = 3}, {.handle = 0x104, .volume = 8, .index = 3}, false},
      {"pipes", {.handle = 0x100, .type = FILE_TYPE_PIPE}, {.handle = 0x104, .type = FILE_TYPE_PIPE}, false},
      {"undescribed", {.handle = 0x100, .described = false}, {.handle = 0x104, .described = false}, false},
      {"a folder",
       {.handle = 0x100, .attributes = FILE_ATTRIBUTE_DIRECTORY},
       {.handle = 0x104, .attributes = FILE_ATTRIBUTE_DIRECTORY},
       false},
      {"the first missing", {.open_error = ERROR_FILE_NOT_FOUND}, {.handle = 0x104}, false},
      {"the second locked", {.handle = 0x100}, {.open_error = ERROR_ACCESS_DENIED}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.first, c.second);
    EXPECT_EQ(AreSameFile(kFirst, kSecond, kFakeCalls), c.same);
    EXPECT_EQ(last_access, DWORD{FILE_READ_ATTRIBUTES});
    EXPECT_TRUE(opened.empty()) << "every handle opened is closed";
  }
}

}  // namespace
}  // namespace console::windows
