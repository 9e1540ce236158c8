// --draw FILE: the page the run's triangles are drawn on. Its exact bytes for
// sessions of every kind of figure, in Japanese and in English, against pages
// checked in and looked at in a browser; a dialogue that is byte for byte the
// one without the option; a page that cannot be opened, or that is a standard
// stream's own file, a usage error before the dialogue; a closed standard
// stream, which the page never stands in for; a page that cannot be written
// later, which leaves the dialogue alone and is named at the end; and the
// page's file, its mode and its writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/text_count.h"
#include "support/tracer.h"

#ifndef TRIANGLE_EXPECTED_PAGES
#error "The build defines TRIANGLE_EXPECTED_PAGES, the folder of the expected pages"
#endif

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Every kind of figure: each choice once, choice 3 with its tangent case
// (one triangle printed twice) and with one report, a question refused, a
// report that cannot be drawn (a negative angle A and negative sides), then
// a flat one (choice 3's degenerate report, whose side AB is all but 0).
const std::string kEveryFigure = std::string(kEachChoiceOnce) +
                                 "3\r\n30\r\n10\r\n5\r\n"
                                 "3\r\n30\r\n10\r\n12\r\n"
                                 "1\r\n1\r\n2\r\n3\r\n"
                                 "4\r\n100\r\n10\r\n100\r\n"
                                 "3\r\n90\r\n10\r\n10\r\n"
                                 "6\r\n";

// The drawing fits the figure whatever the triangle's size.
constexpr std::string_view kExtremeSizes =
    "2\r\n1e150\r\n30\r\n2e150\r\n"
    "2\r\n1e-150\r\n150\r\n2e-150\r\n"
    "6\r\n";

// Needles, whose labels find no room inside: sides 1, 1 and 1.9999, angles
// of 0.01° at B and C, and a tall one of 89.99° at B and C.
constexpr std::string_view kNeedles =
    "1\r\n1\r\n1\r\n1.9999\r\n"
    "4\r\n0.01\r\n10\r\n0.01\r\n"
    "4\r\n89.99\r\n1\r\n89.99\r\n"
    "6\r\n";

std::string Expected(std::string_view name) {
  return Contents(fs::path(TRIANGLE_EXPECTED_PAGES) / (std::string(name) + ".html"));
}

// The page of a run that solves nothing: the head and the end.
std::string PageWithoutFigures() {
  const std::string expected = Expected("every_figure");
  return expected.substr(0, expected.find("<figure>")) + "</body>\n</html>\n";
}

RunOptions Drawing(const fs::path& page) {
  RunOptions options;
  options.arguments = {"--draw", page.string()};
  return options;
}

class DrawOptionTest : public ::testing::TestWithParam<Build> {};

// The page is UTF-8 whatever the program's encoding, so both builds write
// the same bytes; in English too, whose page has every kind of figure of
// the Japanese one. TRIANGLE_WRITE_EXPECTED_PAGES=1 writes the expected
// pages anew from the UTF-8 build, to be looked at before they are checked
// in.
TEST_P(DrawOptionTest, PageOfEachSessionIsExactlyTheExpectedOne) {
  const Build build = GetParam();
  ScratchFolder folder;
  const struct {
    const char* name;
    std::string_view input;
    std::vector<std::string> language;
  } sessions[] = {
      {"every_figure", kEveryFigure, {}},
      {"extreme_sizes", kExtremeSizes, {}},
      {"needles", kNeedles, {}},
      {"english", kEveryFigure, {"--lang=en"}},
  };
  for (const auto& [name, input, language] : sessions) {
    SCOPED_TRACE(name);
    const fs::path page = folder.Path() / "page.html";
    RunOptions options = Drawing(page);
    options.arguments.insert(options.arguments.begin(), language.begin(), language.end());
    RunOptions plain_options;
    plain_options.arguments = language;
    const RunResult drawn = RunSession(build, input, options);
    const RunResult plain = RunSession(build, input, plain_options);
    EXPECT_EQ(drawn.exit_status, 0);
    EXPECT_EQ(drawn.errors, "");
    EXPECT_EQ(drawn.output, plain.output);
    const char* const write = std::getenv("TRIANGLE_WRITE_EXPECTED_PAGES");
    if (write != nullptr && std::string(write) == "1" && build == Build::kUtf8) {
      std::ofstream(fs::path(TRIANGLE_EXPECTED_PAGES) / (std::string(name) + ".html"), std::ios::binary)
          << Contents(page);
    }
    EXPECT_EQ(Contents(page), Expected(name));
  }
}

