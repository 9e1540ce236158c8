// The dialogue's console statements: lines, the report's labelled reals, the
// two ways of asking for a number, and the normal end. Each is one statement
// followed by the console check; a failure ends the run with the failure
// report.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace console {

/// The line end of every output line.
inline constexpr std::string_view kLineEnd = "\r\n";

/// Writes the text and a line end.
void WriteLine(std::string_view text);
/// Writes a line end alone.
void WriteEmptyLine();

/// Writes label, value (field of 6, 2 decimals), suffix and a line end.
void WriteLabelledReal(std::string_view label, double value, std::string_view suffix);

/// Prompts, reads a whole number and discards the rest of its line. Returns
/// no choice when input ends before a number; a token that is not a number
/// ends the run with the failure report.
std::optional<std::int32_t> AskMenuNumber(std::string_view prompt);

/// Prompts, reads a real and stores it into `target` at once (a value beyond
/// the double range faults there), then discards the rest of its line. Input
/// that has ended reads as 0.
void AskReal(std::string_view prompt, double& target);

/// Writes a line end when standard output is a console, and nothing on a
/// file or pipe: after input has ended at a prompt, so that what follows the
/// program on a terminal (the shell's prompt) starts on a line of its own.
void EndInputLine();

/// Writes out the buffered output now, as before a read that may wait for
/// an answer the output asks for; a refused write ends the run with its
/// failure report.
void WriteOut();

/// Ends the run normally: writes out the buffered output and ends with
/// `status`, or, when that last write is refused, with that error's failure
/// report and status 1.
[[noreturn]] void EndRun(int status = 0);

}  // namespace console
