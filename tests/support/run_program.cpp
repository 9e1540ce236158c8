// Runs a built program as a child process.
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace testing_support {
namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::to_string(errno));
}

// Puts the child's descriptor `target` in place as the setup asks.
void SetUpChildStream(int target, const StreamSetup& setup, int pipe_end, int open_flags) {
  if (setup.closed) {
    close(target);
  } else if (!setup.path.empty()) {
    const int fd = open(setup.path.c_str(), open_flags);
    if (fd < 0) _exit(126);
    dup2(fd, target);
    if (fd != target) close(fd);
  } else {
    dup2(pipe_end, target);
  }
}

}  // namespace

RunResult RunProgram(const std::string& program, std::string_view input, const RunOptions& options) {
  int in_pipe[2], out_pipe[2], err_pipe[2];
  Check(pipe2(in_pipe, O_CLOEXEC) == 0, "pipe");
  Check(pipe2(out_pipe, O_CLOEXEC) == 0, "pipe");
  Check(pipe2(err_pipe, O_CLOEXEC) == 0, "pipe");
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  Check(child >= 0, "fork");
  if (child == 0) {
    signal(SIGPIPE, SIG_DFL);
    SetUpChildStream(STDIN_FILENO, options.input, in_pipe[0], O_RDONLY);
    SetUpChildStream(STDOUT_FILENO, options.output, out_pipe[1], O_WRONLY);
    dup2(err_pipe[1], STDERR_FILENO);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);

  // A broken input pipe is the child's business, not the runner's.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);

  RunResult result;
  int in_fd = in_pipe[1];
  int out_fd = out_pipe[0];
  int err_fd = err_pipe[0];
  if (input.empty()) close(in_fd), in_fd = -1;
  std::size_t written = 0;
  while (out_fd >= 0 || err_fd >= 0) {
    pollfd fds[3] = {{in_fd, POLLOUT, 0}, {out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    Check(poll(fds, 3, -1) >= 0 || errno == EINTR, "poll");
    if (in_fd >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = write(in_fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 || written == input.size()) close(in_fd), in_fd = -1;
    }
    for (int i = 1; i < 3; ++i) {
      int& fd = i == 1 ? out_fd : err_fd;
      std::string& sink = i == 1 ? result.output : result.errors;
      if (fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n > 0) sink.append(buffer, static_cast<std::size_t>(n));
      if (n <= 0 || (i == 1 && options.close_output_after >= 0 &&
                     static_cast<long>(sink.size()) >= options.close_output_after)) {
        close(fd), fd = -1;
      }
    }
  }
  if (in_fd >= 0) close(in_fd);

  int status = 0;
  while (waitpid(child, &status, 0) < 0) Check(errno == EINTR, "waitpid");
  sigaction(SIGPIPE, &previous, nullptr);
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace testing_support
