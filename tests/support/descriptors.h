// What the tests hold of the system: a failed call that stops the test, a
// descriptor and a pipe that close when they go, and a scratch folder that
// is removed with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

/// Throws, naming `what` and errno, when a call the test needs has failed.
void Check(bool ok, const char* what);

/// A descriptor of the test's, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  [[nodiscard]] int Get() const { return fd_; }
  void Close();
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }

 private:
  int fd_;
};

/// Both ends of a new pipe, close-on-exec, closed when it goes.
struct Pipe {
  Pipe();
  Descriptor read_end;
  Descriptor write_end;
};

/// A new folder under the system's temporary folder, removed with everything
/// in it when it goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The bytes of a file.
std::string Contents(const std::filesystem::path& path);

}  // namespace testing_support
