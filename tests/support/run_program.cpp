#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "support/descriptors.h"

namespace testing_support {
namespace {

// The child's end of one standard stream as `setup` asks: a file, nothing,
// or one end of a new pipe whose other end `runner_end` keeps.
Descriptor ChildEnd(const StreamSetup& setup, bool child_reads, Descriptor& runner_end, bool non_blocking) {
  if (setup.closed) return Descriptor();
  if (!setup.path.empty()) {
    const int fd = open(setup.path.c_str(), (child_reads ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
    Check(fd >= 0, "open");
    return Descriptor(fd);
  }
  int ends[2];
  Check(pipe2(ends, O_CLOEXEC) == 0, "pipe");
  runner_end.Reset(child_reads ? ends[1] : ends[0]);
  const int child_end = child_reads ? ends[0] : ends[1];
  if (non_blocking) Check(fcntl(child_end, F_SETFL, fcntl(child_end, F_GETFL) | O_NONBLOCK) == 0, "fcntl");
  return Descriptor(child_end);
}

// Wine, now and then, cannot lay out a new process's memory (ASLR put
// something where Windows keeps a fixed page) and ends with status 1 before
// the program has run; its error channel for memory, the only one the tests
// leave open, then says why. No program under test writes these words.
bool LauncherFailedToStart(const RunResult& result) {
  return result.errors.find("err:virtual:") != std::string::npos;
}

RunResult RunOnce(const std::vector<std::string>& command, std::string_view input,
                  const RunOptions& options) {
  Descriptor in_fd, out_fd, err_fd;
  std::optional<ChildProcess> child;
  {
    const Descriptor child_in = ChildEnd(options.input, true, in_fd, options.non_blocking);
    const Descriptor child_out = ChildEnd(options.output, false, out_fd, options.non_blocking);
    const Descriptor child_err = ChildEnd(options.error, false, err_fd, false);
    if (options.close_output_after == 0) out_fd.Close();
    std::vector<std::string> argv = command;
    argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
    child.emplace(argv, ChildStreams{child_in.Get(), child_out.Get(), child_err.Get()}, options.prepare);
  }

  // A broken input pipe is the child's business, not the runner's.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  if (options.delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options.delay_ms));

  RunResult result;
  if (input.empty()) in_fd.Close();
  std::size_t written = 0;
  while (out_fd.Get() >= 0 || err_fd.Get() >= 0) {
    pollfd fds[3] = {{in_fd.Get(), POLLOUT, 0}, {out_fd.Get(), POLLIN, 0}, {err_fd.Get(), POLLIN, 0}};
    Check(poll(fds, 3, -1) >= 0 || errno == EINTR, "poll");
    if (in_fd.Get() >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = write(in_fd.Get(), input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 || written == input.size()) in_fd.Close();
    }
    for (int i = 1; i < 3; ++i) {
      Descriptor& fd = i == 1 ? out_fd : err_fd;
      std::string& sink = i == 1 ? result.output : result.errors;
      if (fd.Get() < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fd.Get(), buffer, sizeof buffer);
      if (n > 0) sink.append(buffer, static_cast<std::size_t>(n));
      if (n <= 0 || (i == 1 && options.close_output_after >= 0 &&
                     static_cast<long>(sink.size()) >= options.close_output_after)) {
        fd.Close();
      }
    }
  }
  in_fd.Close();

  const std::optional<int> status = child->WaitForExit(Deadline());
  sigaction(SIGPIPE, &previous, nullptr);
  Check(status.has_value(), "the program did not end");
  if (WIFEXITED(*status)) result.exit_status = WEXITSTATUS(*status);
  if (WIFSIGNALED(*status)) result.signal = WTERMSIG(*status);
  return result;
}

}  // namespace

RunOptions WithArguments(std::vector<std::string> arguments) {
  RunOptions options;
  options.arguments = std::move(arguments);
  return options;
}

RunResult RunProgram(const std::vector<std::string>& command, std::string_view input,
                     const RunOptions& options) {
  constexpr int kAttempts = 3;
  RunResult result = RunOnce(command, input, options);
  for (int attempt = 1; attempt < kAttempts && LauncherFailedToStart(result); ++attempt) {
    result = RunOnce(command, input, options);
  }
  return result;
}

}  // namespace testing_support
