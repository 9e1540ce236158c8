// --draw FILE on Windows: the Windows programs write the page that the Linux
// programs of the same build write, byte for byte; the page's name is taken
// as typed, in any characters; a page that cannot be opened is a usage error
// and one that cannot be written is named at the end; the dialogue is the
// same with a page as without. The programs run under Wine, which maps its
// drive Z: to the root of the file system.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/text_count.h"
#include "windows/both_systems.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Each choice once, a report that cannot be drawn (angles B and C of 100
// degrees) and a question refused (a flat triangle).
const std::string kSession = std::string(kEachChoiceOnce) +
                             "4\r\n100\r\n10\r\n100\r\n"
                             "1\r\n1\r\n2\r\n3\r\n"
                             "6\r\n";
// The figures of its page: one for each report and one for the refusal.
constexpr std::size_t kSessionFigures = 8;

constexpr std::string_view kOneReport = "1\r\n3\r\n4\r\n5\r\n6\r\n";

// Wine's words for ERROR_PATH_NOT_FOUND and ERROR_ACCESS_DENIED, which end
// in a full stop and a line break there.
constexpr std::string_view kPathNotFound = "Path not found";
constexpr std::string_view kAccessDenied = "Access denied";

// Runs the Linux program of `build`'s encoding.
RunResult RunLinux(Build build, std::string_view input, const RunOptions& options) {
  RunResult result = RunProgram({LinuxProgram(build)}, input, options);
  result.output = MaskLocation(build, std::move(result.output));
  return result;
}

// The page the Linux program of `build`'s encoding writes for `input`.
std::string LinuxPage(Build build, std::string_view input) {
  const ScratchFolder folder;
  const fs::path page = folder.Path() / "page.html";
  const RunResult result = RunLinux(build, input, WithArguments({"--draw", page.string()}));
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.errors, "");
  return Contents(page);
}

// The usage error's line for a page that cannot be opened.
std::string CannotOpen(const std::string& program, const std::string& page, std::string_view reason) {
  return program + ": cannot open '" + page + "': " + std::string(reason) + "\n";
}

class PageTest : public WindowsProgramTest {};

TEST_P(PageTest, PageIsTheOneTheLinuxProgramWrites) {
  const ScratchFolder folder;
  const fs::path linux_page = folder.Path() / "linux.html";
  const fs::path windows_page = folder.Path() / "windows.html";
  const RunResult on_linux = RunLinux(GetParam(), kSession, WithArguments({"--draw", linux_page.string()}));
  ASSERT_EQ(on_linux.exit_status, 0);
  ASSERT_EQ(on_linux.errors, "");
  const std::string expected = Contents(linux_page);
  ASSERT_TRUE(expected.ends_with("</html>\n")) << expected;
  ASSERT_EQ(Count(expected, "<figure>"), kSessionFigures) << expected;

  // A file that is there already is emptied first.
  std::ofstream(windows_page, std::ios::binary) << std::string(100000, 'x');
  const RunResult on_windows =
      RunSession(GetParam(), kSession, WithArguments({"--draw", WindowsPath(windows_page)}));
  EXPECT_EQ(on_windows.exit_status, 0);
  EXPECT_EQ(on_windows.errors, "");
  EXPECT_EQ(on_windows.output, on_linux.output);
  EXPECT_EQ(Contents(windows_page), expected);
}

// The name comes from the command line in UTF-16: main's argv holds '?' for
// each character that the ANSI code page lacks. The Japanese name is not in
// a Western code page; the Korean one is in neither that nor CP932.
TEST_P(PageTest, PageNameIsTakenAsTypedInAnyCharacters) {
  const std::string expected = LinuxPage(GetParam(), kOneReport);
  ASSERT_TRUE(expected.ends_with("</html>\n")) << expected;
  const struct {
    const char* folder;
    const char* file;
    bool joined;  // --draw=FILE, not --draw FILE
  } cases[] = {
      {"図面", "三角形.html", false},
      {"図面", "三角形.html", true},
      {"도면", "삼각형.html", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + "/" + c.file + (c.joined ? " joined" : " apart"));
    const ScratchFolder scratch;
    const fs::path folder = scratch.Path() / c.folder;
    fs::create_directory(folder);
    const std::string name = WindowsPath(folder / c.file);
    const RunResult result = RunSession(GetParam(), kOneReport,
                                        WithArguments(c.joined ? std::vector<std::string>{"--draw=" + name}
                                                               : std::vector<std::string>{"--draw", name}));
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(Contents(folder / c.file), expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "another file made";
  }
}

// Refused before the dialogue: nothing on standard output, status 2, and one
// line on standard error that names the page as typed and gives the system's
// words for the reason, without their full stop and line break.
TEST_P(PageTest, PageThatCannotBeOpenedIsAUsageError) {
  const std::string program = ProgramName(GetParam());
  const ScratchFolder scratch;
  const fs::path missing_folder = scratch.Path() / "missing";
  const std::string missing = WindowsPath(missing_folder / "page.html");
  const std::string folder = WindowsPath(scratch.Path());
  const struct {
    std::vector<std::string> arguments;
    std::string shown;
    std::string_view reason;
  } cases[] = {
      {{"--draw", missing}, missing, kPathNotFound},
      {{"--draw=" + missing}, missing, kPathNotFound},
      {{"--draw", folder}, folder, kAccessDenied},
  };
  for (const auto& [arguments, shown, reason] : cases) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    const RunResult result = RunSession(GetParam(), kOneReport, WithArguments(arguments));
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.errors, CannotOpen(program, shown, reason));
    EXPECT_FALSE(fs::exists(missing_folder));
  }
}

