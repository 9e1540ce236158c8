// A folder of a test's own for files it makes, removed with everything in it.
#pragma once

#include <filesystem>

namespace testing_support {

class ScratchFolder {
 public:
  /// Makes a new, empty folder under the system's temporary folder.
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
