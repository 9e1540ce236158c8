// The scripting face on Windows: a batch's JSON and CSV are the Linux
// program's bytes, faults and all; one question in text is the .exe's own
// dialogue; the names of files and pages are taken from the wide command
// line, given in UTF-8 in the records and shown in the program's encoding on
// standard error; and a reader that has gone is no error to report. The
// programs run under Wine, which maps its drive Z: to the root of the file
// system.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/descriptors.h"
#include "support/dialogue.h"
#include "windows/both_systems.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFormats[] = {"json", "csv"};

// Each way a line can come out, the three faults between questions that
// compute: two solutions, a question refused, values and lines that are no
// question, every separator and line end.
std::string HandWrittenBatch() {
  return "# a kind and three values\n"
         "sss 3 4 5\n"
         "aas 0 0 10\r\n"  // EZeroDivide
         "ssa 10 6 30\n"   // two solutions
         "sss 0 0 0\n"     // EInvalidOp
         "sas 3 90 4\r"
         "sss 1e309 4 5\n"  // EOverflow, storing the first value
         "asa,60,10,60\r\n"
         "\"aas\", \"30\", \"60\", \"10\"\n"
         "sss 1 2 3\n"  // not a triangle
         "sss x 4 5\n"
         "sss 3 4\n"
         "ttt 3 4 5\n"
         "sss \xff 4 5\n" +
         std::string(5000, '7') +
         "\n"
         "\n"
         "4 100 10 100\n";
}

// Questions of every kind with values of up to six decimals, and after every
// seventh one of the three faults: each question after a fault must compute
// the bits it computes on Linux, whose unit has not faulted.
std::string DrawnBatch(int questions) {
  constexpr const char* kKinds[] = {"sss", "sas", "ssa", "asa", "aas"};
  constexpr const char* kFaults[] = {"aas 0 0 10", "sss 0 0 0", "sss 1e309 4 5"};
  std::uint64_t state = 20270103;
  const auto next = [&state](std::uint64_t below) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return (state >> 33) % below;
  };
  std::string batch;
  for (int i = 0; i < questions; ++i) {
    if (i % 7 == 6) {
      batch += std::string(kFaults[next(3)]) + "\n";
      continue;
    }
    batch += kKinds[next(5)];
    for (int v = 0; v < 3; ++v) {
      batch += " " + std::to_string(next(180) + 1) + "." + std::to_string(next(1000000));
    }
    batch += "\n";
  }
  return batch;
}

std::string Batch() { return HandWrittenBatch() + DrawnBatch(350) + "1 3 4 5"; }  // no last line end

// A file name as a JSON string's characters: a backslash escaped.
std::string InJson(std::string_view name) { return Replaced(std::string(name), "\\", "\\\\"); }

// é and the ohm sign (U+2126), which CP932 lacks, and the Greek capital
// omega (U+03A9), which it has: a best fit would give the ohm sign as the
// omega.
constexpr std::string_view kE = "\xc3\xa9";
constexpr std::string_view kOmega = "\xce\xa9";
constexpr std::string_view kOhm = "\xe2\x84\xa6";

// UTF-8 text as the build shows it on standard error, as UTF-8.
std::string Shown(Build build, std::string_view utf8) {
  if (build == Build::kUtf8) return std::string(utf8);
  return Replaced(Replaced(std::string(utf8), kE, "?"), kOhm, "?");
}

class ScriptTest : public WindowsProgramTest {
 protected:
  // The Windows program with `arguments`, on `input`.
  static RunResult RunWindows(std::vector<std::string> arguments, std::string_view input = "") {
    return RunProgram(ProgramCommand(GetParam()), input, WithArguments(std::move(arguments)));
  }

  static RunResult RunLinux(std::vector<std::string> arguments, std::string_view input = "") {
    return RunProgram({LinuxProgram(GetParam())}, input, WithArguments(std::move(arguments)));
  }
};

