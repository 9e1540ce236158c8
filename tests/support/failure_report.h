// The failure report as the tests expect it, and its code location, the one
// part that depends on the build.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/encoding.h"

namespace testing_support {

/// The failure report of the program named `program` (its file name), as
/// UTF-8, with "XXXXXXXX" where the code location stands:
///   "<class>がモジュール <program> の XXXXXXXX で発生しました。" LF "<message>." CR LF
std::string FailureReport(std::string_view program, std::string_view failure_class, std::string_view message);

/// The failure report's code location in `output`: the 8 upper-case
/// hexadecimal digits between " の " and the last " で発生しました。"; nothing
/// when they are not there or not of that form.
std::optional<std::uint64_t> ReportedLocation(Build build, std::string_view output);

/// `output` with the failure report's code location, if any, replaced by
/// "XXXXXXXX" once its form is checked; a malformed location is left as it is.
std::string MaskLocation(Build build, std::string output);

}  // namespace testing_support
