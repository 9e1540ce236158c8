// An unusual but ordinary environment: a file-size limit, standard streams
// handed over non-blocking, SIGFPE blocked or sent from outside, and a
// program file whose name holds control bytes or that was deleted while it
// runs. Each run ends in the program's own behaviour, never in a death by a
// signal of its own making, and the failure report names the file safely.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/child_process.h"
#include "support/descriptors.h"
#include "support/dialogue.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kFileSizeLimit = 256;

class EnvironmentTest : public ::testing::TestWithParam<Build> {};

TEST_P(EnvironmentTest, WritePastTheFileSizeLimitEndsWithStatusOne) {
  const Build build = GetParam();
  ScratchFolder folder;
  const fs::path output_file = folder.Path() / "output";
  std::ofstream(output_file).close();
  RunOptions options;
  options.output.path = output_file.string();
  options.prepare = [] {
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
  };
  const RunResult result = RunSession(build, LongSession(10), options);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(Contents(output_file), Encode(build, LongSessionOutput(10)).substr(0, kFileSizeLimit));
}

rlim_t file_size_limit = 0;  // the limit that LimitFileSize sets

void LimitFileSize() {
  const rlimit limit{file_size_limit, file_size_limit};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
}

// The last, partial block is written at the end of the run: a limit that
// refuses any of it is a failure like any other, and a limit of exactly the
// output's size is no failure at all.
TEST_P(EnvironmentTest, LastBlockPastTheFileSizeLimitEndsWithStatusOne) {
  const Build build = GetParam();
  const std::string output = Encode(build, Banner() + Menu() + Menu());
  const rlim_t size = output.size();
  ASSERT_NE(size % 128, 0u);
  struct Case {
    rlim_t limit;
    int status;
  };
  for (const Case c : {Case{size / 128 * 128, 1}, Case{size - 1, 1}, Case{size, 0}}) {
    SCOPED_TRACE("a limit of " + std::to_string(c.limit) + " bytes");
    ScratchFolder folder;
    const fs::path output_file = folder.Path() / "output";
    std::ofstream(output_file).close();
    RunOptions options;
    options.output.path = output_file.string();
    file_size_limit = c.limit;
    options.prepare = LimitFileSize;
    const RunResult result = RunSession(build, "7\r\n6\r\n", options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, c.status);
    EXPECT_EQ(Contents(output_file), output.substr(0, c.limit));
  }
}

rlim_t stack_limit = 0;  // the limit that LimitStack sets

// A fixed stack limit, and the same layout on every run: with the addresses
// randomised, how much of the stack the start-up takes varies from run to run.
void LimitStack() {
  const rlimit limit{stack_limit, stack_limit};
  if (personality(ADDR_NO_RANDOMIZE) == -1 || setrlimit(RLIMIT_STACK, &limit) != 0) _exit(126);
}

// Under the smallest stack a normal session runs with, a failure found deep
// in the dialogue (an arithmetic fault, an answer that is not a number) is
// still reported.
TEST_P(EnvironmentTest, FailureIsReportedUnderTheSmallestStackASessionRunsWith) {
  const Build build = GetParam();
  RunOptions options;
  options.prepare = LimitStack;
  const std::string solved = "2\r\n3\r\n90\r\n4\r\n6\r\n";
  constexpr rlim_t kKiB = 1024;
  for (stack_limit = 4 * kKiB; stack_limit < 256 * kKiB; stack_limit += kKiB) {
    if (RunSession(build, solved, options).exit_status == 0) break;
  }
  ASSERT_LT(stack_limit, 256 * kKiB) << "no normal session ran";
  SCOPED_TRACE("a stack of " + std::to_string(stack_limit / kKiB) + " KiB");
  struct Case {
    std::string input;
    std::string output;
  };
  const Case cases[] = {
      {"2\r\n3\r\n0\r\n4\r\n",
       kAskIncludedAngle + FailureReport(ProgramName(build), "EZeroDivide", kZeroDivide)},
      {"2\r\n3\r\nx\r\n", "辺 AB ? 角 B  ? " + FailureReport(ProgramName(build), kInOutError, kNotANumber)},
  };
  for (const Case& c : cases) {
    const RunResult result = RunSession(build, c.input, options);
    EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + c.output));
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
  }
}

TEST_P(EnvironmentTest, NonBlockingStreamsAreWaitedOn) {
  const Build build = GetParam();
  // The input arrives only after the program has looked for it, and the
  // output, far more than a pipe holds, is read only later.
  constexpr int kSolves = 500;
  RunOptions options;
  options.non_blocking = true;
  options.delay_ms = 200;
  const RunResult result = RunSession(build, LongSession(kSolves), options);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, Encode(build, LongSessionOutput(kSolves)));
  EXPECT_EQ(result.errors, "");
}

