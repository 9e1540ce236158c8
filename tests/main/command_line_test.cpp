// The options --help and --version, and the arguments that are ignored.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/dialogue.h"

namespace testing_support {
namespace {

const std::string kHelp =
    "Usage: triangle [--help | --version]\n"
    "       triangle-utf8 [--help | --version]\n"
    "\n"
    "Solves a plane triangle ABC in a Japanese dialogue: choose one of five\n"
    "combinations of three known sides and angles, type the values (angles in\n"
    "degrees), and read the three angles, the three sides and the area.\n"
    "Answers come from standard input; everything goes to standard output.\n"
    "\n"
    "  triangle        writes CP932 (Shift_JIS), for a terminal that shows it\n"
    "  triangle-utf8   writes UTF-8, for an ordinary Linux terminal\n"
    "\n"
    "  --help          show this text and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Only a first argument of exactly --help or --version is an option; any other\n"
    "argument is ignored.\n"
    "Manual: man triangle\n";

const std::string kVersion = "triangle " TRIANGLE_VERSION "\n";

// The answer 6 ends a dialogue at once, so a run that starts one shows it.
constexpr std::string_view kSix = "6\r\n";

RunOptions WithArguments(std::vector<std::string> arguments) {
  RunOptions options;
  options.arguments = std::move(arguments);
  return options;
}

class CommandLineTest : public ::testing::TestWithParam<Build> {};

TEST_P(CommandLineTest, FirstArgumentHelpOrVersionIsAnsweredInsteadOfTheDialogue) {
  const struct {
    std::vector<std::string> arguments;
    const std::string& output;
  } cases[] = {
      {{"--help"}, kHelp},
      {{"--version"}, kVersion},
      {{"--help", "--version"}, kHelp},
      {{"--version", "--help"}, kVersion},
      {{"--help", "x", "y"}, kHelp},
  };
  for (const auto& [arguments, output] : cases) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    const RunResult result = RunProgram(ProgramCommand(GetParam()), kSix, WithArguments(arguments));
    EXPECT_EQ(result.output, output);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
  }
}

TEST_P(CommandLineTest, AnyOtherArgumentIsIgnored) {
  const Build build = GetParam();
  const std::vector<std::string> argument_lists[] = {
      {"-h"}, {"--HELP"}, {"--help=1"}, {"--help "}, {"-help"},       {"--Version"},     {"--versions"},
      {"-V"}, {"--"},     {""},         {"6"},       {"x", "--help"}, {"", "--version"},
  };
  for (const std::vector<std::string>& arguments : argument_lists) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    const RunResult result = RunSession(build, kSix, WithArguments(arguments));
    EXPECT_EQ(result.output, Encode(build, Banner() + Menu()));
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
  }
}

TEST_P(CommandLineTest, AnswerThatCannotBeWrittenEndsWithStatusOne) {
  for (const std::string option : {"--help", "--version"}) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(option + (closed ? " to a closed descriptor" : " to /dev/full"));
      RunOptions options = WithArguments({option});
      options.output.closed = closed;
      if (!closed) options.output.path = "/dev/full";
      const RunResult result = RunProgram(ProgramCommand(GetParam()), kSix, options);
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.errors, "");
    }
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(CommandLineTest);

}  // namespace
}  // namespace testing_support
