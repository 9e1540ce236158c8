// What the Wine tests share: a path as the Windows programs name it, and the
// Linux programs of the same build, whose bytes the Windows programs' are
// held to.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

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

}  // namespace testing_support
