// The child is followed through /proc while it runs.
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/descriptors.h"

namespace testing_support {
namespace {

// How often the child's state is looked at while waiting for it.
constexpr std::chrono::microseconds kPollInterval{500};

std::string ProcFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  std::stringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

// What /proc/<pid>/syscall tells about a read on standard input.
enum class ReadState { kReadingInput, kElsewhere, kUnknown };

// The file gives the number of the system call the process sleeps in and its
// arguments ("0 0x0 ..." is read(0, ...)), or "running" when the process is
// not asleep in one; it is only filled in for a sleeping process, so a read on
// standard input shown there is one that waits.
ReadState SyscallReadState(pid_t pid) {
  const std::string text = ProcFile(pid, "syscall");
  if (text.empty()) return ReadState::kUnknown;
  return text.rfind("0 0x0 ", 0) == 0 ? ReadState::kReadingInput : ReadState::kElsewhere;
}

// Without that file: the process is asleep ('S' in /proc/<pid>/stat). The
// programs under test sleep only in a read of their standard input, as long as
// the reader keeps their output from filling up.
bool Sleeping(pid_t pid) {
  const std::string text = ProcFile(pid, "stat");
  const std::size_t name_end = text.rfind(')');
  return name_end != std::string::npos && text.size() > name_end + 2 && text[name_end + 2] == 'S';
}

std::optional<std::uint64_t> ReadCharacters(pid_t pid) {
  std::istringstream io(ProcFile(pid, "io"));
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return std::nullopt;
}

}  // namespace

Deadline::Deadline(std::chrono::milliseconds allowed) : end_(std::chrono::steady_clock::now() + allowed) {}

bool Deadline::Passed() const { return std::chrono::steady_clock::now() >= end_; }

ChildProcess::ChildProcess(const std::vector<std::string>& argv, ChildStreams streams,
                           ChildPreparation prepare) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const bool terminal = streams.input >= 0 && isatty(streams.input) == 1;

  pid_ = fork();
  Check(pid_ >= 0, "fork");
  if (pid_ == 0) {
    signal(SIGPIPE, SIG_DFL);
    // The three descriptors may coincide or already sit at their places, so
    // they are first moved above the standard ones.
    const int wanted[3] = {streams.input, streams.output, streams.error};
    int moved[3] = {-1, -1, -1};
    for (int i = 0; i < 3; ++i) {
      if (wanted[i] >= 0 && (moved[i] = fcntl(wanted[i], F_DUPFD, 3)) < 0) _exit(126);
    }
    if (terminal && (setsid() < 0 || ioctl(moved[0], TIOCSCTTY, 0) < 0)) _exit(126);
    for (int i = 0; i < 3; ++i) {
      if (moved[i] < 0) {
        close(i);
      } else if (dup2(moved[i], i) < 0) {
        _exit(126);
      } else {
        close(moved[i]);
      }
    }
    if (prepare != nullptr) prepare();
    execv(args[0], args.data());
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (status_) return;
  kill(pid_, SIGKILL);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

bool ChildProcess::Reap(int options) {
  if (status_) return true;
  int status = 0;
  pid_t done = 0;
  do {
    done = waitpid(pid_, &status, options);
  } while (done < 0 && errno == EINTR);
  Check(done >= 0, "waitpid");
  if (done == 0) return false;
  status_ = status;
  return true;
}

std::uint64_t ChildProcess::BytesRead() const { return ReadCharacters(pid_).value_or(0); }

std::map<int, std::string> ChildProcess::OpenDescriptors() const {
  namespace fs = std::filesystem;
  std::map<int, std::string> descriptors;
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (!error) descriptors[std::stoi(entry.path().filename().string())] = target.string();
  }
  return descriptors;
}

bool ChildProcess::WaitUntilReadingInput(const Deadline& deadline, std::uint64_t bytes_read) {
  while (!deadline.Passed() && !Reap(WNOHANG)) {
    // The count is taken before and after the look at the system call: equal
    // and large enough, the read seen in between began after the last byte
    // asked for was taken and has not returned.
    const std::optional<std::uint64_t> before = ReadCharacters(pid_);
    if (before && *before >= bytes_read) {
      const ReadState state = SyscallReadState(pid_);
      const bool waiting =
          state == ReadState::kReadingInput || (state == ReadState::kUnknown && Sleeping(pid_));
      if (waiting && ReadCharacters(pid_) == before) return true;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return false;
}

std::optional<int> ChildProcess::WaitForExit(const Deadline& deadline) {
  while (!Reap(WNOHANG)) {
    if (deadline.Passed()) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
  return status_;
}

void SetDescriptorFlags(int fd, bool non_blocking) {
  Check(fcntl(fd, F_SETFD, FD_CLOEXEC) == 0, "fcntl");
  if (non_blocking) Check(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) == 0, "fcntl");
}

std::string ReadAvailable(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Nothing more now (EAGAIN), end of file, or a terminal whose other side
    // is gone (EIO).
    return bytes;
  }
}

std::string ReadToEnd(int fd, const Deadline& deadline) {
  std::string bytes;
  char buffer[4096];
  while (!deadline.Passed()) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 10) <= 0) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
    if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

}  // namespace testing_support
