// The two builds of the program and the dialogue's expected texts, written
// here as UTF-8 and converted for the CP932 build, so that each transcript is
// readable once and checked byte for byte in both encodings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/encoding.h"
#include "support/failure_report.h"
#include "support/run_program.h"

namespace testing_support {

/// The built program's path: the one this build made, or the one the
/// environment names in TRIANGLE_CP932_PROGRAM or TRIANGLE_UTF8_PROGRAM (a
/// build of the program for another system, such as Windows).
std::string ProgramPath(Build build);
/// The program's file name, as its failure report shows it.
std::string ProgramName(Build build);
/// The command that starts the program: its path, after the launcher that
/// the environment names in TRIANGLE_LAUNCHER (a path, such as wine's), if
/// any.
std::vector<std::string> ProgramCommand(Build build);

/// The banner line.
std::string Banner();
/// The empty line, the menu and its prompt, as shown before every choice.
std::string Menu();
/// The report of a solved triangle: an empty line and seven labelled lines,
/// each value already formatted as the field shows it.
std::string Report(std::string_view a, std::string_view b, std::string_view c, std::string_view ab,
                   std::string_view bc, std::string_view ca, std::string_view area);
/// The report of the sample triangle: sides 3, 4, 5 with the right angle at B.
std::string Report345();
/// The not-a-triangle line.
std::string NotATriangle();
/// A session that keeps writing: `solves` reports of the 3-4-5 triangle, then
/// choice 6; and its output.
std::string LongSession(int solves);
std::string LongSessionOutput(int solves);

/// Each choice once, in the menu's order, each forming a triangle: sides 3,
/// 4 and 5; 3, 90 and 4; choice 3's 30, 10 and 6 with its two reports; the
/// equilateral 60, 10, 60; and 30, 60, 10. Answers from the first menu's on,
/// without an end: a session goes on from here.
inline constexpr std::string_view kEachChoiceOnce =
    "1\r\n3\r\n4\r\n5\r\n"
    "2\r\n3\r\n90\r\n4\r\n"
    "3\r\n30\r\n10\r\n6\r\n"
    "4\r\n60\r\n10\r\n60\r\n"
    "5\r\n30\r\n60\r\n10\r\n";

/// The prompts of each menu choice, in the order they come.
inline const std::string kAskThreeSides = "辺 AB ? 辺 BC ? 辺 CA ? ";     // choice 1
inline const std::string kAskIncludedAngle = "辺 AB ? 角 B  ? 辺 BC ? ";  // choice 2
inline const std::string kAskOtherAngle = "角 B  ? 辺 BC ? 辺 CA ? ";     // choice 3
inline const std::string kAskIncludedSide = "角 B  ? 辺 BC ? 角 C  ? ";   // choice 4
inline const std::string kAskOtherSide = "角 A  ? 角 B  ? 辺 BC ? ";      // choice 5

inline constexpr std::string_view kInOutError = "EInOutError";
inline constexpr std::string_view kNotANumber = "入力値が数値ではありません";
inline constexpr std::string_view kZeroDivide = "0 による浮動小数点数除算";
inline constexpr std::string_view kInvalidOp = "不正な浮動小数点数演算命令";
inline constexpr std::string_view kOverflow = "浮動小数点数のオーバーフロー";

/// Runs a build on `input` and returns its output with the failure report's
/// code location, if any, replaced by "XXXXXXXX" once its form (8 upper-case
/// hexadecimal digits) is checked; a malformed location is left as it is.
RunResult RunSession(Build build, std::string_view input, const RunOptions& options = {});

/// Prints a build's name in test names.
std::string BuildName(Build build);
inline void PrintTo(Build build, std::ostream* out) { *out << BuildName(build); }

/// Instantiates a test suite parameterised by Build for both builds.
#define INSTANTIATE_FOR_BOTH_BUILDS(suite)                           \
  INSTANTIATE_TEST_SUITE_P(                                          \
      Builds, suite, ::testing::Values(Build::kCp932, Build::kUtf8), \
      [](const ::testing::TestParamInfo<Build>& param_info) { return BuildName(param_info.param); })

}  // namespace testing_support
