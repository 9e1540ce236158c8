// The least a run of the program can cost on the same input and output: it
// reads standard input to its end in blocks of at most 128 bytes, as the
// program does, and writes the program's recorded output (the file named by
// its argument) to standard output in blocks of 128 bytes, as the program's
// full buffer does. It computes, formats and parses nothing.
//
//   floor RECORDED_OUTPUT < session > output
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace {

constexpr std::size_t kBlockSize = 128;
// The recorded output is taken from its file in large pieces, so that the
// floor's own extra system calls stay a small fraction of the writes.
constexpr std::size_t kChunkSize = 1 << 16;

bool WriteAll(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool ReadInputToEnd() {
  char block[kBlockSize];
  while (true) {
    const ssize_t count = read(STDIN_FILENO, block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
  }
}

bool WriteRecordedOutput(int file) {
  static char chunk[kChunkSize];
  while (true) {
    const ssize_t count = read(file, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
    const auto size = static_cast<std::size_t>(count);
    for (std::size_t at = 0; at < size; at += kBlockSize) {
      const std::size_t part = size - at < kBlockSize ? size - at : kBlockSize;
      if (!WriteAll(chunk + at, part)) return false;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: floor RECORDED_OUTPUT < input > output\n", stderr);
    return 2;
  }
  const int file = open(argv[1], O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    std::perror(argv[1]);
    return 2;
  }
  if (!ReadInputToEnd() || !WriteRecordedOutput(file)) {
    std::perror("floor");
    return 1;
  }
  close(file);
  return 0;
}
