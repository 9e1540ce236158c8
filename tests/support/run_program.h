// Runs a built program as a child process with exact bytes on its standard
// input and collects the exact bytes of its standard output and error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

namespace testing_support {

struct RunResult {
  std::string output;  // standard output
  std::string errors;  // standard error
  int exit_status = -1;
  int signal = 0;  // the signal that ended it, or 0
};

/// How a child's standard stream is set up. By default it is a pipe owned by
/// the runner; a path opens that file instead, and `closed` leaves the
/// descriptor closed.
struct StreamSetup {
  std::string path;
  bool closed = false;
};

struct RunOptions {
  StreamSetup input;
  StreamSetup output;
  StreamSetup error;
  /// Close the read end of the output pipe after this many bytes (-1: never;
  /// 0: before the program starts, so that its first write finds no reader).
  long close_output_after = -1;
  /// Arguments after the command.
  std::vector<std::string> arguments;
  /// Runs in the child before the program starts.
  ChildPreparation prepare = nullptr;
  /// Give the program its input and output pipes in non-blocking mode.
  bool non_blocking = false;
  /// Feed the input and read the output only after this many milliseconds:
  /// a program on non-blocking streams then finds nothing to read and a
  /// full output pipe, and has to wait.
  int delay_ms = 0;
};

/// The options that give the program `arguments` and nothing else.
RunOptions WithArguments(std::vector<std::string> arguments);

/// Runs `command` (the program's path and its arguments) feeding `input`
/// through a pipe, which is then closed. A run that Wine could not start is
/// made again, up to three times in all.
RunResult RunProgram(const std::vector<std::string>& command, std::string_view input,
                     const RunOptions& options = {});

}  // namespace testing_support
