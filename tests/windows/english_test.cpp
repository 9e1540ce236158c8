// --lang on Windows, where it is read from the wide command line: with en the
// .exe programs write the English dialogue, failure reports and records that
// the Linux programs of the same build write, byte for byte but for the
// program's name and code location; any other value but ja is the same usage
// error; ja, or no --lang at all, leaves every Japanese byte as it was. The
// programs run under Wine.
#include "support/english.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/dialogue.h"
#include "windows/both_systems.h"

namespace testing_support {
namespace {

RunOptions WithArguments(std::vector<std::string> arguments) {
  RunOptions options;
  options.arguments = std::move(arguments);
  return options;
}

// The file name of the Linux program of `build`'s encoding.
std::string LinuxName(Build build) { return std::filesystem::path(LinuxProgram(build)).filename().string(); }

// The two ways of asking for English.
const std::vector<std::string> kEnglishOptions[] = {{"--lang=en"}, {"--lang", "en"}};

class EnglishTest : public WindowsProgramTest {
 protected:
  // The Windows program with `arguments`, on `input`, its English code
  // location masked.
  static RunResult RunWindows(std::vector<std::string> arguments, std::string_view input = "") {
    RunResult result = RunProgram(ProgramCommand(GetParam()), input, WithArguments(std::move(arguments)));
    result.output = MaskEnglishLocation(std::move(result.output));
    return result;
  }

  // The Linux program, its English code location masked and its name
  // replaced by the Windows program's, as a failure report gives it.
  static RunResult RunLinuxAsWindows(std::vector<std::string> arguments, std::string_view input = "") {
    RunResult result = RunProgram({LinuxProgram(GetParam())}, input, WithArguments(std::move(arguments)));
    result.output =
        Replaced(MaskEnglishLocation(std::move(result.output)), " module " + LinuxName(GetParam()) + " at ",
                 " module " + ProgramName(GetParam()) + " at ");
    return result;
  }
};

// Every choice, choice 3 with its two reports and with none, refusals, each
// failure report and the end of input at the menu and in a question.
TEST_P(EnglishTest, DialogueIsTheLinuxProgramsBytes) {
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  const struct {
    std::string input;
    std::string end;  // how the output ends, after the first screen
    int status;
  } cases[] = {
      {"1\r\n3\r\n4\r\n5\r\n6\r\n", kEnglishAskThreeSides + EnglishReport345() + EnglishMenu(), 0},
      {"2\r\n3\r\n90\r\n4\r\n6\r\n", "Side AB ? Angle B ? Side BC ? " + EnglishReport345() + EnglishMenu(),
       0},
      {"3\r\n30\r\n10\r\n6\r\n6\r\n",
       "Angle B ? Side BC ? Side CA ? " +
           EnglishReport(" 56.44", " 30.00", " 93.56", " 11.98", " 10.00", "  6.00", " 29.94") +
           EnglishReport("123.56", " 30.00", " 26.44", "  5.34", " 10.00", "  6.00", " 13.36") +
           EnglishMenu(),
       0},
      {"3\r\n90\r\n10\r\n6\r\n6\r\n", "Angle B ? Side BC ? Side CA ? Not a triangle\r\n" + EnglishMenu(), 0},
      {"4\r\n60\r\n10\r\n60\r\n6\r\n",
       "Angle B ? Side BC ? Angle C ? " +
           EnglishReport(" 60.00", " 60.00", " 60.00", " 10.00", " 10.00", " 10.00", " 43.30") +
           EnglishMenu(),
       0},
      {"5\r\n30\r\n60\r\n10\r\n6\r\n",
       "Angle A ? Angle B ? Side BC ? " +
           EnglishReport(" 30.00", " 60.00", " 90.00", " 20.00", " 10.00", " 17.32", " 86.60") +
           EnglishMenu(),
       0},
      {"1\r\n1\r\n2\r\n3\r\n6\r\n", kEnglishAskThreeSides + "Not a triangle\r\n" + EnglishMenu(), 0},
      // 10 / sin 0
      {"5\r\n0\r\n0\r\n10\r\n",
       "Angle A ? Angle B ? Side BC ? " +
           EnglishFailureReport(program, "EZeroDivide", "Floating-point division by zero"),
       1},
      // 0 / 0
      {"1\r\n0\r\n4\r\n4\r\n",
       kEnglishAskThreeSides +
           EnglishFailureReport(program, "EInvalidOp", "Invalid floating-point operation"),
       1},
      // The largest extended value, stored into a double.
      {"1\r\n1e309\r\n", "Side AB ? " + EnglishFailureReport(program, "EOverflow", "Floating-point overflow"),
       1},
      {"x\r\n", EnglishFailureReport(program, "EInOutError", "The input is not a number"), 1},
      {"", "", 0},
      // CA reads as 0: the cosine of B is 25 / 24, not a triangle.
      {"1\r\n3\r\n4\r\n", kEnglishAskThreeSides + "Not a triangle\r\n" + EnglishMenu(), 0},
  };
  for (const std::vector<std::string>& option : kEnglishOptions) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(option) + " " + ::testing::PrintToString(c.input));
      const RunResult on_linux = RunLinuxAsWindows(option, c.input);
      ASSERT_EQ(on_linux.output, Encode(build, EnglishBanner() + EnglishMenu() + c.end));
      ASSERT_EQ(on_linux.exit_status, c.status);

