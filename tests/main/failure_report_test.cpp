// The failure report that ends a run: an answer that is not a number, a failed
// read, and the report's exact form and code location.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "support/dialogue.h"
#include "support/number_tokens.h"

namespace testing_support {
namespace {

class FailureReportTest : public ::testing::TestWithParam<Build> {};

// A token typed as an answer: not empty and without separators (bytes 0 to 32).
bool Typeable(std::string_view token) {
  return !token.empty() &&
         std::all_of(token.begin(), token.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

TEST_P(FailureReportTest, MenuAnswerThatIsNotAWholeNumberEndsTheRun) {
  const Build build = GetParam();
  for (const std::string_view answer : kNotWholeNumbers) {
    if (!Typeable(answer)) continue;
    SCOPED_TRACE("answer \"" + std::string(answer) + "\"");
    // The 6 on the next line would end the run normally if it were read.
    const RunResult result = RunSession(build, std::string(answer) + "\r\n6\r\n");
    EXPECT_EQ(result.output,
              Encode(build, Banner() + Menu() + FailureReport(ProgramName(build), kInOutError, kNotANumber)));
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.errors, "");
  }
}

TEST_P(FailureReportTest, SideThatIsNotARealEndsTheChoiceAtItsPrompt) {
  const Build build = GetParam();
  for (const std::string_view token : kNotReals) {
    if (!Typeable(token)) continue;
    const std::string side(token);
    SCOPED_TRACE("side \"" + side + "\"");
    // As the first side: the two later prompts never appear.
    RunResult result = RunSession(build, "1\r\n" + side + "\r\n4\r\n5\r\n6\r\n");
    EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + "辺 AB ? " +
                                               FailureReport(ProgramName(build), kInOutError, kNotANumber)));
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.errors, "");

    // As the second side.
    result = RunSession(build, "1\r\n3\r\n" + side + "\r\n5\r\n6\r\n");
    EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + "辺 AB ? 辺 BC ? " +
                                               FailureReport(ProgramName(build), kInOutError, kNotANumber)));
    EXPECT_EQ(result.exit_status, 1);
  }
}

TEST_P(FailureReportTest, AngleThatIsNotARealEndsTheOtherChoices) {
  const Build build = GetParam();
  struct Case {
    std::string input;
    std::string shown;  // the prompts up to the failing one
  };
  const Case cases[] = {
      {"2\r\n3\r\n9O\r\n4\r\n", "辺 AB ? 角 B  ? "},
      {"3\r\n1,5\r\n10\r\n6\r\n", "角 B  ? "},
      {"4\r\n60\r\n10\r\nsixty\r\n", kAskIncludedSide},
      {"5\r\n30\r\n60\r\n10cm\r\n", kAskOtherSide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const RunResult result = RunSession(build, c.input + "6\r\n");
    EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + c.shown +
                                               FailureReport(ProgramName(build), kInOutError, kNotANumber)));
    EXPECT_EQ(result.exit_status, 1);
  }
}

// The report as the program wrote it: the prompt, then
// "<class>がモジュール <file> の ", 8 upper-case hexadecimal digits,
// " で発生しました。", a bare LF, the message, ".", CR LF and nothing more.
// Returns the location.
std::optional<std::uint64_t> CheckRawReport(Build build, const std::string& output,
                                            std::string_view shown_before, std::string_view failure_class,
                                            std::string_view message) {
  EXPECT_EQ(MaskLocation(build, output),
            Encode(build, Banner() + Menu() + std::string(shown_before) +
                              FailureReport(ProgramName(build), failure_class, message)));
  return ReportedLocation(build, output);
}

TEST_P(FailureReportTest, ReportHasItsExactRawFormAndAStableLocation) {
  const Build build = GetParam();
  struct Case {
    std::string input;
    std::string shown;
    std::string_view failure_class;
    std::string_view message;
  };
  const Case cases[] = {
      {"x\r\n", "", kInOutError, kNotANumber},
      {"1\r\n3\r\n4a\r\n", "辺 AB ? 辺 BC ? ", kInOutError, kNotANumber},
      // 9 / ((2 × 3) × 0)
      {"1\r\n3\r\n0\r\n0\r\n", kAskThreeSides, "EZeroDivide", kZeroDivide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const RunResult first = RunProgram(ProgramCommand(build), c.input);
    const RunResult second = RunProgram(ProgramCommand(build), c.input);
    EXPECT_TRUE(CheckRawReport(build, first.output, c.shown, c.failure_class, c.message).has_value());
    // The location is an offset within the program, not an address that
    // moves with where the program happens to be loaded.
    EXPECT_EQ(second.output, first.output);
    EXPECT_EQ(first.exit_status, 1);
    EXPECT_EQ(first.errors, "");
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(FailureReportTest);

}  // namespace
}  // namespace testing_support
