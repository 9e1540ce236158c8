// The files a batch reads its questions from, on Linux.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/platform.h"
#include "console/posix_system.h"

namespace console {

// Never in a standard stream's place: a closed standard stream stays closed.
InputFile OpenInputFile(const PageName& name) {
  const int fd = OpenAboveStandardStreams(name.text.data(), O_RDONLY | O_NOCTTY, 0);
  if (fd < 0) return {-1, -fd};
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
