// The files a batch reads its questions from, on Windows, and whether a
// failed write says that standard output's reader has gone.
#include <algorithm>
#include <cstddef>

#include "console/platform_windows.h"

namespace console {
namespace {

// A kernel handle is kept in the int of an InputFile: 64-bit Windows gives
// handles that are significant in their low 32 bits alone, so that 32-bit
// processes can share them, and its own HandleToLong and LongToHandle make
// the round trip.
int HandleNumber(HANDLE handle) { return HandleToLong(handle); }
HANDLE HandleOf(int number) { return LongToHandle(number); }

// A file opened by its wide name, which others may still read and write; no
// child process inherits it.
HANDLE OpenForReading(const PageName& name, DWORD access) {
  const wchar_t* const path = windows::WideName(name);
  if (path == nullptr) {
    SetLastError(ERROR_BAD_ARGUMENTS);
    return INVALID_HANDLE_VALUE;
  }
  return CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Where an open regular file on a disk lies: its volume and its index there.
struct FilePlace {
  bool known = false;
  DWORD volume = 0;
  DWORD index_high = 0;
  DWORD index_low = 0;
};

FilePlace PlaceOf(const PageName& name) {
  HANDLE file = OpenForReading(name, FILE_READ_ATTRIBUTES);
  if (file == INVALID_HANDLE_VALUE) return {};
  FilePlace place;
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) != 0 &&
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    place = {true, information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
  }
  CloseHandle(file);
  return place;
}

}  // namespace

InputFile OpenInputFile(const PageName& name) {
  HANDLE file = OpenForReading(name, GENERIC_READ);
  if (file == INVALID_HANDLE_VALUE) return {-1, static_cast<int>(windows::LastErrorOr(ERROR_OPEN_FAILED))};
  return {HandleNumber(file), 0};
}

// A pipe whose writer has closed it has ended, as standard input's does.
Transfer ReadInputFile(int handle, char* buffer, std::size_t size) {
  DWORD count = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  if (ReadFile(HandleOf(handle), buffer, wanted, &count, nullptr) == 0) {
    const DWORD error = windows::LastErrorOr(ERROR_READ_FAULT);
    if (error == ERROR_BROKEN_PIPE) return {0, {}};
    return {0, windows::SystemError(error)};
  }
  return {count, {}};
}

void CloseInputFile(int handle) { CloseHandle(HandleOf(handle)); }

// Both are opened, as the batch and the page would open them: two names of
// one file (a short name, another case, a hard link) have one volume and one
// index.
bool AreSameFile(const PageName& one, const PageName& other) {
  const FilePlace first = PlaceOf(one);
  if (!first.known) return false;
  const FilePlace second = PlaceOf(other);
  return second.known && first.volume == second.volume && first.index_high == second.index_high &&
         first.index_low == second.index_low;
}

// A pipe closed at its reading end fails a write with ERROR_NO_DATA (the
// pipe is being closed) or ERROR_BROKEN_PIPE, and a named pipe whose client
// has gone with ERROR_PIPE_NOT_CONNECTED, which is also what Wine gives for
// a Linux pipe whose reader has gone (`wine triangle.exe ... | head`).
bool ReaderHasGone(IoError error) {
  if (error.has_message) return false;
  return error.code == ERROR_BROKEN_PIPE || error.code == ERROR_NO_DATA ||
         error.code == ERROR_PIPE_NOT_CONNECTED;
}

}  // namespace console