// Nothing to read at first, then the writer goes: the end of input, which
// at the menu ends the run normally, not a failed read.
TEST_P(EnvironmentTest, NonBlockingInputClosedLaterEndsTheRunNormally) {
  const Build build = GetParam();
  RunOptions options;
  options.non_blocking = true;
  options.delay_ms = 200;
  const RunResult result = RunSession(build, "", options);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, Encode(build, Banner() + Menu()));
}

TEST_P(EnvironmentTest, ArithmeticFaultIsReportedWithSigfpeBlocked) {
  const Build build = GetParam();
  RunOptions options;
  options.prepare = [] {
    sigset_t arithmetic_signal;
    sigemptyset(&arithmetic_signal);
    sigaddset(&arithmetic_signal, SIGFPE);
    if (sigprocmask(SIG_BLOCK, &arithmetic_signal, nullptr) != 0) _exit(126);
  };
  const RunResult result = RunSession(build, "1\r\n0\r\n4\r\n5\r\n", options);
  EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + kAskThreeSides +
                                             FailureReport(ProgramName(build), "EZeroDivide", kZeroDivide)));
  EXPECT_EQ(result.exit_status, 1);
}

TEST_P(EnvironmentTest, SigfpeFromOutsideIsNoArithmeticFault) {
  const Build build = GetParam();
  Pipe input;
  Pipe output;
  ChildProcess child({ProgramPath(build)},
                     ChildStreams{input.read_end.Get(), output.write_end.Get(), output.write_end.Get()});
  input.read_end.Close();
  output.write_end.Close();
  const Deadline deadline;
  ASSERT_TRUE(child.WaitUntilReadingInput(deadline));
  ASSERT_EQ(kill(child.Pid(), SIGFPE), 0);
  const std::optional<int> status = child.WaitForExit(deadline);
  SetDescriptorFlags(output.read_end.Get(), /*non_blocking=*/true);
  const std::string written = ReadAvailable(output.read_end.Get());
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGFPE) << "wait status " << *status;
  // Only the whole blocks written before the signal; no report.
  const std::string expected = Encode(build, Banner() + Menu());
  EXPECT_EQ(written, expected.substr(0, expected.size() / 128 * 128));
}

// The program's name in the failure report of a run that read "x", which
// is not a number.
std::string ReportedName(Build build, const RunResult& result) {
  EXPECT_EQ(result.exit_status, 1);
  const std::string head = Encode(build, Banner() + Menu() + std::string(kInOutError) + "がモジュール ");
  const std::string tail = Encode(build, " の ");
  const std::string& output = result.output;
  if (!output.starts_with(head) || output.find(tail, head.size()) == std::string::npos) return output;
  return output.substr(head.size(), output.find(tail, head.size()) - head.size());
}

// The same for a copy of the program under another name.
std::string ReportOfCopy(Build build, const fs::path& copy, const RunOptions& options = {}) {
  return ReportedName(build, RunProgram({copy.string()}, "x\r\n", options));
}

TEST_P(EnvironmentTest, ControlBytesInTheFileNameAreShownAsQuestionMarks) {
  const Build build = GetParam();
  ScratchFolder folder;
  const fs::path copy = folder.Path() / "tri\nangle\x1b[31m\x7f";
  fs::copy_file(ProgramPath(build), copy);
  EXPECT_EQ(ReportOfCopy(build, copy), "tri?angle?[31m?");
}

// U+0080 to U+009F are control characters in UTF-8 (U+009B is an 8-bit CSI);
// in CP932 their second bytes lead Japanese characters, here 0x9B 0x9B.
TEST_P(EnvironmentTest, C1ControlsInTheFileNameAreShownAsQuestionMarksInUtf8Only) {
  const Build build = GetParam();
  ScratchFolder folder;
  const std::string name =
      "a\xC2\x9B"
      "31m\xC2\x80\xC2\x9F\xC2\xA0\x9B\x9B";
  const fs::path copy = folder.Path() / name;
  fs::copy_file(ProgramPath(build), copy);
  EXPECT_EQ(ReportOfCopy(build, copy), build == Build::kUtf8 ? "a?31m??\xC2\xA0\x9B\x9B" : name);
}

std::string deleted_copy;  // the copy that ExecDeletedCopy runs

