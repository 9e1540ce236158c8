// Failing standard streams: each run ends with status 1 through the failure
// report, never by a signal and never hanging, with a message true to the error.
#include <gtest/gtest.h>

#include <string>

#include "support/dialogue.h"

namespace testing_support {
namespace {

class IoFaultTest : public ::testing::TestWithParam<Build> {};

// Output that fails at the first write or later in a long session.
TEST_P(IoFaultTest, FailingOutputEndsWithStatusOne) {
  struct Case {
    const char* name;
    RunOptions options;
    std::string input;
  };
  Case cases[] = {
      {"a full device", {}, "6\r\n"},
      {"closed output", {}, LongSession(2000)},
      {"a reader closing the pipe early", {}, LongSession(2000)},
  };
  cases[0].options.output.path = "/dev/full";
  cases[1].options.output.closed = true;
  cases[2].options.close_output_after = 1;
  for (const Case& c : cases) {
    const RunResult result = RunSession(GetParam(), c.input, c.options);
    EXPECT_EQ(result.signal, 0) << c.name;
    EXPECT_EQ(result.exit_status, 1) << c.name;
    EXPECT_EQ(result.errors, "") << c.name;
  }
}

// A read error is reported with its errno, after the prompt that waited for it.
TEST_P(IoFaultTest, FailedReadsAreReportedWithTheirErrno) {
  const Build build = GetParam();
  struct Case {
    const char* name = nullptr;
    StreamSetup input;
    const char* message = nullptr;
  };
  const Case cases[] = {
      {"closed input (EBADF)", {"", true}, "I/O エラー (9)"},
      {"a directory as input (EISDIR)", {"/", false}, "I/O エラー (21)"},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.input = c.input;
    const RunResult result = RunSession(build, "", options);
    EXPECT_EQ(result.output,
              Encode(build, Banner() + Menu() + FailureReport(ProgramName(build), "EInOutError", c.message)))
        << c.name;
    EXPECT_EQ(result.exit_status, 1) << c.name;
    EXPECT_EQ(result.signal, 0) << c.name;
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(IoFaultTest);

}  // namespace
}  // namespace testing_support
