// Standard output through its 128-byte buffer.
#include "console/output_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "console/io_error.h"

namespace console {
namespace {

constexpr std::size_t kBufferSize = 128;

char buffer[kBufferSize];
std::size_t used = 0;
OutputDevice device = OutputDevice::kExamineAtFirstWrite;

// Standard output is examined once, at the first write.
void Examine() {
  struct stat status {};
  device = fstat(STDOUT_FILENO, &status) == 0 && S_ISCHR(status.st_mode) ? OutputDevice::kConsole
                                                                         : OutputDevice::kFileOrPipe;
}

}  // namespace

void WriteOut() {
  const char* next = buffer;
  std::size_t left = used;
  used = 0;
  while (left > 0) {
    const ssize_t written = write(STDOUT_FILENO, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      SetSystemError(written < 0 ? errno : EIO);
      return;
    }
    next += written;
    left -= static_cast<std::size_t>(written);
  }
}

void Write(std::string_view bytes) {
  if (device == OutputDevice::kExamineAtFirstWrite) Examine();
  while (!bytes.empty()) {
    const std::size_t part = std::min(bytes.size(), kBufferSize - used);
    std::memcpy(buffer + used, bytes.data(), part);
    used += part;
    bytes.remove_prefix(part);
    if (used == kBufferSize) WriteOut();
  }
}

void EndStatement() {
  if (device == OutputDevice::kConsole) WriteOut();
}

void RestartOutput(OutputDevice treated_as) {
  used = 0;
  device = treated_as;
}

}  // namespace console