// From standard input and from a file, which differ only in the name each
// record gives: Windows reads the file by its own calls.
TEST_P(ScriptTest, BatchRecordsAreTheLinuxProgramsBytes) {
  const std::string batch = Batch();
  const ScratchFolder scratch;
  const fs::path file = scratch.Path() / "batch.txt";
  std::ofstream(file, std::ios::binary) << batch;
  for (const std::string format : kFormats) {
    SCOPED_TRACE(format);
    const RunResult on_linux = RunLinux({"--batch", "--format=" + format}, batch);
    for (const std::string_view part : {"EZeroDivide", "EInvalidOp", "EOverflow", "not a triangle",
                                        "not a number", "longer than 4096 bytes"}) {
      ASSERT_NE(on_linux.output.find(part), std::string::npos) << "the batch has no " << part;
    }
    // A record in JSON shows its line, the byte that is not UTF-8 as U+FFFD.
    if (format == "json") {
      ASSERT_NE(on_linux.output.find("\xef\xbf\xbd"), std::string::npos);
    }
    ASSERT_EQ(on_linux.exit_status, 1);
    ASSERT_EQ(on_linux.errors, "");

    const RunResult from_input = RunWindows({"--batch", "--format=" + format}, batch);
    EXPECT_EQ(from_input.output, on_linux.output);
    EXPECT_EQ(from_input.exit_status, 1);
    EXPECT_EQ(from_input.errors, "");

    const RunResult linux_file = RunLinux({"--batch", "--format=" + format, file.string()});
    const std::string name = WindowsPath(file);
    const RunResult from_file = RunWindows({"--format", format, "--batch", name});
    EXPECT_EQ(from_file.output,
              Replaced(linux_file.output, file.string(), format == "json" ? InJson(name) : name));
    EXPECT_EQ(from_file.exit_status, 1);
    EXPECT_EQ(from_file.errors, "");
  }
}

// The question's bytes, its failure report and its status are those of the
// dialogue after the question's prompts. A fault of the solving is located
// at the same instruction: both solve with one copy of the code. A failure
// while the values are read and stored is located in the asking, which the
// optimised build writes out in place in the menu and in the script apart,
// so there the location is left out of the comparison.
TEST_P(ScriptTest, OneQuestionInTextIsTheExesOwnDialogue) {
  enum class End { kMenu, kReport, kReportWhileAsking };
  const struct {
    std::vector<std::string> question;
    std::string answers;  // the same question in the dialogue, from the menu's choice on
    std::string prompts;  // the prompts the dialogue shows before its answer
    End end;              // after the answer: the menu again, or the failure report
  } cases[] = {
      {{"sss", "3", "4", "5"}, "1\r\n3\r\n4\r\n5\r\n", kAskThreeSides, End::kMenu},
      {{"ssa", "10", "6", "30"}, "3\r\n30\r\n10\r\n6\r\n", kAskOtherAngle, End::kMenu},
      {{"3", "30", "10", "6"}, "3\r\n30\r\n10\r\n6\r\n", kAskOtherAngle, End::kMenu},
      {{"SAS", "3", "90", "4"}, "2\r\n3\r\n90\r\n4\r\n", kAskIncludedAngle, End::kMenu},
      {{"asa", "60", "10", "60"}, "4\r\n60\r\n10\r\n60\r\n", kAskIncludedSide, End::kMenu},
      {{"aas", "30", "60", "1e1"}, "5\r\n30\r\n60\r\n1e1\r\n", kAskOtherSide, End::kMenu},
      {{"sss", "-1", "2", "3"}, "1\r\n-1\r\n2\r\n3\r\n", kAskThreeSides, End::kMenu},
      {{"aas", "0", "0", "10"}, "5\r\n0\r\n0\r\n10\r\n", kAskOtherSide, End::kReport},
      {{"sss", "0", "0", "0"}, "1\r\n0\r\n0\r\n0\r\n", kAskThreeSides, End::kReport},
      {{"sss", "1e309", "4", "5"}, "1\r\n1e309\r\n", "辺 AB ? ", End::kReportWhileAsking},
      {{"sss", "3", "x", "5"}, "1\r\n3\r\nx\r\n", "辺 AB ? 辺 BC ? ", End::kReportWhileAsking},
  };
  const Build build = GetParam();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.question));
    const RunResult dialogue = RunProgram(ProgramCommand(build), c.answers);
    const std::string start = Encode(build, Banner() + Menu() + c.prompts);
    const std::string end = c.end == End::kMenu ? Encode(build, Menu()) : "";
    ASSERT_TRUE(dialogue.output.starts_with(start)) << dialogue.output;
    ASSERT_TRUE(dialogue.output.ends_with(end)) << dialogue.output;
    ASSERT_GT(dialogue.output.size(), start.size() + end.size());
    const std::string answer =
        dialogue.output.substr(start.size(), dialogue.output.size() - start.size() - end.size());
    ASSERT_EQ(ReportedLocation(build, answer).has_value(), c.end != End::kMenu) << answer;

    const RunResult one = RunWindows(c.question);
    if (c.end == End::kReportWhileAsking) {
      EXPECT_EQ(MaskLocation(build, one.output), MaskLocation(build, answer));
    } else {
      EXPECT_EQ(one.output, answer);
    }
    EXPECT_EQ(one.exit_status, dialogue.exit_status);
    EXPECT_EQ(one.errors, "");
  }
}

