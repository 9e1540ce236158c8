// The failure report that ends the run, and the normal end.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

/// The class names that open the first line of the report.
inline constexpr std::string_view kInOutError = "EInOutError";
inline constexpr std::string_view kZeroDivide = "EZeroDivide";
inline constexpr std::string_view kInvalidOp = "EInvalidOp";
inline constexpr std::string_view kOverflow = "EOverflow";

/// Writes the two-line report for a failure of `failure_class` at the code
/// address `location`, writes out the buffered output and exits with status
/// 1, whether or not the report could be written.
[[noreturn]] void ReportFailure(std::string_view failure_class, std::uintptr_t location,
                                std::string_view message);

/// Writes out the buffered output, ignoring any error, and exits with status 0.
[[noreturn]] void EndRun();

}  // namespace console
