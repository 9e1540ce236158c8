// The program's operating system on Windows: the standard handles through
// ReadFile and WriteFile, the module's file name, the image base and
// ExitProcess.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>

#include "console/platform.h"

namespace console {
namespace {

// The program's I/O error for a failed call: the system's error code, which
// means what the report's message says for 2, 3, 4 and 5 only. 100, 101 and
// 106 are the program's own codes; a system error with one of those numbers
// (100 is ERROR_TOO_MANY_SEMAPHORES) is reported as its number.
IoError IoErrorOf(DWORD error) {
  return {static_cast<int>(error), error >= ERROR_FILE_NOT_FOUND && error <= ERROR_ACCESS_DENIED};
}

// GetLastError after a failed call; a failure the system gives no code for
// stands as `fallback`, so that it is never taken for a success.
DWORD LastErrorOr(DWORD fallback) {
  const DWORD error = GetLastError();
  return error != ERROR_SUCCESS ? error : fallback;
}

// A standard handle, or none when the process was started without it.
HANDLE StandardHandle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

class WindowsSystem final : public System {
 public:
  Transfer Read(char* buffer, std::size_t size) override {
    if (Input() == nullptr) return {0, kInputNotObtained};
    DWORD count = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
    if (ReadFile(input_, buffer, wanted, &count, nullptr) == 0) {
      const DWORD error = LastErrorOr(ERROR_READ_FAULT);
      // The writer closed its end of the pipe: the end of input, no error.
      if (error == ERROR_BROKEN_PIPE) return {0, {}};
      return {0, IoErrorOf(error)};
    }
    return {count, {}};
  }

  Transfer Write(const char* bytes, std::size_t size) override {
    if (Output() == nullptr) return {0, kOutputNotObtained};
    DWORD count = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
    if (WriteFile(output_, bytes, wanted, &count, nullptr) == 0) {
      return {0, IoErrorOf(LastErrorOr(ERROR_WRITE_FAULT))};
    }
    // A write that moves nothing would never end: the bytes did not fit.
    if (count == 0) return {0, kNothingWritten};
    return {count, {}};
  }

  bool OutputIsConsole() override { return Output() != nullptr && GetFileType(output_) == FILE_TYPE_CHAR; }

 private:
  // Standard input that cannot be obtained leaves 104, standard output 105:
  // the codes of a file that is not open for input or for output.
  static constexpr IoError kInputNotObtained{io_code::kInputNotOpen, false};
  static constexpr IoError kOutputNotObtained{io_code::kOutputNotOpen, false};
  static constexpr IoError kNothingWritten{io_code::kDiskFull, true};

  // Each handle is obtained once, at its first use.
  HANDLE Input() {
    if (!input_obtained_) {
      input_ = StandardHandle(STD_INPUT_HANDLE);
      input_obtained_ = true;
    }
    return input_;
  }
  HANDLE Output() {
    if (!output_obtained_) {
      output_ = StandardHandle(STD_OUTPUT_HANDLE);
      output_obtained_ = true;
    }
    return output_;
  }

  HANDLE input_ = nullptr;
  HANDLE output_ = nullptr;
  bool input_obtained_ = false;
  bool output_obtained_ = false;
};

}  // namespace

// Nothing to prepare: a failed write is an error code, never a signal, and
// Ctrl+C and Ctrl+Break keep the system's default action.
void PrepareProcess() {}

System& ProcessSystem() {
  static WindowsSystem system;
  return system;
}

std::string_view ProgramFileName(std::span<char> buffer) {
  const DWORD capacity = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), MAXDWORD));
  const DWORD size = GetModuleFileNameA(nullptr, buffer.data(), capacity);
  // A size of the whole buffer is a path cut short, whose last part may not
  // be the file's name.
  if (size == 0 || size >= capacity) return "?";
  std::string_view name(buffer.data(), size);
  name.remove_prefix(name.find_last_of("\\/") + 1);  // npos + 1 is 0: no folder, the whole name
  return name;
}

std::uintptr_t ImageStart() { return reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr)); }

void ExitProcess(int status) { ::ExitProcess(static_cast<UINT>(status)); }

}  // namespace console
