// Asking for a number: a prompt, then one number read from the answer line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace console {

/// Prompts, reads a whole number and discards the rest of its line. Returns
/// no choice when input ends before a number; a token that is not a number
/// ends the run with the failure report.
std::optional<std::int32_t> AskMenuNumber(std::string_view prompt);

/// Prompts, reads a real and stores it into `target` at once (a value beyond
/// the double range faults there), then discards the rest of its line. Input
/// that has ended reads as 0.
void AskReal(std::string_view prompt, double& target);

}  // namespace console
