// The dialogue's answer to one question read back from its text: the fields
// of each report as printed, the refusal, and the failure report that ended
// the run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/encoding.h"

namespace testing_support {

/// The seven fields of a report as the dialogue prints them (" 53.13"), in
/// its order: A, B, C, AB, BC, CA, area.
using PrintedFields = std::array<std::string, 7>;

struct PrintedAnswer {
  std::vector<PrintedFields> reports;
  bool not_a_triangle = false;
  /// The failure report's class ("EZeroDivide") and message (without its
  /// full stop), when one ends the text.
  std::optional<std::string> failure_class;
  std::string failure_message;
};

/// Reads a question's text as a build writes it between the last prompt and
/// the next menu: reports, or the refusal, then perhaps a failure report
/// naming the build's program. Nothing when the text is not made of these
/// alone.
std::optional<PrintedAnswer> ReadPrintedAnswer(Build build, std::string_view output);

}  // namespace testing_support
