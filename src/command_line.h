// The two options, --help and --version, answered before the dialogue starts.
#pragma once

#include <optional>

/// Answers a first argument of exactly --help or --version on standard output
/// and returns the exit status: 0, or 1 when the text could not be written.
/// Returns nothing when the dialogue should start: with no argument or any
/// other, which is ignored.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);