// Opens the copy, deletes it and runs it from the open descriptor: the
// program runs from a file that no longer has a name.
void ExecDeletedCopy() {
  const int fd = open(deleted_copy.c_str(), O_RDONLY);
  if (fd < 0 || unlink(deleted_copy.c_str()) != 0) _exit(126);
  char* const argv[] = {deleted_copy.data(), nullptr};
  fexecve(fd, argv, environ);
  _exit(127);
}

TEST_P(EnvironmentTest, DeletedProgramFileIsNamedWithoutTheSystemsMark) {
  const Build build = GetParam();
  ScratchFolder folder;
  const fs::path copy = folder.Path() / "triangle-copy";
  fs::copy_file(ProgramPath(build), copy);
  deleted_copy = copy.string();
  RunOptions options;
  options.prepare = ExecDeletedCopy;
  EXPECT_EQ(ReportOfCopy(build, copy, options), "triangle-copy");
  EXPECT_FALSE(fs::exists(copy));
}

// Only the system's own mark, " (deleted)" with its blank, is dropped, and
// only from a file that has no link left: a file that is named so and still
// there keeps its whole name.
TEST_P(EnvironmentTest, NameThatEndsInTheMarkIsKeptWhileTheFileHasLinks) {
  const Build build = GetParam();
  ScratchFolder folder;
  const fs::path copy = folder.Path() / "triangle (deleted)";
  fs::copy_file(ProgramPath(build), copy);
  EXPECT_EQ(ReportOfCopy(build, copy), "triangle (deleted)");
}

constexpr int kNoNamespace = 77;

std::string scratch_folder;  // where MarkLikeNameOfADeletedFile works

// Runs a deleted copy of the program whose /proc/self/exe reads
// "<folder>/triangle(deleted)", without the blank of the system's mark,
// and leads to the deleted file, which has no link left: in a mount
// namespace, /proc is an empty file system but for that link, which goes
// through a link in the folder to the real /proc's descriptor of the file.
void MarkLikeNameOfADeletedFile() {
  const std::string real_proc = scratch_folder + "/proc";
  const std::string name = scratch_folder + "/triangle(deleted)";
  std::string copy = scratch_folder + "/copy";
  const int fd = open(copy.c_str(), O_RDONLY);  // stays open across the exec
  if (fd < 0 || unlink(copy.c_str()) != 0 || mkdir(real_proc.c_str(), 0700) != 0) _exit(126);
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("/proc", real_proc.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
      mount("none", "/proc", "tmpfs", 0, nullptr) != 0 || mkdir("/proc/self", 0755) != 0 ||
      symlink(name.c_str(), "/proc/self/exe") != 0) {
    _exit(kNoNamespace);
  }
  if (symlink((real_proc + "/self/fd/" + std::to_string(fd)).c_str(), name.c_str()) != 0) _exit(126);
  char* const argv[] = {copy.data(), nullptr};
  fexecve(fd, argv, environ);
  _exit(127);
}

TEST_P(EnvironmentTest, MarkWithoutItsBlankIsPartOfTheName) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' run-time needs /proc to start";
#endif
  const Build build = GetParam();
  ScratchFolder folder;
  scratch_folder = folder.Path().string();
  fs::copy_file(ProgramPath(build), folder.Path() / "copy");
  RunOptions options;
  options.prepare = MarkLikeNameOfADeletedFile;
  const RunResult result = RunProgram({(folder.Path() / "copy").string()}, "x\r\n", options);
  if (result.exit_status == kNoNamespace) GTEST_SKIP() << "no right to make a mount namespace here";
  EXPECT_EQ(ReportedName(build, result), "triangle(deleted)");
}

// Runs the program where /proc is an empty file system: a mount namespace of
// its own, which needs the right to make one.
void HideProc() {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
    _exit(kNoNamespace);
  }
}

TEST_P(EnvironmentTest, ProgramWithoutAReadableFileNameIsNamedQuestionMark) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' run-time needs /proc to start";
#endif
  const Build build = GetParam();
  RunOptions options;
  options.prepare = HideProc;
  const RunResult result = RunSession(build, "x\r\n", options);
  if (result.exit_status == kNoNamespace) GTEST_SKIP() << "no right to make a mount namespace here";
  EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + std::string(kInOutError) +
                                             "がモジュール ? の XXXXXXXX で発生しました。\n" +
                                             std::string(kNotANumber) + ".\r\n"));
  EXPECT_EQ(result.exit_status, 1);
}

INSTANTIATE_FOR_BOTH_BUILDS(EnvironmentTest);

}  // namespace
}  // namespace testing_support
