// The files a batch reads its questions from, on Windows, and whether a
// failed write says that standard output's reader has gone.
#include <algorithm>
#include <cstddef>

#include "console/platform_windows.h"

namespace console {
namespace {

using windows::WindowsCalls;

// A kernel handle is kept in the int of an InputFile: 64-bit Windows gives
// handles that are significant in their low 32 bits alone, so that 32-bit
// processes can share them, and its own HandleToLong and LongToHandle make
// the round trip.
int HandleNumber(HANDLE handle) { return HandleToLong(handle); }
HANDLE HandleOf(int number) { return LongToHandle(number); }

// A file opened by its wide name, which others may still read and write; no
// child process inherits it.
struct OpenedFile {
  HANDLE handle = INVALID_HANDLE_VALUE;
  DWORD error = 0;
};

OpenedFile OpenForReading(const PageName& name, DWORD access, const WindowsCalls& calls) {
  const wchar_t* const path = windows::WideName(name);
  if (path == nullptr) return {INVALID_HANDLE_VALUE, ERROR_BAD_ARGUMENTS};
  HANDLE file = calls.create_file_w(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {file, windows::LastErrorOr(calls, ERROR_OPEN_FAILED)};
  return {file, 0};
}

// Where an open regular file on a disk lies: its volume and its index there.
struct FilePlace {
  bool known = false;
  DWORD volume = 0;
  DWORD index_high = 0;
  DWORD index_low = 0;
};

FilePlace PlaceOf(const PageName& name, const WindowsCalls& calls) {
  HANDLE file = OpenForReading(name, FILE_READ_ATTRIBUTES, calls).handle;
  if (file == INVALID_HANDLE_VALUE) return {};
  FilePlace place;
  BY_HANDLE_FILE_INFORMATION information{};
  if (calls.get_file_type(file) == FILE_TYPE_DISK &&
      calls.get_file_information_by_handle(file, &information) != 0 &&
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    place = {true, information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
  }
  calls.close_handle(file);
  return place;
}

}  // namespace

InputFile windows::OpenInputFile(const PageName& name, const WindowsCalls& calls) {
  const OpenedFile file = OpenForReading(name, GENERIC_READ, calls);
  if (file.handle == INVALID_HANDLE_VALUE) return {-1, static_cast<int>(file.error)};
  return {HandleNumber(file.handle), 0};
}

// A pipe whose writer has closed it has ended, as standard input's does.
Transfer windows::ReadInputFile(int handle, char* buffer, std::size_t size, const WindowsCalls& calls) {
  DWORD count = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  if (calls.read_file(HandleOf(handle), buffer, wanted, &count, nullptr) == 0) {
    const DWORD error = LastErrorOr(calls, ERROR_READ_FAULT);
    if (error == ERROR_BROKEN_PIPE) return {0, {}};
    return {0, SystemError(error)};
  }
  return {count, {}};
}

void windows::CloseInputFile(int handle, const WindowsCalls& calls) { calls.close_handle(HandleOf(handle)); }

// Both are opened, as the batch and the page would open them: two names of
// one file (a short name, another case, a hard link) have one volume and one
// index.
bool windows::AreSameFile(const PageName& one, const PageName& other, const WindowsCalls& calls) {
  const FilePlace first = PlaceOf(one, calls);
  if (!first.known) return false;
  const FilePlace second = PlaceOf(other, calls);
  return second.known && first.volume == second.volume && first.index_high == second.index_high &&
         first.index_low == second.index_low;
}

InputFile OpenInputFile(const PageName& name) { return windows::OpenInputFile(name, windows::kWindowsCalls); }

Transfer ReadInputFile(int handle, char* buffer, std::size_t size) {
  return windows::ReadInputFile(handle, buffer, size, windows::kWindowsCalls);
}

void CloseInputFile(int handle) { windows::CloseInputFile(handle, windows::kWindowsCalls); }

bool AreSameFile(const PageName& one, const PageName& other) {
  return windows::AreSameFile(one, other, windows::kWindowsCalls);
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