// The names are in characters outside the ANSI code page, and in none that
// CP932 has (é, the ohm sign) beside one it has (Ω): a record gives a file's
// name in UTF-8, a line on standard error in the program's encoding.
TEST_P(ScriptTest, NamesAreTakenAsTypedAndShownInTheProgramsEncoding) {
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  const ScratchFolder scratch;
  const std::string odd = std::string(kE) + "-" + std::string(kOmega) + "-" + std::string(kOhm);
  const fs::path file = scratch.Path() / ("問題-" + odd + ".txt");
  const fs::path missing = scratch.Path() / ("無-" + odd + ".txt");
  const fs::path page = scratch.Path() / ("図-" + odd + ".html");
  const std::string batch = "sss 3 4 5\nbogus\n";
  std::ofstream(file, std::ios::binary) << batch;

  // The records of standard input, named "-", as the Linux program gives them.
  const std::string json = RunLinux({"--batch", "--format=json"}, batch).output;
  const std::string csv = RunLinux({"--batch", "--format=csv"}, batch).output;
  ASSERT_NE(json.find("\"file\":\"-\","), std::string::npos) << json;
  const RunResult as_json = RunWindows({"--batch", "--format=json", WindowsPath(missing), WindowsPath(file)});
  EXPECT_EQ(as_json.output,
            "{\"file\":\"" + InJson(WindowsPath(missing)) +
                "\",\"result\":\"error\",\"error\":\"cannot open: File not found\","
                "\"solutions\":[]}\n" +
                Replaced(json, "\"file\":\"-\"", "\"file\":\"" + InJson(WindowsPath(file)) + "\""));
  EXPECT_EQ(as_json.errors,
            Encode(build, program + ": " + Shown(build, WindowsPath(missing)) + ": File not found\n"));
  EXPECT_EQ(as_json.exit_status, 1);
  const RunResult as_csv = RunWindows({"--batch", "--format=csv", WindowsPath(file)});
  EXPECT_EQ(as_csv.output, Replaced(csv, "\r\n-,", "\r\n" + WindowsPath(file) + ","));

  // In text, a line that is no question is named by its file and number.
  const RunResult as_text = RunWindows({"--batch", WindowsPath(file)});
  EXPECT_EQ(as_text.errors, Encode(build, program + ": " + Shown(build, WindowsPath(file)) +
                                              ":2: a question is a kind and three values\n"));
  EXPECT_EQ(as_text.exit_status, 1);

  // The page is made under its name as typed.
  const fs::path linux_page = scratch.Path() / "linux.html";
  ASSERT_EQ(RunLinux({"--batch", "--format=json", "--draw", linux_page.string()}, batch).exit_status, 1);
  const RunResult drawn =
      RunWindows({"--batch", "--format=json", "--draw=" + WindowsPath(page), WindowsPath(file)});
  EXPECT_EQ(drawn.exit_status, 1);
  EXPECT_EQ(Contents(page), Contents(linux_page));

  // A value that is no kind.
  const RunResult kind = RunWindows({odd, "3", "4", "5"});
  EXPECT_EQ(kind.output, "");
  EXPECT_EQ(kind.exit_status, 2);
  EXPECT_EQ(kind.errors,
            Encode(build, program + ": unknown kind '" + Shown(build, odd) +
                              "': sss, sas, ssa, asa, aas or 1 to 5 (see '" + program + " --help')\n"));
}

