// The program's operating system on Windows: the standard handles through
// ReadFile and WriteFile (or WriteConsoleW, for UTF-8 texts on a console), the
// page file, the system's words for an error, the module's file name, the
// image base and ExitProcess.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/encoding.h"
#include "console/platform.h"
#include "console/utf8.h"

// The C run-time's maker of main's arguments in their wide form, which
// msvcrt.dll exports and no header declares, and the program's own settings
// for it: whether the command line is globbed (`_dowildcard`, which the
// start-up gives the narrow argv too) and the heap's new mode, which the call
// sets (`_newmode`, the program's own, so that it stays as it is).
extern "C" {
struct MainArgumentsStart {
  int new_mode;
};
extern int _dowildcard;  // NOLINT(readability-identifier-naming): the start-up's name
extern int _newmode;     // NOLINT(readability-identifier-naming): the start-up's name
// NOLINTNEXTLINE(readability-identifier-naming): msvcrt.dll's name
int __cdecl __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int glob,
                           MainArgumentsStart* start);
}

namespace console {
namespace {

// The program's I/O error for a failed call: the system's error code, which
// means what the report's message says for 2, 3, 4 and 5 only. 101 and 106
// are the program's own codes; a system error with one of those numbers
// is reported as its number.
IoError IoErrorOf(DWORD error) {
  return {static_cast<int>(error), error >= ERROR_FILE_NOT_FOUND && error <= ERROR_ACCESS_DENIED};
}

// GetLastError after a failed call; a failure the system gives no code for
// stands as `fallback`, so that it is never taken for a success.
DWORD LastErrorOr(DWORD fallback) {
  const DWORD error = GetLastError();
  return error != ERROR_SUCCESS ? error : fallback;
}

// The system's own error code, as the page and standard error report it.
IoError SystemError(DWORD error) { return {static_cast<int>(error), false}; }

// A standard handle, or none when the process was started without it.
HANDLE StandardHandle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// A write that the system accepts but that moves nothing would never end:
// the bytes did not fit, as on a full disk.
constexpr IoError kNothingWritten{io_code::kDiskFull, true};
// The same as the system's code, for the page and standard error.
constexpr IoError kNothingWrittenAsSystemError{ERROR_DISK_FULL, false};

// One WriteFile of at most `size` bytes to `handle`, which may be none. A
// failure is `error_of` the system's code; a write that moves nothing is
// `nothing_written`.
Transfer WriteToHandle(HANDLE handle, const char* bytes, std::size_t size, IoError (*error_of)(DWORD),
                       IoError nothing_written) {
  if (handle == nullptr) return {0, error_of(ERROR_INVALID_HANDLE)};
  DWORD count = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  if (WriteFile(handle, bytes, wanted, &count, nullptr) == 0)
    return {0, error_of(LastErrorOr(ERROR_WRITE_FAULT))};
  if (count == 0) return {0, nothing_written};
  return {count, {}};
}

// One write to standard error, obtained at each use: it is written to only
// to say why a run does not start, or that it could not write its page.
Transfer WriteSomeToStandardError(const char* bytes, std::size_t size) {
  return WriteToHandle(StandardHandle(STD_ERROR_HANDLE), bytes, size, SystemError,
                       kNothingWrittenAsSystemError);
}

// Whether `handle` is a console: a character device that has a console mode
// (the NUL device is a character device too, and has none).
bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode) != 0;
}

