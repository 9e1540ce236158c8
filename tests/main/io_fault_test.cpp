// Failing standard streams: each run ends with status 1 through the failure
// report, never by a signal and never hanging, with a message true to the error.
#include <gtest/gtest.h>

#include <string>

#include "support/dialogue.h"

namespace testing_support {
namespace {

class IoFaultTest : public ::testing::TestWithParam<Build> {};

// A session that keeps writing: many reports of the 3-4-5 triangle.
std::string LongSession() {
  std::string input;
  for (int i = 0; i < 2000; ++i) input += "1\r\n3\r\n4\r\n5\r\n";
  return input + "6\r\n";
}

TEST_P(IoFaultTest, OutputToAFullDeviceEndsWithStatusOne) {
  RunOptions options;
  options.output.path = "/dev/full";
  const RunResult result = RunSession(GetParam(), "6\r\n", options);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
}

TEST_P(IoFaultTest, ClosedOutputEndsWithStatusOne) {
  RunOptions options;
  options.output.closed = true;
  const RunResult result = RunSession(GetParam(), LongSession(), options);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
}

TEST_P(IoFaultTest, ReaderClosingThePipeEarlyEndsWithStatusOne) {
  RunOptions options;
  options.close_output_after = 1;
  const RunResult result = RunSession(GetParam(), LongSession(), options);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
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
              Encode(build, Banner() + Menu() + FailureReport(build, "EInOutError", c.message)))
        << c.name;
    EXPECT_EQ(result.exit_status, 1) << c.name;
    EXPECT_EQ(result.signal, 0) << c.name;
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(IoFaultTest);

}  // namespace
}  // namespace testing_support
