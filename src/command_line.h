// The command line: the options -h, --help and --version, answered before the
// dialogue starts, and the usage error for any other option.
#pragma once

#include <optional>

/// Answers the first argument that starts with '-': -h or --help and --version
/// on standard output, with status 0, or 1 when the text could not be
/// written; any other option with one line on standard error and status 2.
/// Returns nothing when the dialogue should start: without such an argument
/// (the others are ignored).
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);
