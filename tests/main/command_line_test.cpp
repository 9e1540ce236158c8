// The options -h, --help and --version, the usage error of any other option,
// and the operands that ask no question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/descriptors.h"
#include "support/dialogue.h"

#ifndef TRIANGLE_EXPECTED_HELP
#error "The build defines TRIANGLE_EXPECTED_HELP, the file of the expected help"
#endif

namespace testing_support {
namespace {

// The help as the Linux programs write it, kept as the file a reader of the
// help sees. Its last line names where to read more: the manual on Linux,
// the README beside the programs on Windows.
std::string Help(Build build) {
  std::string help = Contents(TRIANGLE_EXPECTED_HELP);
  constexpr std::string_view kManual = "Manual: man triangle\n";
  EXPECT_TRUE(help.ends_with(kManual)) << help;
  if (ProgramName(build).ends_with(".exe") && help.ends_with(kManual)) {
    help.replace(help.size() - kManual.size(), kManual.size(), "More: README.txt, beside the programs\n");
  }
  return help;
}

const std::string kVersion = "triangle " TRIANGLE_VERSION "\n";

// The answer 6 ends a dialogue at once, so a run that starts one shows it.
constexpr std::string_view kSix = "6\r\n";

// The line on standard error for an option the program does not know.
std::string UsageError(const std::string& program, const std::string& option) {
  return program + ": unrecognized option '" + option + "' (see '" + program + " --help')\n";
}

class CommandLineTest : public ::testing::TestWithParam<Build> {};

// The first argument that starts with '-' decides, wherever it stands.
TEST_P(CommandLineTest, HelpOrVersionIsAnsweredInsteadOfTheDialogue) {
  const std::string help = Help(GetParam());
  const struct {
    std::vector<std::string> arguments;
    const std::string& output;
  } cases[] = {
      {{"--help"}, help},
      {{"-h"}, help},
      {{"--version"}, kVersion},
      {{"--help", "--version"}, help},
      {{"--version", "--help"}, kVersion},
      {{"-h", "--bogus"}, help},
      {{"--version", "-x"}, kVersion},
      {{"--help", "x", "y"}, help},
      {{"sss", "3", "4", "5", "--help"}, help},
      {{"--batch", "--version"}, kVersion},
  };
  for (const auto& [arguments, output] : cases) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    const RunResult result = RunProgram(ProgramCommand(GetParam()), kSix, WithArguments(arguments));
    EXPECT_EQ(result.output, output);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
  }
}

// As with GNU tools: one line on standard error naming the option and
// --help, nothing on standard output, status 2, and no dialogue. The option
// is shown with its control bytes as '?', so that it cannot reach the
// terminal as an escape sequence.
TEST_P(CommandLineTest, UnknownOptionIsAUsageError) {
  const struct {
    std::vector<std::string> arguments;
    std::string shown;  // the option the line names
  } cases[] = {
      {{"--HELP"}, "--HELP"},
      {{"--help=1"}, "--help=1"},
      {{"--help "}, "--help "},
      {{"-help"}, "-help"},
      {{"--Version"}, "--Version"},
      {{"--versions"}, "--versions"},
      {{"-V"}, "-V"},
      {{"-H"}, "-H"},
      {{"sss", "1", "2", "3", "-v"}, "-v"},
      {{"--bogus", "--help"}, "--bogus"},
      {{"-\x1b[2J\x7f"}, "-?[2J?"},
      {{"--batch", "-", "--bogus", "--", "-y"}, "--bogus"},
  };
  const std::string program = ProgramName(GetParam());
  for (const auto& [arguments, shown] : cases) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    const RunResult result = RunProgram(ProgramCommand(GetParam()), kSix, WithArguments(arguments));
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.errors, UsageError(program, shown));
  }
}

// Without operands, with '--' alone too, the dialogue runs.
TEST_P(CommandLineTest, DialogueRunsWithoutOperands) {
  const Build build = GetParam();
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"--"}}) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    const RunResult result = RunSession(build, kSix, WithArguments(arguments));
    EXPECT_EQ(result.output, Encode(build, Banner() + Menu()));
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
  }
}

