// The files a batch reads its questions from, on Linux.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/platform.h"

namespace console {

InputFile OpenInputFile(const PageName& name) {
  int fd = -1;
  do {
    fd = open(name.text.data(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {-1, errno};
  // A closed standard stream would make the file its descriptor: the file
  // moves above them, so that the stream stays closed.
  if (fd <= STDERR_FILENO) {
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    close(fd);
    if (moved < 0) return {-1, error};
    fd = moved;
  }
  return {fd, 0};
}

Transfer ReadInputFile(int handle, char* buffer, std::size_t size) {
  ssize_t count = 0;
  do {
    count = read(handle, buffer, size);
  } while (count < 0 && errno == EINTR);
  if (count < 0) return {0, {errno, false}};
  return {static_cast<std::size_t>(count), {}};
}

void CloseInputFile(int handle) { close(handle); }

bool ReaderHasGone(IoError error) { return !error.has_message && error.code == EPIPE; }

}  // namespace console