// A run that ends with the failure report keeps every figure before it: the
// page stands whole up to its last figure, without the end that a normal
// end writes.
TEST_P(DrawOptionTest, FailureReportKeepsTheFiguresBeforeIt) {
  ScratchFolder folder;
  const fs::path page = folder.Path() / "page.html";
  // Three sides 0: cos B is 0 / 0, an invalid operation, after one report.
  const RunResult result = RunSession(GetParam(), "1\r\n3\r\n4\r\n5\r\n1\r\n0\r\n0\r\n0\r\n", Drawing(page));
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
  const std::string expected = Expected("every_figure");
  const std::size_t first_figure_end = expected.find("</figure>\n") + 10;
  EXPECT_EQ(Contents(page), expected.substr(0, first_figure_end));
}

// Refused before the dialogue: one line on standard error naming the page
// and the system's reason, nothing on standard output, status 2, and no
// file made. Of the options, the first that is not --draw decides.
TEST_P(DrawOptionTest, PageThatCannotBeOpenedIsAUsageError) {
  const std::string program = ProgramName(GetParam());
  ScratchFolder folder;
  const std::string missing = (folder.Path() / "no" / "page.html").string();
  const std::string page = (folder.Path() / "page.html").string();
  const std::string see_help = " (see '" + program + " --help')\n";
  const struct {
    std::vector<std::string> arguments;
    std::string errors;
  } cases[] = {
      {{"--draw", missing}, program + ": cannot open '" + missing + "': No such file or directory\n"},
      {{"--draw=" + missing}, program + ": cannot open '" + missing + "': No such file or directory\n"},
      {{"--draw", folder.Path().string()},
       program + ": cannot open '" + folder.Path().string() + "': Is a directory\n"},
      {{"--draw="}, program + ": cannot open '': No such file or directory\n"},
      {{"--draw=" + missing + "\x1b[2J"},
       program + ": cannot open '" + missing + "?[2J': No such file or directory\n"},
      {{"--draw"}, program + ": option '--draw' requires an argument" + see_help},
      {{"--batch", "--draw"}, program + ": option '--draw' requires an argument" + see_help},
      {{"--draw", page, "--bogus"}, program + ": unrecognized option '--bogus'" + see_help},
      {{"--draws", page}, program + ": unrecognized option '--draws'" + see_help},
      {{"--Draw=" + page}, program + ": unrecognized option '--Draw=" + page + "'" + see_help},
  };
  for (const auto& [arguments, errors] : cases) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    RunOptions options;
    options.arguments = arguments;
    const RunResult result = RunSession(GetParam(), "6\r\n", options);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.errors, errors);
    EXPECT_FALSE(fs::exists(page));
  }
}

