// The least a run of the program can cost on the same input and output: it
// reads standard input in blocks of at most 128 bytes, as the program does,
// and writes the program's recorded output (the file named by
// its argument) to standard output in blocks of 128 bytes, as the program's
// full buffer does. It computes, formats and parses nothing.
//
// The recording is mapped, not read: the program writes its bytes from its
// own memory, and reads that copied the recording into a buffer first would
// add the floor a copy of every byte that the program never makes. So the
// floor's only system calls beyond the program's are the open, the size
// (fstat) and the map of the recording, its close, and the size of standard
// input.
//
// The program stops reading at the session's last answer, which ends the
// session, so when standard input is a file the floor stops once it has
// read all of it, without the read of no bytes that would find its end;
// any other input it reads to its end.
//
//   floor RECORDED_OUTPUT < session > output
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace {

constexpr std::size_t kBlockSize = 128;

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

bool ReadInput() {
  struct stat input {};
  if (fstat(STDIN_FILENO, &input) != 0) return false;
  const bool sized = S_ISREG(input.st_mode);
  off_t left = input.st_size;
  char block[kBlockSize];
  while (!sized || left > 0) {
    const ssize_t count = read(STDIN_FILENO, block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
    left -= count;
  }
  return true;
}

bool WriteRecordedOutput(const char* recording, std::size_t size) {
  for (std::size_t at = 0; at < size; at += kBlockSize) {
    const std::size_t part = size - at < kBlockSize ? size - at : kBlockSize;
    if (!WriteAll(recording + at, part)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: floor RECORDED_OUTPUT < input > output\n", stderr);
    return 2;
  }
  const int file = open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0) {
    std::perror(argv[1]);
    return 2;
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  // A recording of no bytes cannot be mapped, and needs no mapping.
  const char* recording = "";
  if (size > 0) {
    void* const mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (mapped == MAP_FAILED) {
      std::perror(argv[1]);
      return 2;
    }
    recording = static_cast<const char*>(mapped);
  }
  close(file);
  if (!ReadInput() || !WriteRecordedOutput(recording, size)) {
    std::perror("floor");
    return 1;
  }
  return 0;
}