// UTF-8 texts written to a console as UTF-16 with WriteConsoleW, so that the
// console shows them whatever its code page. The output comes in 128-byte
// blocks, which may end inside a character: its first bytes are held back
// until the next block brings the rest.
class Utf16Console {
 public:
  /// Takes all of `bytes` or fails.
  Transfer Write(HANDLE console, const char* bytes, std::size_t size) {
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
      if (const IoError error = WriteWide(console, piece.substr(0, complete)); error.code != 0)
        return {0, error};
    }
    return {size, {}};
  }

 private:
  static constexpr std::size_t kPieceSize = 256;

  // Converts and writes whole characters; a byte that is not UTF-8 shows as
  // U+FFFD.
  static IoError WriteWide(HANDLE console, std::string_view utf8) {
    if (utf8.empty()) return {};
    wchar_t wide[kPieceSize];  // a character takes no more UTF-16 units than UTF-8 bytes
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide,
                                          static_cast<int>(kPieceSize));
    if (units == 0) return IoErrorOf(LastErrorOr(ERROR_NO_UNICODE_TRANSLATION));
    for (int done = 0; done < units;) {
      DWORD written = 0;
      if (WriteConsoleW(console, wide + done, static_cast<DWORD>(units - done), &written, nullptr) == 0) {
        return IoErrorOf(LastErrorOr(ERROR_WRITE_FAULT));
      }
      if (written == 0) return kNothingWritten;
      done += static_cast<int>(written);
    }
    return {};
  }

  char held_[3] = {};  // the first bytes of a character cut by the end of a block
  std::size_t held_size_ = 0;
};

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
    if (output_takes_utf16_) return utf16_console_.Write(output_, bytes, size);
    return WriteToHandle(output_, bytes, size, IoErrorOf, kNothingWritten);
  }

  bool OutputIsConsole() override { return Output() != nullptr && GetFileType(output_) == FILE_TYPE_CHAR; }

  // The page's bytes go out as they are (the page is UTF-8 in both
  // programs); its errors are the system's codes.
  Transfer WritePage(const char* bytes, std::size_t size) override {
    return WriteToHandle(page_, bytes, size, SystemError, kNothingWrittenAsSystemError);
  }

  // A page that is a pipe or a device cannot be cut; what it holds stays.
  void CutPage(std::size_t size) override {
    if (page_ == nullptr) return;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    if (SetFilePointerEx(page_, end, nullptr, FILE_BEGIN) != 0) SetEndOfFile(page_);
  }

  Transfer WriteError(const char* bytes, std::size_t size) override {
    return WriteSomeToStandardError(bytes, size);
  }

  /// Makes the open file `page` the drawing's page.
  void AttachPage(HANDLE page) { page_ = page; }

 private:
  // Standard input that cannot be obtained leaves 104, standard output 105:
  // the codes of a file that is not open for input or for output.
  static constexpr IoError kInputNotObtained{io_code::kInputNotOpen, false};
  static constexpr IoError kOutputNotObtained{io_code::kOutputNotOpen, false};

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
      // The CP932 texts go out as bytes, as they are, whatever the console.
      output_takes_utf16_ = texts::kTextsAreUtf8 && output_ != nullptr && IsConsole(output_);
    }
    return output_;
  }

  HANDLE input_ = nullptr;
  HANDLE output_ = nullptr;
  HANDLE page_ = nullptr;
  bool input_obtained_ = false;
  bool output_obtained_ = false;
  bool output_takes_utf16_ = false;
  Utf16Console utf16_console_;
};

WindowsSystem& TheProcessSystem() {
  static WindowsSystem system;
  return system;
}

// Argument `index` of the command line as wide characters, or none.
//
// The page's name is taken from the wide command line, so that a name in
// characters outside the ANSI code page (a Japanese folder on a Western
// system) is the name as typed, where main's argv holds '?' for them. The
// C run-time's __wgetmainargs splits it: main's argv came from the same
// run-time's __getmainargs with the same settings, so the two agree on
// where every argument starts and ends whatever the quotes, backslashes and
// globbing; a split of GetCommandLineW of the program's own could differ
// from that run-time's (its rules changed over the versions), and
// CommandLineToArgvW would add shell32.dll. msvcrt.dll before Vista returns
// nothing from the call, so the outcome is judged by the arguments it left.
const wchar_t* WideArgument(int index) {
  int count = 0;
  wchar_t** arguments = nullptr;
  wchar_t** environment = nullptr;
  MainArgumentsStart start{_newmode};
  __wgetmainargs(&count, &arguments, &environment, _dowildcard, &start);
  if (arguments == nullptr || index < 0 || index >= count) return nullptr;
  return arguments[index];
}

// Appends to a buffer, as much as fits.
class TextBuilder {
 public:
  explicit TextBuilder(std::span<char> buffer) : buffer_(buffer) {}

  /// Appends `bytes` whole, or nothing when they do not fit.
  bool Add(std::string_view bytes) {
    if (bytes.size() > buffer_.size() - size_) return false;
    std::copy(bytes.begin(), bytes.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += bytes.size();
    return true;
  }

  [[nodiscard]] std::string_view Text() const { return {buffer_.data(), size_}; }

 private:
  std::span<char> buffer_;
  std::size_t size_ = 0;
};

// The system's message for `error` in UTF-16, in English where the system
// has it, else in its own language; 0 units when it has none.
std::size_t SystemMessage(DWORD error, std::span<wchar_t> words) {
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  const DWORD capacity = static_cast<DWORD>(std::min<std::size_t>(words.size(), MAXDWORD));
  for (const DWORD language : {static_cast<DWORD>(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)), DWORD{0}}) {
    const DWORD units = FormatMessageW(kFlags, nullptr, error, language, words.data(), capacity, nullptr);
    if (units != 0) return units;
  }
  return 0;
}