// The page refused before anything is emptied: the file that standard input
// reads or standard output writes, by any name (its own, /dev/stdin, another
// link), as cat refuses an input that is its output. One line on standard
// error names it, the status is 2, and the file keeps its bytes.
TEST_P(DrawOptionTest, PageThatIsAStandardStreamsFileIsAUsageError) {
  const std::string program = ProgramName(GetParam());
  ScratchFolder folder;
  const std::string file = (folder.Path() / "answers").string();
  const std::string link = (folder.Path() / "link").string();
  const std::string kept = "1\r\n3\r\n4\r\n5\r\n6\r\n";
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string output;
    std::string errors;
  } cases[] = {
      {{"--draw", file}, "", file, program + ": the page '" + file + "' is standard output\n"},
      {{"--draw=" + file}, file, "", program + ": the page '" + file + "' is standard input\n"},
      {{"--draw", "/dev/stdout"}, "", file, program + ": the page '/dev/stdout' is standard output\n"},
      {{"--draw", "/dev/stdin"}, file, "", program + ": the page '/dev/stdin' is standard input\n"},
      {{"--draw", link}, file, "", program + ": the page '" + link + "' is standard input\n"},
      {{"--draw", file}, file, file, program + ": the page '" + file + "' is standard input\n"},
  };
  for (const auto& [arguments, input, output, errors] : cases) {
    SCOPED_TRACE(::testing::Message() << "arguments " << ::testing::PrintToString(arguments) << ", input '"
                                      << input << "', output '" << output << "'");
    std::ofstream(file, std::ios::binary) << kept;
    fs::remove(link);
    fs::create_hard_link(file, link);
    RunOptions options;
    options.arguments = arguments;
    options.input.path = input;
    options.output.path = output;
    const RunResult result = RunSession(GetParam(), "6\r\n", options);
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.errors, errors);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(Contents(file), kept);
  }
}

// A device has nothing to empty: /dev/null may be the page and both
// standard streams at once.
TEST_P(DrawOptionTest, DeviceMayBeThePageAndAStandardStream) {
  RunOptions options = Drawing("/dev/null");
  options.input.path = "/dev/null";
  options.output.path = "/dev/null";
  const RunResult result = RunSession(GetParam(), "", options);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.errors, "");
}

// A standard stream closed at start stays closed with a page: the run gives
// the same dialogue and status as without the option, and the page is the
// one that the same failure gives on an open stream (a read of a folder, a
// full device) or, with standard error closed, the one of a run with every
// stream open.
TEST_P(DrawOptionTest, ClosedStandardStreamGivesWhatItGivesWithoutAPage) {
  const Build build = GetParam();
  ScratchFolder folder;
  const fs::path page = folder.Path() / "page.html";
  const fs::path reference_page = folder.Path() / "reference.html";
  struct Case {
    const char* name = nullptr;
    RunOptions closed;
    RunOptions reference;
    int status = 0;
  };
  Case cases[] = {
      {"standard input", {}, {}, 1}, {"standard output", {}, {}, 1}, {"standard error", {}, {}, 0}};
  cases[0].closed.input.closed = true;
  cases[0].reference.input.path = "/";
  cases[1].closed.output.closed = true;
  cases[1].reference.output.path = "/dev/full";
  cases[2].closed.error.closed = true;
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult plain = RunSession(build, kEveryFigure, c.closed);
    EXPECT_EQ(plain.exit_status, c.status);
    c.closed.arguments = {"--draw", page.string()};
    const RunResult drawn = RunSession(build, kEveryFigure, c.closed);
    EXPECT_EQ(drawn.exit_status, plain.exit_status);
    EXPECT_EQ(drawn.output, plain.output);
    EXPECT_EQ(drawn.errors, plain.errors);
    c.reference.arguments = {"--draw", reference_page.string()};
    RunSession(build, kEveryFigure, c.reference);
    ASSERT_TRUE(Contents(reference_page).starts_with("<!DOCTYPE html>\n"));
    EXPECT_EQ(Contents(page), Contents(reference_page));
  }
  // The last, with standard error closed, is the whole page.
  EXPECT_EQ(Contents(page), Expected("every_figure"));
}

// Standard error is written only when something fails, so the page is
// looked for while the dialogue waits for its first answer: on a descriptor
// above 2, with descriptor 2 still closed.
TEST_P(DrawOptionTest, PageKeepsOffAClosedStandardError) {
  ScratchFolder folder;
  const fs::path page = folder.Path() / "page.html";
  Pipe input;
  const Descriptor output(open("/dev/null", O_WRONLY | O_CLOEXEC));
  ChildProcess child({ProgramPath(GetParam()), "--draw", page.string()},
                     {input.read_end.Get(), output.Get(), -1});
  const Deadline deadline;
  ASSERT_TRUE(child.WaitUntilReadingInput(deadline));
  const std::map<int, std::string> descriptors = child.OpenDescriptors();
  EXPECT_EQ(descriptors.count(STDERR_FILENO), 0U) << descriptors.at(STDERR_FILENO);
  const auto named = std::find_if(descriptors.begin(), descriptors.end(), [&](const auto& entry) {
    return entry.second == fs::canonical(page).string();
  });
  ASSERT_NE(named, descriptors.end());
  EXPECT_GT(named->first, STDERR_FILENO);
  input.write_end.Close();  // the end of input ends the run as choice 6 does
  const std::optional<int> status = child.WaitForExit(deadline);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_EQ(Contents(page), PageWithoutFigures());
}