// The page may not be one of the batch's files, whatever name either goes
// by: the file is left as it was.
TEST_P(ScriptTest, PageThatIsOneOfTheBatchsFilesIsAUsageError) {
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  const ScratchFolder scratch;
  const std::string odd = std::string(kE) + "-" + std::string(kOmega) + "-" + std::string(kOhm);
  const fs::path file = scratch.Path() / ("問題-" + odd + ".txt");
  const fs::path link = scratch.Path() / ("link-" + odd + ".txt");
  const fs::path other = scratch.Path() / "other.txt";
  const std::string batch = "sss 3 4 5\n";
  std::ofstream(file, std::ios::binary) << batch;
  std::ofstream(other, std::ios::binary) << batch;
  fs::create_hard_link(file, link);
  const struct {
    std::vector<std::string> arguments;
    fs::path page;  // as the line names it
  } cases[] = {
      {{"--batch", "--draw", WindowsPath(file), WindowsPath(file)}, file},
      {{"--batch", "--format=csv", WindowsPath(other), "--draw=" + WindowsPath(link), WindowsPath(file)},
       link},
      {{"--draw", WindowsPath(file), "--batch", WindowsPath(link)}, file},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const RunResult result = RunWindows(c.arguments);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.errors, Encode(build, program + ": the page '" + Shown(build, WindowsPath(c.page)) +
                                               "' is one of the batch's files\n"));
    EXPECT_EQ(Contents(file), batch);
  }
  // Another file of the same bytes is another file.
  const RunResult apart = RunWindows({"--batch", "--draw", WindowsPath(other), WindowsPath(file)});
  EXPECT_EQ(apart.exit_status, 0);
  EXPECT_EQ(apart.errors, "");
  EXPECT_TRUE(Contents(other).starts_with("<!DOCTYPE html>")) << Contents(other);
}

// A pipe without a reader, one of Linux's under Wine or one of Windows' own,
// ends the run with status 1 and nothing said: the reader is not there to
// hear it. A full disk is said.
TEST_P(ScriptTest, ReaderThatHasGoneIsNoErrorToReport) {
  const Build build = GetParam();
  const char* const starter = std::getenv("TRIANGLE_START_WITH_HANDLES");
  ASSERT_NE(starter, nullptr);
  const std::string batch = DrawnBatch(2000);
  // The reader that goes after a part of the output reads it before the
  // program's input is fed, so the batch is a file.
  const ScratchFolder scratch;
  const fs::path file = scratch.Path() / "batch.txt";
  std::ofstream(file, std::ios::binary) << batch;
  for (const std::string format : kFormats) {
    SCOPED_TRACE(format);
    RunOptions closed = WithArguments({"--batch", "--format=" + format});
    closed.close_output_after = 0;
    const RunResult linux_pipe = RunProgram(ProgramCommand(build), batch, closed);
    EXPECT_EQ(linux_pipe.exit_status, 1);
    EXPECT_EQ(linux_pipe.errors, "");

    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{"closed-output-pipe"}, std::vector<std::string>{"reader-gone", "70000"}}) {
      SCOPED_TRACE(mode[0]);
      std::vector<std::string> command{Launcher(), starter, mode[0], WindowsPath(ProgramPath(build))};
      command.insert(command.end(), mode.begin() + 1, mode.end());
      command.insert(command.end(), {"--", "--batch", "--format=" + format, WindowsPath(file)});
      const RunResult windows_pipe = RunProgram(command, "");
      EXPECT_EQ(windows_pipe.exit_status, 1);
      EXPECT_EQ(windows_pipe.errors, "");
    }

    RunOptions full = WithArguments({"--batch", "--format=" + format});
    full.output.path = "/dev/full";
    const RunResult disk_full = RunProgram(ProgramCommand(build), batch, full);
    EXPECT_EQ(disk_full.exit_status, 1);
    EXPECT_EQ(disk_full.errors,
              Encode(build, ProgramName(build) + ": cannot write standard output: Disk full\n"));
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(ScriptTest);

}  // namespace
}  // namespace testing_support
