// The command line: the options -h, --help and --version, answered before the
// dialogue starts; --draw FILE, the page the dialogue's triangles are drawn
// on; and the usage error for any other option.
#pragma once

#include <optional>
#include <string_view>

/// What the command line asks for: an answer in place of the dialogue, or
/// the dialogue, with or without a page.
struct Invocation {
  /// Set when the run is over before the dialogue: its exit status.
  std::optional<int> status;
  /// The page's name as given, once it is open.
  std::optional<std::string_view> page;
};

/// Answers -h or --help and --version on standard output, with status 0, or
/// 1 when the text could not be written; any other option, or --draw without
/// its FILE, with one line on standard error and status 2. Of these the first
/// argument that starts with '-' decides; the arguments that do not are
/// ignored. Otherwise opens the page that --draw FILE or --draw=FILE names
/// (the last one given): a page that cannot be opened, or that is the file
/// of standard input or output, is a usage error too.
Invocation AnswerCommandLine(int argc, const char* const* argv);