void AllowThreeDescriptors() {
  const rlimit limit{3, 3};
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(126);
}

// With standard output closed and no room for a descriptor above 2, the
// page cannot be kept off standard output's: a usage error.
TEST_P(DrawOptionTest, NoRoomAboveTheStandardDescriptorsIsAUsageError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' run-time cannot start without a descriptor to spare";
#endif
  ScratchFolder folder;
  const std::string page = (folder.Path() / "page.html").string();
  RunOptions options = Drawing(page);
  options.output.closed = true;
  options.prepare = AllowThreeDescriptors;
  const RunResult result = RunSession(GetParam(), kEveryFigure, options);
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.errors, ProgramName(GetParam()) + ": cannot open '" + page + "': Too many open files\n");
}

// The options' other forms: --draw=FILE, a FILE that begins with '-', and
// the last --draw of several.
TEST_P(DrawOptionTest, EveryFormOfTheOptionNamesItsPage) {
  ScratchFolder folder;
  const fs::path first = folder.Path() / "first.html";
  const fs::path dash = folder.Path() / "-dash.html";
  const std::string input = "1\r\n3\r\n4\r\n5\r\n6\r\n";
  const std::string expected =
      Expected("every_figure").substr(0, Expected("every_figure").find("</figure>\n") + 10) +
      "</body>\n</html>\n";
  const struct {
    std::vector<std::string> arguments;
    fs::path page;
  } cases[] = {
      {{"--draw=" + first.string()}, first},
      {{"--draw", dash.string()}, dash},
      {{"--draw", first.string(), "--draw=" + dash.string()}, dash},
  };
  for (const auto& [arguments, page] : cases) {
    SCOPED_TRACE("arguments " + ::testing::PrintToString(arguments));
    fs::remove(page);
    RunOptions options;
    options.arguments = arguments;
    const RunResult result = RunSession(GetParam(), input, options);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(Contents(page), expected);
  }
}

constexpr rlim_t kPageSizeLimit = 6000;

void LimitPageSize() {
  const rlimit limit{kPageSizeLimit, kPageSizeLimit};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
}

// A page write that fails once the dialogue runs drops that figure and every
// later one; the dialogue goes on byte for byte; the end names the page and
// the error on standard error, and makes the status 1.
TEST_P(DrawOptionTest, PageThatCannotBeWrittenLeavesTheDialogueAlone) {
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  const RunResult plain = RunSession(build, kEveryFigure);
  ASSERT_EQ(plain.exit_status, 0);

  // A full device takes not even the page's head.
  const RunResult full = RunSession(build, kEveryFigure, Drawing("/dev/full"));
  EXPECT_EQ(full.output, plain.output);
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_EQ(full.errors, program + ": cannot write '/dev/full': No space left on device\n");

  // A file-size limit stops the page inside a figure: what it wrote of that
  // figure is cut off again, so the page ends after a whole figure.
  ScratchFolder folder;
  const fs::path page = folder.Path() / "page.html";
  RunOptions options = Drawing(page);
  options.prepare = LimitPageSize;
  const RunResult limited = RunSession(build, kEveryFigure, options);
  EXPECT_EQ(limited.output, plain.output);
  EXPECT_EQ(limited.exit_status, 1);
  EXPECT_EQ(limited.errors, program + ": cannot write '" + page.string() + "': File too large\n");
  const std::string written = Contents(page);
  ASSERT_LT(written.size(), kPageSizeLimit);
  ASSERT_TRUE(written.ends_with("</figure>\n")) << written;
  EXPECT_EQ(written, Expected("every_figure").substr(0, written.size()));

  // After a failure report the status is 1 already; the page is named all
  // the same.
  const RunResult failed = RunSession(build, "1\r\n0\r\n0\r\n0\r\n", Drawing("/dev/full"));
  EXPECT_EQ(failed.exit_status, 1);
  EXPECT_EQ(failed.errors, program + ": cannot write '/dev/full': No space left on device\n");
}