TEST_P(PageTest, DialogueIsTheSameWithAPageAsWithout) {
  const std::string_view inputs[] = {
      kSession,
      "",                           // input ends at the menu
      "1\r\n0\r\n0\r\n0\r\n",       // 0 / 0: the failure report
      "1\r\n3\r\n4\r\n5\r\nx\r\n",  // not a number, after a report
  };
  const ScratchFolder scratch;
  const std::string page = WindowsPath(scratch.Path() / "page.html");
  for (const std::string_view input : inputs) {
    SCOPED_TRACE(::testing::PrintToString(std::string(input)));
    const RunResult plain = RunSession(GetParam(), input);
    ASSERT_NE(plain.output, "");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--draw", page}, {"--draw=" + page}}) {
      const RunResult drawn = RunSession(GetParam(), input, WithArguments(arguments));
      EXPECT_EQ(drawn.output, plain.output);
      EXPECT_EQ(drawn.exit_status, plain.exit_status);
      EXPECT_EQ(drawn.errors, plain.errors);
    }
  }
}

constexpr rlim_t kPageSizeLimit = 6000;

// Wine's process takes Linux's file-size limit: a write past it fails with
// EFBIG, which Wine gives the program as a failed WriteFile, once the signal
// that would end the process is ignored.
void LimitFileSize() {
  const rlimit limit{kPageSizeLimit, kPageSizeLimit};
  if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
}

// A page write that fails while the dialogue runs: what it wrote of its
// figure is cut off again, so the page ends after its last whole figure, the
// dialogue goes on byte for byte, and the run's end names the page and the
// system's reason on standard error, with status 1.
TEST_P(PageTest, PageThatCannotBeWrittenLeavesTheDialogueAlone) {
  const std::string expected = LinuxPage(GetParam(), kSession);
  ASSERT_GT(expected.size(), kPageSizeLimit);
  const RunResult plain = RunSession(GetParam(), kSession);
  ASSERT_EQ(plain.exit_status, 0);

  const ScratchFolder scratch;
  const fs::path page = scratch.Path() / "page.html";
  RunOptions options = WithArguments({"--draw", WindowsPath(page)});
  options.prepare = LimitFileSize;
  const RunResult result = RunSession(GetParam(), kSession, options);
  EXPECT_EQ(result.output, plain.output);
  EXPECT_EQ(result.exit_status, 1);
  const std::string start = ProgramName(GetParam()) + ": cannot write '" + WindowsPath(page) + "': ";
  EXPECT_TRUE(result.errors.starts_with(start)) << result.errors;
  EXPECT_GT(result.errors.size(), start.size() + 1) << "no reason given";
  EXPECT_TRUE(result.errors.ends_with("\n")) << result.errors;
  EXPECT_EQ(Count(result.errors, "\n"), 1u) << result.errors;
  EXPECT_EQ(Count(result.errors, "\r"), 0u) << result.errors;
  EXPECT_FALSE(result.errors.ends_with(".\n")) << result.errors;

  const std::string written = Contents(page);
  ASSERT_LT(written.size(), kPageSizeLimit);
  EXPECT_TRUE(written.ends_with("</figure>\n")) << written;
  EXPECT_EQ(written, expected.substr(0, written.size()));
}

INSTANTIATE_FOR_BOTH_BUILDS(PageTest);

}  // namespace
}  // namespace testing_support
