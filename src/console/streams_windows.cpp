// The standard streams on Windows: the standard handles through ReadFile and
// WriteFile, or WriteConsoleW for UTF-8 texts on a console, the page's writes
// and standard error.
#include "console/streams_windows.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/platform_windows.h"
#include "console/utf8.h"
#include "texts/encoding.h"

namespace console {
namespace windows {
namespace {

// A standard handle, or none when the process was started without it.
HANDLE StandardHandle(const WindowsCalls& calls, DWORD which) {
  HANDLE handle = calls.get_std_handle(which);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// A write that the system accepts but that moves nothing would never end:
// the bytes did not fit, as on a full disk.
constexpr IoError kNothingWritten{io_code::kDiskFull, true};
// The same as the system's code, for the page and standard error.
constexpr IoError kNothingWrittenAsSystemError{ERROR_DISK_FULL, false};

// Standard input that cannot be obtained leaves 104, standard output 105:
// the codes of a file that is not open for input or for output.
constexpr IoError kInputNotObtained{io_code::kInputNotOpen, false};
constexpr IoError kOutputNotObtained{io_code::kOutputNotOpen, false};

// One WriteFile of at most `size` bytes to `handle`, which may be none. A
// failure is `error_of` the system's code; a write that moves nothing is
// `nothing_written`.
Transfer WriteToHandle(const WindowsCalls& calls, HANDLE handle, const char* bytes, std::size_t size,
                       IoError (*error_of)(DWORD), IoError nothing_written) {
  if (handle == nullptr) return {0, error_of(ERROR_INVALID_HANDLE)};
  DWORD count = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  if (calls.write_file(handle, bytes, wanted, &count, nullptr) == 0)
    return {0, error_of(LastErrorOr(calls, ERROR_WRITE_FAULT))};
  if (count == 0) return {0, nothing_written};
  return {count, {}};
}

// Whether `handle` is a console: a character device that has a console mode
// (the NUL device is a character device too, and has none).
bool IsConsole(const WindowsCalls& calls, HANDLE handle) {
  DWORD mode = 0;
  return calls.get_file_type(handle) == FILE_TYPE_CHAR && calls.get_console_mode(handle, &mode) != 0;
}

}  // namespace

Transfer Utf16Console::Write(const WindowsCalls& calls, HANDLE console, const char* bytes, std::size_t size) {
  std::size_t taken = 0;
  while (taken < size) {
    char utf8[kPieceSize];
    std::copy_n(held_, held_size_, utf8);
    const std::size_t part = std::min(size - taken, kPieceSize - held_size_);
    std::copy_n(bytes + taken, part, utf8 + held_size_);
    taken += part;
    const std::string_view piece(utf8, held_size_ + part);
    const std::size_t complete = CompleteUtf8Prefix(piece);
    held_size_ = piece.size() - complete;
    std::copy_n(utf8 + complete, held_size_, held_);
    if (const IoError error = WriteWide(calls, console, piece.substr(0, complete)); error.code != 0)
      return {0, error};
  }
  return {size, {}};
}

// Converts and writes whole characters; a byte that is not UTF-8 shows as
// U+FFFD.
IoError Utf16Console::WriteWide(const WindowsCalls& calls, HANDLE console, std::string_view utf8) {
  if (utf8.empty()) return {};
  wchar_t wide[kPieceSize];  // a character takes no more UTF-16 units than UTF-8 bytes
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide,
                                        static_cast<int>(kPieceSize));
  if (units == 0) return IoErrorOf(LastErrorOr(calls, ERROR_NO_UNICODE_TRANSLATION));
  for (int done = 0; done < units;) {
    DWORD written = 0;
    if (calls.write_console_w(console, wide + done, static_cast<DWORD>(units - done), &written, nullptr) ==
        0) {
      return IoErrorOf(LastErrorOr(calls, ERROR_WRITE_FAULT));
    }
    if (written == 0) return kNothingWritten;
    done += static_cast<int>(written);
  }
  return {};
}

Transfer WindowsSystem::Read(char* buffer, std::size_t size) {
  if (Input() == nullptr) return {0, kInputNotObtained};
  DWORD count = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  if (calls_.read_file(input_, buffer, wanted, &count, nullptr) == 0) {
    const DWORD error = LastErrorOr(calls_, ERROR_READ_FAULT);
    // The writer closed its end of the pipe: the end of input, no error.
    if (error == ERROR_BROKEN_PIPE) return {0, {}};
    return {0, IoErrorOf(error)};
  }
  return {count, {}};
}

Transfer WindowsSystem::Write(const char* bytes, std::size_t size) {
  if (Output() == nullptr) return {0, kOutputNotObtained};
  if (output_takes_utf16_) return utf16_console_.Write(calls_, output_, bytes, size);
  return WriteToHandle(calls_, output_, bytes, size, IoErrorOf, kNothingWritten);
}

bool WindowsSystem::OutputIsConsole() {
  return Output() != nullptr && calls_.get_file_type(output_) == FILE_TYPE_CHAR;
}

// The page's bytes go out as they are (the page is UTF-8 in both
// programs); its errors are the system's codes.
Transfer WindowsSystem::WritePage(const char* bytes, std::size_t size) {
  return WriteToHandle(calls_, page_, bytes, size, SystemError, kNothingWrittenAsSystemError);
}

// A page that is a pipe or a device cannot be cut; what it holds stays.
void WindowsSystem::CutPage(std::size_t size) {
  if (page_ == nullptr) return;
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  if (calls_.set_file_pointer_ex(page_, end, nullptr, FILE_BEGIN) != 0) calls_.set_end_of_file(page_);
}

// Standard error is obtained at each use: it is written to only to say why a
// run does not start, or that it could not write its page.
Transfer WindowsSystem::WriteError(const char* bytes, std::size_t size) {
  return WriteToHandle(calls_, StandardHandle(calls_, STD_ERROR_HANDLE), bytes, size, SystemError,
                       kNothingWrittenAsSystemError);
}

// Each handle is obtained once, at its first use.
HANDLE WindowsSystem::Input() {
  if (!input_obtained_) {
    input_ = StandardHandle(calls_, STD_INPUT_HANDLE);
    input_obtained_ = true;
  }
  return input_;
}

HANDLE WindowsSystem::Output() {
  if (!output_obtained_) {
    output_ = StandardHandle(calls_, STD_OUTPUT_HANDLE);
    output_obtained_ = true;
    // The CP932 texts go out as bytes, as they are, whatever the console.
    output_takes_utf16_ = texts::kTextsAreUtf8 && output_ != nullptr && IsConsole(calls_, output_);
  }
  return output_;
}

WindowsSystem& TheProcessSystem() {
  static WindowsSystem system;
  return system;
}

}  // namespace windows

// Nothing to prepare: a failed write is an error code, never a signal, and
// Ctrl+C and Ctrl+Break keep the system's default action.
void PrepareProcess() {}

System& ProcessSystem() { return windows::TheProcessSystem(); }

}  // namespace console