mode_t umask_to_set = 0;

void SetUmask() { umask(umask_to_set); }

// Made as a user's tools make files, mode 0666 less the umask; a file that
// is there already is emptied first.
TEST_P(DrawOptionTest, PageIsCreatedWithTheUmasksModeOrEmptied) {
  ScratchFolder folder;
  for (const mode_t mask : {mode_t{022}, mode_t{0}, mode_t{077}}) {
    SCOPED_TRACE(mask);
    const fs::path page = folder.Path() / "page.html";
    fs::remove(page);
    umask_to_set = mask;
    RunOptions options = Drawing(page);
    options.prepare = SetUmask;
    ASSERT_EQ(RunSession(GetParam(), "6\r\n", options).exit_status, 0);
    struct stat status {};
    ASSERT_EQ(stat(page.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
  }
  const fs::path page = folder.Path() / "page.html";
  std::ofstream(page) << std::string(100000, 'x');
  ASSERT_EQ(RunSession(GetParam(), "6\r\n", Drawing(page)).exit_status, 0);
  EXPECT_EQ(Contents(page), Expected("every_figure").substr(0, Expected("every_figure").find("<figure>")) +
                                "</body>\n</html>\n");
}

// Seen by the system call tracer: the page is opened close-on-exec and not
// emptied by the open but after it, before its first write; it is written
// with one call for its head, one for each figure and one for its end.
TEST_P(DrawOptionTest, PageIsOpenedCloseOnExecAndWrittenOnceAPiece) {
  if (!TracerWorks()) GTEST_SKIP() << kTracer << " cannot trace here";
  ScratchFolder folder;
  const fs::path page = folder.Path() / "page.html";
  const fs::path trace = folder.Path() / "trace";
  const RunResult result =
      RunProgram({kTracer, "-qq", "-e", "trace=openat,ftruncate,write", "-e", "signal=none", "-s", "0", "-o",
                  trace.string(), ProgramPath(GetParam()), "--draw", page.string()},
                 kEveryFigure);
  ASSERT_EQ(result.exit_status, 0);
  std::istringstream lines(Contents(trace));
  std::string line;
  std::string page_fd;
  std::vector<std::string> writes;  // the page's, as "size = result"
  bool emptied_before_writes = false;
  const std::regex open_line(R"re(^openat\(AT_FDCWD, "([^"]*)", ([A-Z_|]+), 0666\) = (\d+)$)re");
  const std::regex truncate_line(R"(^ftruncate\((\d+), 0\) += 0$)");
  const std::regex write_line(R"(^write\((\d+), ""\.\.\., (\d+)\) += (\d+)$)");
  std::smatch match;
  while (std::getline(lines, line)) {
    // (The coverage build opens its counter files too.)
    if (std::regex_match(line, match, open_line) && match[1].str() == page.string()) {
      EXPECT_EQ(match[2].str(), "O_WRONLY|O_CREAT|O_NOCTTY|O_CLOEXEC");
      page_fd = match[3].str();
    } else if (std::regex_match(line, match, truncate_line) && match[1].str() == page_fd) {
      emptied_before_writes = writes.empty();
    } else if (std::regex_match(line, match, write_line) && match[1].str() == page_fd) {
      EXPECT_EQ(match[2].str(), match[3].str()) << line;
      writes.push_back(match[2].str());
    }
  }
  ASSERT_FALSE(page_fd.empty()) << Contents(trace);
  EXPECT_TRUE(emptied_before_writes) << Contents(trace);
  EXPECT_EQ(writes.size(), Count(Expected("every_figure"), "<figure>") + 2) << Contents(trace);
}

INSTANTIATE_FOR_BOTH_BUILDS(DrawOptionTest);

}  // namespace
}  // namespace testing_support