      const RunResult on_windows = RunWindows(option, c.input);
      EXPECT_EQ(on_windows.output, on_linux.output);
      EXPECT_EQ(on_windows.exit_status, c.status);
      EXPECT_EQ(on_windows.errors, "");
    }
  }
}

// The degree sign is U+00B0 in UTF-8 and the two bytes 0x81 0x8B in CP932.
TEST_P(EnglishTest, DegreeSignIsInTheProgramsEncoding) {
  const RunResult result = RunWindows({"--lang=en"}, "1\r\n3\r\n4\r\n5\r\n6\r\n");
  const std::string degree = GetParam() == Build::kCp932 ? "\x81\x8b" : "\xc2\xb0";
  EXPECT_NE(result.output.find("Angle B =  90.00" + degree + "\r\n"), std::string::npos) << result.output;
}

// Without a standard input handle the first read fails with code 104, in
// English too.
TEST_P(EnglishTest, MissingStandardInputIsAnEnglishIoError) {
  const Build build = GetParam();
  const char* const starter = std::getenv("TRIANGLE_START_WITH_HANDLES");
  ASSERT_NE(starter, nullptr);
  const RunResult result = RunProgram(
      {Launcher(), starter, "no-input", WindowsPath(ProgramPath(build)), "--", "--lang=en"}, "6\r\n");
  EXPECT_EQ(MaskEnglishLocation(result.output),
            Encode(build, EnglishBanner() + EnglishMenu() +
                              EnglishFailureReport(ProgramName(build), "EInOutError", "I/O error (104)")));
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
}

// A question from the command line and a batch, in text, JSON and CSV:
// their failure reports and the records' messages are English.
TEST_P(EnglishTest, ScriptsAreTheLinuxProgramsBytes) {
  const std::string batch =
      "sss 3 4 5\n"
      "aas 0 0 10\n"  // EZeroDivide
      "ssa 10 6 30\n"
      "sss 0 0 0\n"      // EInvalidOp
      "sss 1e309 4 5\n"  // EOverflow
      "sss 1 2 3\n"
      "sss x 4 5\n";
  for (const std::string format : {"json", "csv"}) {
    SCOPED_TRACE(format);
    const std::vector<std::string> arguments{"--lang=en", "--batch", "--format=" + format};
    const RunResult on_linux = RunLinuxAsWindows(arguments, batch);
    for (const std::string_view message :
         {"Floating-point division by zero", "Invalid floating-point operation", "Floating-point overflow"}) {
      ASSERT_NE(on_linux.output.find(message), std::string::npos) << on_linux.output;
    }
    const RunResult on_windows = RunWindows(arguments, batch);
    EXPECT_EQ(on_windows.output, on_linux.output);
    EXPECT_EQ(on_windows.exit_status, 1);
    EXPECT_EQ(on_windows.errors, "");
  }

  const Build build = GetParam();
  const struct {
    std::vector<std::string> arguments;
    std::string output;
  } questions[] = {
      {{"--lang", "en", "sss", "3", "4", "5"}, EnglishReport345()},
      {{"aas", "0", "0", "10", "--lang=en"},
       EnglishFailureReport(ProgramName(build), "EZeroDivide", "Floating-point division by zero")},
      {{"--lang=en", "sss", "1e309", "4", "5"},
       EnglishFailureReport(ProgramName(build), "EOverflow", "Floating-point overflow")},
  };
  for (const auto& q : questions) {
    SCOPED_TRACE(::testing::PrintToString(q.arguments));
    const RunResult on_linux = RunLinuxAsWindows(q.arguments);
    ASSERT_EQ(on_linux.output, Encode(build, q.output));
    const RunResult on_windows = RunWindows(q.arguments);
    EXPECT_EQ(on_windows.output, on_linux.output);
    EXPECT_EQ(on_windows.exit_status, on_linux.exit_status);
    EXPECT_EQ(on_windows.errors, "");
  }
}

