// Starts a built program on standard streams that the test chooses (a pipe,
// a terminal) and follows it while it runs: whether it sits waiting for input,
// how much it has read, how it ended. Every wait is bounded by a deadline, so a
// program that hangs fails the test instead of stopping the test run.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// The time a test allows itself in all; a wait that runs past it gives up.
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds allowed = std::chrono::seconds(20));
  [[nodiscard]] bool Passed() const;

 private:
  std::chrono::steady_clock::time_point end_;
};

/// The descriptors a child gets as its standard input, output and error; -1
/// leaves that standard descriptor closed.
struct ChildStreams {
  int input = -1;
  int output = -1;
  int error = -1;
};

/// Runs in the child just before it starts the program: limits, a signal
/// mask, anything the program should inherit.
using ChildPreparation = void (*)();

class ChildProcess {
 public:
  /// Starts `argv` (argv[0] is the program's path) on `streams`. The caller
  /// keeps its own descriptors. When the input is a terminal the child leads a
  /// session of its own with that terminal as its controlling terminal, as a
  /// program started from a shell on that terminal would.
  ChildProcess(const std::vector<std::string>& argv, ChildStreams streams,
               ChildPreparation prepare = nullptr);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  /// Kills the child if it still runs.
  ~ChildProcess();

  [[nodiscard]] pid_t Pid() const { return pid_; }

  /// The bytes the child has taken from its read(2) calls so far (the
  /// system's count for the process, which includes what the loader read).
  [[nodiscard]] std::uint64_t BytesRead() const;

  /// Waits until the child sleeps in read(2) on its standard input, having
  /// taken at least `bytes_read` bytes from its reads in all (BytesRead() before
  /// an answer plus the answer's size: so the read it waits in is a new one,
  /// not the one the answer is for). False when the child ends or the deadline
  /// passes first.
  bool WaitUntilReadingInput(const Deadline& deadline, std::uint64_t bytes_read = 0);

  /// The child's open descriptors, each with what it names (the links in
  /// /proc/<pid>/fd).
  [[nodiscard]] std::map<int, std::string> OpenDescriptors() const;

  /// Waits for the child to end: its wait status, or nothing when the deadline
  /// passed first.
  std::optional<int> WaitForExit(const Deadline& deadline);

 private:
  bool Reap(int options);

  pid_t pid_ = -1;
  std::optional<int> status_;
};

/// Gives `fd` the close-on-exec and, if asked, the non-blocking flag.
void SetDescriptorFlags(int fd, bool non_blocking);

/// Reads what a non-blocking descriptor holds now, without waiting for more.
std::string ReadAvailable(int fd);

/// Reads a non-blocking descriptor until end of file, or what arrived before
/// the deadline.
std::string ReadToEnd(int fd, const Deadline& deadline);

}  // namespace testing_support
