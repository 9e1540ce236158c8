// Running the program's code inside a fuzz target.
#include "in_process_run.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

// A failed system call of the harness itself: nothing the program did.
void Check(bool ok, const char* call) {
  if (ok) return;
  std::perror(call);
  std::abort();
}

int MemoryFile(const char* name) {
  const int fd = memfd_create(name, MFD_CLOEXEC);
  Check(fd >= 0, "memfd_create");
  return fd;
}

// Truncating leaves the offset alone: after a run that wrote 300 bytes, the next write would land
// at 300 behind a gap of zeros, hence the seek.
void Empty(int fd) {
  Check(ftruncate(fd, 0) == 0, "ftruncate");
  Check(lseek(fd, 0, SEEK_SET) == 0, "lseek");
}

// The two descriptors then share one file offset, which the seeks in Begin rely on.
void Redirect(int from, int to) { Check(dup2(from, to) == to, "dup2"); }

}  // namespace

void Fail(const char* what) {
  std::fprintf(stderr, "\n==== %s\n", what);
  std::abort();
}

StandardStreams::StandardStreams()
    : input_(MemoryFile("standard input")),
      output_(MemoryFile("standard output")),
      saved_input_(dup(STDIN_FILENO)),
      saved_output_(dup(STDOUT_FILENO)) {
  Check(saved_input_ >= 0 && saved_output_ >= 0, "dup");
}

void StandardStreams::Begin(std::span<const std::uint8_t> input) const {
  Empty(input_);
  std::size_t written = 0;
  while (written < input.size()) {
    const ssize_t count = write(input_, input.data() + written, input.size() - written);
    Check(count > 0, "write");
    written += static_cast<std::size_t>(count);
  }
  // The writes left the shared offset at the end, where the run's first read would find no input.
  Check(lseek(input_, 0, SEEK_SET) == 0, "lseek");
  Empty(output_);
  Redirect(input_, STDIN_FILENO);
  Redirect(output_, STDOUT_FILENO);
}

std::string StandardStreams::End() const {
  Redirect(saved_input_, STDIN_FILENO);
  Redirect(saved_output_, STDOUT_FILENO);
  struct stat status {};
  Check(fstat(output_, &status) == 0, "fstat");
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t read_so_far = 0;
  while (read_so_far < bytes.size()) {
    // Reads by position, since the run's own writes left the offset at the end; a run that wrote
    // nothing skips the loop.
    const ssize_t count = pread(output_, bytes.data() + read_so_far, bytes.size() - read_so_far,
                                static_cast<off_t>(read_so_far));
    Check(count > 0, "pread");
    read_so_far += static_cast<std::size_t>(count);
  }
  return bytes;
}

ArithmeticState::ArithmeticState() {
  asm volatile("fnstcw %0" : "=m"(control_word_));
  // With no new action given, this only reads the current one.
  Check(sigaction(SIGFPE, nullptr, &fault_action_) == 0, "sigaction");
}

void ArithmeticState::Restore() const {
  // Exception flags are cleared first: loading a word that unmasks one still set would raise the
  // fault at the next waiting x87 instruction.
  asm volatile("fnclex\n\tfldcw %0" : : "m"(control_word_));
  Check(sigaction(SIGFPE, &fault_action_, nullptr) == 0, "sigaction");
}

}  // namespace fuzz
