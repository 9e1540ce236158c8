// Runs a built program as a child process with exact bytes on its standard
// input and collects the exact bytes of its standard output and error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct RunResult {
  std::string output;  // standard output
  std::string errors;  // standard error
  int exit_status = -1;
  int signal = 0;  // the signal that ended it, or 0
};

/// How the child's standard streams are set up. By default both are pipes
/// owned by the runner; a path opens that file instead, and `closed` leaves
/// the descriptor closed.
struct StreamSetup {
  std::string path;
  bool closed = false;
};

struct RunOptions {
  StreamSetup input;
  StreamSetup output;
  /// Close the read end of the output pipe after this many bytes (-1: never).
  long close_output_after = -1;
  /// The arguments after the program's path.
  std::vector<std::string> arguments;
};

/// Runs `program` feeding `input` through a pipe, which is then closed.
RunResult RunProgram(const std::string& program, std::string_view input, const RunOptions& options = {});

}  // namespace testing_support