// Operands are a question, a kind and exactly three values (whatever they
// look like: the three after the kind are its values), or with --batch the
// files; anything else is refused, as GNU programs refuse an operand they do
// not take, and so is --format where there is no question to answer.
TEST_P(CommandLineTest, OperandsThatAskNoQuestionAreAUsageError) {
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  const std::string see_help = " (see '" + program + " --help')\n";
  const std::string question = ": a question is KIND V1 V2 V3";
  const struct {
    std::vector<std::string> arguments;
    std::string errors;
  } cases[] = {
      {{""}, program + ": missing values after ''" + question + see_help},
      {{"6"}, program + ": missing values after '6'" + question + see_help},
      {{"-", "x", "-"}, program + ": missing values after '-'" + question + see_help},
      {{"--", "-h"}, program + ": missing values after '-h'" + question + see_help},
      {{"sss", "3", "4"}, program + ": missing values after 'sss'" + question + see_help},
      {{"sss", "3", "4", "5", "6"}, program + ": extra operand '6'" + see_help},
      {{"sss", "3", "4", "5", "--", "x"}, program + ": extra operand 'x'" + see_help},
      {{"help", "1", "2", "3"},
       program + ": unknown kind 'help': sss, sas, ssa, asa, aas or 1 to 5" + see_help},
      {{"6", "1", "2", "3"}, program + ": unknown kind '6': sss, sas, ssa, asa, aas or 1 to 5" + see_help},
      {{"sss ", "1", "2", "3"},
       program + ": unknown kind 'sss ': sss, sas, ssa, asa, aas or 1 to 5" + see_help},
      {{"--format=json"}, program + ": --format needs a question or --batch" + see_help},
      {{"--format", "csv", "--"}, program + ": --format needs a question or --batch" + see_help},
      {{"--format=xml", "sss", "1", "2", "3"},
       program + ": unknown format 'xml': text, json or csv" + see_help},
      {{"--format", "JSON", "--batch"}, program + ": unknown format 'JSON': text, json or csv" + see_help},
      {{"--format"}, program + ": option '--format' requires an argument" + see_help},
  };
  for (const auto& [arguments, errors] : cases) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    const RunResult result = RunSession(build, kSix, WithArguments(arguments));
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.errors, errors);
  }
}

// Neither a full device, a closed descriptor nor a pipe whose reader is gone
// kills the program: the answer fails to be written and the status says so.
TEST_P(CommandLineTest, AnswerThatCannotBeWrittenEndsWithStatusOne) {
  struct Output {
    const char* name = nullptr;
    StreamSetup setup;
    long close_after = -1;
  };
  const Output outputs[] = {
      {"/dev/full", {"/dev/full", false}, -1},
      {"a closed descriptor", {"", true}, -1},
      {"a pipe without a reader", {}, 0},
  };
  for (const std::string option : {"--help", "--version"}) {
    for (const Output& output : outputs) {
      SCOPED_TRACE(option + " to " + output.name);
      RunOptions options = WithArguments({option});
      options.output = output.setup;
      options.close_output_after = output.close_after;
      const RunResult result = RunProgram(ProgramCommand(GetParam()), kSix, options);
      EXPECT_EQ(result.signal, 0);
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.errors, "");
    }
  }
}

// The usage error shows the option as text of the program's encoding: each
// byte that is not (an ill-formed UTF-8 sequence, a CP932 lead byte without
// its trail, a byte neither encoding has) is shown as '?', so that only text
// reaches the terminal.
TEST_P(CommandLineTest, UsageErrorShowsOnlyValidText) {
  const struct {
    std::string option;
    std::string utf8;   // as the UTF-8 program shows it
    std::string cp932;  // as the CP932 program shows it
  } cases[] = {
      {"-\xff\xfe", "-??", "-??"},
      {"-\x81", "-?", "-?"},
      {"-\x81\x7f", "-??", "-??"},                                      // no trail byte
      {"-\x81x", "-?x", "-\x81x"},                                      // 'x' trails a CP932 lead byte
      {"-\xe4\xb8\x89", "-\xe4\xb8\x89", "-\xe4\xb8?"},                 // 三 in UTF-8
      {"-\x8e\x4f\x8a\x70", "-?O?p", "-\x8e\x4f\x8a\x70"},              // 三角 in CP932
      {"-\xc0\xaf", "-??", "-\xc0\xaf"},                                // an overlong '/'; katakana in CP932
      {"-\xed\xa0\x80", "-???", "-\xed\xa0?"},                          // a surrogate
      {"-\xf0\x9f\x98\x80", "-\xf0\x9f\x98\x80", "-\xf0\x9f\x98\x80"},  // U+1F600; two CP932 pairs
      {"-\xf4\x90\x80\x80", "-????", "-\xf4\x90??"},                    // past U+10FFFF
      {"-\xe4\xb8", "-??", "-\xe4\xb8"},                                // cut short
  };
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  for (const auto& [option, utf8, cp932] : cases) {
    SCOPED_TRACE("option " + ::testing::PrintToString(option));
    const RunResult result = RunProgram(ProgramCommand(build), kSix, WithArguments({option}));
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.errors, UsageError(program, build == Build::kUtf8 ? utf8 : cp932));
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(CommandLineTest);

}  // namespace
}  // namespace testing_support