// Whether a wide character at a message's end is left out: a line break, a
// blank, a full stop (English or Japanese).
bool EndsAMessage(wchar_t c) { return c == L'\r' || c == L'\n' || c == L' ' || c == L'.' || c == L'\u3002'; }

// Appends the character of one or two UTF-16 units in the program's
// encoding, or '?' when the encoding has no such character; false when it
// does not fit.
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

// The UTF-16 units of the character at `at` in `units`: two for a surrogate
// pair, else one (a lone surrogate is a character of its own).
int CharacterUnits(std::wstring_view units, std::size_t at) {
  return IS_HIGH_SURROGATE(units[at]) && at + 1 < units.size() && IS_LOW_SURROGATE(units[at + 1]) ? 2 : 1;
}

}  // namespace

// Nothing to prepare: a failed write is an error code, never a signal, and
// Ctrl+C and Ctrl+Break keep the system's default action.
void PrepareProcess() {}

System& ProcessSystem() { return TheProcessSystem(); }

bool WriteToStandardError(std::string_view text) {
  while (!text.empty()) {
    const Transfer written = WriteSomeToStandardError(text.data(), text.size());
    if (written.error.code != 0) return false;
    text.remove_prefix(written.count);
  }
  return true;
}

// The name from the wide command line, from the same offset: what precedes
// it ("--draw=") is ASCII, one character a byte. The file is not inherited by
// a child process, and others may read it while the program writes.
PageOpening OpenPage(const PageName& name) {
  const wchar_t* path = WideArgument(name.argument);
  if (path == nullptr) return {ERROR_BAD_ARGUMENTS};
  for (std::size_t at = 0; at < name.offset; ++at, ++path) {
    if (*path == L'\0') return {ERROR_BAD_ARGUMENTS};
  }
  HANDLE page = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (page == INVALID_HANDLE_VALUE) return {static_cast<int>(LastErrorOr(ERROR_OPEN_FAILED))};
  TheProcessSystem().AttachPage(page);
  return {};
}

// One line's words: the message's line breaks become blanks, and its last
// line break and full stop go. The UTF-8 program writes them in UTF-8, the
// CP932 program in CP932, with '?' for a character that CP932 lacks; no
// control character is written. A code the system has no words for is
// "error <code>".
std::string_view SystemErrorText(int code, std::span<char> buffer) {
  const auto error = static_cast<DWORD>(code);
  wchar_t words[1024];
  std::size_t size = SystemMessage(error, words);
  while (size > 0 && EndsAMessage(words[size - 1])) --size;
  TextBuilder text(buffer);
  for (std::size_t at = 0; at < size;) {
    const wchar_t c = words[at];
    const int units = CharacterUnits({words, size}, at);
    const bool fits = c < L' '                 ? text.Add(" ")
                      : c >= 0x7F && c <= 0x9F ? text.Add("?")
                                               : AddCharacter(text, words + at, units);
    if (!fits) break;
    at += static_cast<std::size_t>(units);
  }
  if (!text.Text().empty()) return text.Text();

  char digits[10];
  std::size_t count = 0;
  for (DWORD rest = error; count == 0 || rest != 0; rest /= 10)
    digits[count++] = static_cast<char>('0' + rest % 10);
  std::reverse(digits, digits + count);
  TextBuilder fallback(buffer);
  fallback.Add("error ");
  fallback.Add({digits, count});
  return fallback.Text();
}

// The name is taken in UTF-16 and its folders cut off there, so that a
// program copied to a name in any characters (三角形.exe on a Western system)
// is named as it is, where the ANSI code page would give '?' for them, and so
// that no byte inside a character is taken for a folder's end (the second
// byte of a CP932 character may be that of a backslash). It is written in the
// program's encoding, with '?' for each character that CP932 lacks; a name
// that does not fit `buffer` whole is "?".
std::string_view ProgramFileName(std::span<char> buffer) {
  // Room for the longest path the system has, 32767 units, and its end.
  static wchar_t path[32768];
  const DWORD size = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  // A size of the whole buffer is a path cut short, whose last part may not
  // be the file's name.
  if (size == 0 || size >= std::size(path)) return "?";
  std::wstring_view name(path, size);
  name.remove_prefix(name.find_last_of(L"\\/") + 1);  // npos + 1 is 0: no folder, the whole name
  TextBuilder text(buffer);
  for (std::size_t at = 0; at < name.size();) {
    const int units = CharacterUnits(name, at);
    if (!AddCharacter(text, name.data() + at, units)) return "?";
    at += static_cast<std::size_t>(units);
  }
  return text.Text();
}

std::uintptr_t ImageStart() { return reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr)); }

void ExitProcess(int status) { ::ExitProcess(static_cast<UINT>(status)); }

}  // namespace console