// A language is named in lower case ASCII: upper case is refused, and so is
// a full-width "ｅｎ", which the ANSI code page's best fit would make "en"
// were the command line not read in its wide form. The value is shown in the
// program's encoding, '?' for a character CP932 lacks.
TEST_P(EnglishTest, OtherLanguageIsAUsageError) {
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  const auto unknown = [&program](std::string_view shown) {
    return program + ": unknown language '" + std::string(shown) + "': ja or en (see '" + program +
           " --help')\n";
  };
  const struct {
    std::vector<std::string> arguments;
    std::string errors;  // as UTF-8; "": as on Linux
  } cases[] = {
      {{"--lang=fr"}, ""},
      {{"--lang", "fr"}, ""},
      {{"--lang="}, ""},
      {{"--lang=EN"}, ""},
      {{"--lang=en_US"}, ""},
      {{"--lang"}, ""},
      {{"--lang=fr", "sss", "3", "4", "5"}, ""},
      {{"--batch", "--lang=fr"}, ""},
      {{"--lang=ｅｎ"}, unknown("ｅｎ")},
      {{"--lang=日本語"}, unknown("日本語")},
      {{"--lang=é"}, unknown(build == Build::kCp932 ? "?" : "é")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const RunResult on_windows = RunWindows(c.arguments, "6\r\n");
    EXPECT_EQ(on_windows.output, "");
    EXPECT_EQ(on_windows.exit_status, 2);
    if (c.errors.empty()) {
      const RunResult on_linux = RunLinuxAsWindows(c.arguments, "6\r\n");
      ASSERT_EQ(on_linux.exit_status, 2);
      EXPECT_EQ(on_windows.errors, Replaced(on_linux.errors, LinuxName(build), program));
    } else {
      EXPECT_EQ(on_windows.errors, Encode(build, c.errors));
    }
  }
}

// ja, given or not, is the Japanese dialogue, byte for byte.
TEST_P(EnglishTest, JapaneseIsTheDefault) {
  const Build build = GetParam();
  const std::string session = "1\r\n3\r\n4\r\n5\r\n1\r\n1\r\n2\r\n3\r\n5\r\n0\r\n0\r\n10\r\n";
  const std::string japanese = Encode(
      build, Banner() + Menu() + kAskThreeSides + Report345() + Menu() + kAskThreeSides + NotATriangle() +
                 Menu() + kAskOtherSide + FailureReport(ProgramName(build), "EZeroDivide", kZeroDivide));
  for (const std::vector<std::string>& option :
       {std::vector<std::string>{}, std::vector<std::string>{"--lang=ja"},
        std::vector<std::string>{"--lang", "ja"}}) {
    SCOPED_TRACE(::testing::PrintToString(option));
    const RunResult result = RunSession(build, session, WithArguments(option));
    EXPECT_EQ(result.output, japanese);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.errors, "");
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(EnglishTest);

}  // namespace
}  // namespace testing_support
