// The standard streams on Windows: the standard handles through ReadFile and
// WriteFile, or WriteConsoleW for UTF-8 texts on a console, the page's writes
// and standard error, each on a table of calls.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/platform_windows.h"

namespace console::windows {

/// UTF-8 texts written to a console as UTF-16 with WriteConsoleW, so that the
/// console shows them whatever its code page. The output comes in 128-byte
/// blocks, which may end inside a character: its first bytes are held back
/// until the next block brings the rest.
class Utf16Console {
 public:
  /// Takes all of `bytes` or fails.
  Transfer Write(const WindowsCalls& calls, HANDLE console, const char* bytes, std::size_t size);

 private:
  static constexpr std::size_t kPieceSize = 256;

  static IoError WriteWide(const WindowsCalls& calls, HANDLE console, std::string_view utf8);

  char held_[3] = {};  // the first bytes of a character cut by the end of a block
  std::size_t held_size_ = 0;
};

class WindowsSystem final : public System {
 public:
  constexpr explicit WindowsSystem(const WindowsCalls& calls = kWindowsCalls) : calls_(calls) {}

  Transfer Read(char* buffer, std::size_t size) override;
  Transfer Write(const char* bytes, std::size_t size) override;
  bool OutputIsConsole() override;
  Transfer WritePage(const char* bytes, std::size_t size) override;
  void CutPage(std::size_t size) override;
  Transfer WriteError(const char* bytes, std::size_t size) override;

  [[nodiscard]] const WindowsCalls& Calls() const { return calls_; }

  /// Makes the open file `page` the drawing's page.
  void AttachPage(HANDLE page) { page_ = page; }

 private:
  HANDLE Input();
  HANDLE Output();

  const WindowsCalls& calls_;
  HANDLE input_ = nullptr;
  HANDLE output_ = nullptr;
  HANDLE page_ = nullptr;
  bool input_obtained_ = false;
  bool output_obtained_ = false;
  bool output_takes_utf16_ = false;
  Utf16Console utf16_console_;
};

/// The process's own system, on the real calls.
WindowsSystem& TheProcessSystem();

/// Creates or empties the page `name` names and makes it `system`'s page.
PageOpening OpenPage(const PageName& name, WindowsSystem& system);

}  // namespace console::windows
