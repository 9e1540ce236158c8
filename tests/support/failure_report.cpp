/*
 * Builds the expected failure report and finds the code location in a real one. ReportedLocation
 * and MaskLocation both rely on LocationStart, so they accept the same form. The expected report
 * is UTF-8, whereas the output searched is in the build's own encoding.
 */
#include "support/failure_report.h"

#include <cctype>

namespace testing_support {
namespace {

constexpr std::size_t kLocationDigits = 8;

// Where the location's digits start in `output`, if they are well formed.
std::optional<std::size_t> LocationStart(Build build, std::string_view output) {
  const std::string before = Encode(build, " の ");
  const std::string after = Encode(build, " で発生しました。");
  const std::size_t end = output.rfind(after);
  // The second test keeps both subtractions below from wrapping when the output is too short to
  // hold the digits and the text before them.
  if (end == std::string_view::npos || end < kLocationDigits + before.size()) return std::nullopt;
  const std::size_t start = end - kLocationDigits;
  if (output.substr(start - before.size(), before.size()) != before) return std::nullopt;
  for (const char c : output.substr(start, kLocationDigits)) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return std::nullopt;
  }
  return start;
}

}  // namespace

std::string FailureReport(std::string_view program, std::string_view failure_class,
                          std::string_view message) {
  return std::string(failure_class) + "がモジュール " + std::string(program) +
         " の XXXXXXXX で発生しました。\n" + std::string(message) + ".\r\n";
}

std::optional<std::uint64_t> ReportedLocation(Build build, std::string_view output) {
  const std::optional<std::size_t> start = LocationStart(build, output);
  if (!start) return std::nullopt;
  std::uint64_t location = 0;
  for (const char c : output.substr(*start, kLocationDigits)) {
    // Digits sort before 'A', and LocationStart has let nothing else through. "000001A0" gives (1
    // * 16 + 10) * 16 + 0 = 416; 8 digits fill at most 32 bits.
    location = location * 16 + static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return location;
}

std::string MaskLocation(Build build, std::string output) {
  if (const std::optional<std::size_t> start = LocationStart(build, output)) {
    output.replace(*start, kLocationDigits, "XXXXXXXX");
  }
  return output;
}

}  // namespace testing_support
