/*
 * Wraps the system calls the tests need, so that a failed setup call throws through Check, while
 * cleanup in Close and the folder's destructor raises no error.
 */
#include "support/descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::to_string(errno));
}

void Descriptor::Close() {
  // The -1 makes a second Close, such as the destructor's after an explicit one, do nothing.
  if (fd_ >= 0) close(fd_), fd_ = -1;
}

Pipe::Pipe() {
  int ends[2];
  Check(pipe2(ends, O_CLOEXEC) == 0, "pipe");
  read_end.Reset(ends[0]);
  write_end.Reset(ends[1]);
}

ScratchFolder::ScratchFolder() {
  // mkdtemp writes the chosen name over the X's in place, so path_ is taken from pattern only
  // afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "triangle-test-XXXXXX").string();
  Check(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream contents;
  // A file that cannot be opened yields an empty string, not an exception.
  contents << file.rdbuf();
  return contents.str();
}

}  // namespace testing_support
