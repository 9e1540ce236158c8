// What the Wine tests share: a path as the Windows programs name it, the
// Linux programs of the same build, whose bytes the Windows programs' are
// held to, and a text with a part replaced, as where the two name a file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/encoding.h"

#if !defined(TRIANGLE_LINUX_CP932) || !defined(TRIANGLE_LINUX_UTF8)
#error "The build defines TRIANGLE_LINUX_CP932 and TRIANGLE_LINUX_UTF8, the Linux programs"
#endif

namespace testing_support {

/// The path under Wine's drive Z:, which a new Wine prefix maps to the root
/// of the file system.
inline std::string WindowsPath(const std::filesystem::path& path) {
  std::string windows = "Z:" + path.string();
  std::replace(windows.begin(), windows.end(), '/', '\\');
  return windows;
}

/// The Linux program of `build`'s encoding.
inline std::string LinuxProgram(Build build) {
  return build == Build::kCp932 ? TRIANGLE_LINUX_CP932 : TRIANGLE_LINUX_UTF8;
}

/// `text` with each `from` replaced by `to`.
inline std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

/// The launcher the windows test preset names (Wine), or nothing outside it.
inline const char* Launcher() {
  const char* const launcher = std::getenv("TRIANGLE_LAUNCHER");
  return launcher == nullptr || *launcher == '\0' ? nullptr : launcher;
}

/// A test of the Windows programs of each encoding, which runs only where
/// the windows test preset names Wine and the programs.
class WindowsProgramTest : public ::testing::TestWithParam<Build> {
 protected:
  void SetUp() override {
    if (Launcher() == nullptr) {
      GTEST_SKIP() << "runs only in the windows test preset, which names Wine and the Windows programs";
    }
  }
};

}  // namespace testing_support
