// The least a run of the batch can cost on the same questions: it reads
// standard input in blocks of 64 KiB and, for each line it has read, writes as
// many bytes as the batch wrote for that line, from a recording of the batch's
// output (one line a question), in blocks of 64 KiB. It solves, parses and
// formats nothing: it only counts line ends, in the input and in the
// recording, so that its output goes out as the input comes in.
//
// The recording is mapped, not read: the batch writes its bytes from its own
// memory, and a read of the recording into a buffer would add a copy of every
// byte that the batch never makes. Its pages count in the floor's resident
// set once written.
//
//   batch_floor RECORDING < questions > output
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kBlockSize = 64 * 1024 };

static int WriteAll(const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return 0;
    bytes += written;
    size -= (size_t)written;
  }
  return 1;
}

static size_t CountLineEnds(const char* bytes, size_t size) {
  size_t count = 0;
  const char* end = bytes + size;
  while ((bytes = memchr(bytes, '\n', (size_t)(end - bytes))) != NULL) {
    ++count;
    ++bytes;
  }
  return count;
}

// Where the `lines` lines of the recording that follow `at` end (or its end).
static const char* SkipLines(const char* at, const char* end, size_t lines) {
  for (; lines > 0 && at < end; --lines) {
    const char* line_end = memchr(at, '\n', (size_t)(end - at));
    at = line_end != NULL ? line_end + 1 : end;
  }
  return at;
}

// Writes the recording in whole blocks up to `due`, or all of it up to `due`
// when `all`; returns where the written part ends, NULL when a write failed.
static const char* WriteBlocks(const char* written, const char* due, int all) {
  while (due - written >= kBlockSize || (all && written < due)) {
    const size_t part = due - written < kBlockSize ? (size_t)(due - written) : kBlockSize;
    if (!WriteAll(written, part)) return NULL;
    written += part;
  }
  return written;
}

static int Replay(const char* recording, size_t size) {
  static char block[kBlockSize];
  const char* const end = recording + size;
  const char* written = recording;
  const char* due = recording;
  char last = '\n';
  while (1) {
    const ssize_t count = read(STDIN_FILENO, block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return 0;
    if (count == 0) break;
    due = SkipLines(due, end, CountLineEnds(block, (size_t)count));
    last = block[count - 1];
    if ((written = WriteBlocks(written, due, 0)) == NULL) return 0;
  }
  // A last line without its line end is a question too.
  if (last != '\n') due = SkipLines(due, end, 1);
  return WriteBlocks(written, due, 1) != NULL;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: batch_floor RECORDING < questions > output\n", stderr);
    return 2;
  }
  const int file = open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (file < 0 || fstat(file, &status) != 0) {
    perror(argv[1]);
    return 2;
  }
  const size_t size = (size_t)status.st_size;
  // A recording of no bytes cannot be mapped, and needs no mapping.
  const char* recording = "";
  if (size > 0) {
    void* const mapped = mmap(NULL, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (mapped == MAP_FAILED) {
      perror(argv[1]);
      return 2;
    }
    recording = mapped;
  }
  close(file);
  if (!Replay(recording, size)) {
    perror("batch_floor");
    return 1;
  }
  return 0;
}
