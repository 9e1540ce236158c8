// The program's file name in the failure report and in the usage error, for
// a program copied to a name that is not ASCII: the UTF-8 program writes the
// name in UTF-8, the CP932 program in CP932 with '?' for each character that
// CP932 lacks, never a close relative of it. The programs run under Wine,
// which gives them the UTF-16 of the Linux name's UTF-8.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/descriptors.h"
#include "support/dialogue.h"
#include "windows/both_systems.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

struct NameCase {
  std::string folder;  // under the scratch folder, "" for none
  std::string file;    // the program's new name
  std::string cp932;   // the name as the CP932 program shows it, as UTF-8
};

// A folder of folders whose path is longer than MAX_PATH, 260 characters:
// 12 folders of 27 characters.
std::string DeepFolder() {
  std::string folder;
  for (int depth = 0; depth < 12; ++depth)
    folder += "三角形の形を求める三角形の形を求める三角形の形を求める/";
  return folder;
}

const std::vector<NameCase>& NameCases() {
  static const std::vector<NameCase> cases{
      {"", "三角形.exe", "三角形.exe"},
      // Korean, which CP932 lacks: one '?' a character.
      {"", "삼각형.exe", "???.exe"},
      // A best fit would write 'e'.
      {"", "triangle-é.exe", "triangle-?.exe"},
      // Both end in 0x5C in CP932, the byte of a backslash, which ends no
      // folder there.
      {"", "表ソ.exe", "表ソ.exe"},
      // Outside the BMP: two UTF-16 units, one character, one '?'.
      {"", "𠮷野家.exe", "?野家.exe"},
      // A folder in characters outside the ANSI code page; a path longer
      // than MAX_PATH.
      {"図面", "三角形.exe", "三角形.exe"},
      {DeepFolder(), "三角形.exe", "三角形.exe"},
  };
  return cases;
}

class ProgramNameTest : public WindowsProgramTest {
 protected:
  void SetUp() override {
    WindowsProgramTest::SetUp();
    if (IsSkipped()) return;
    launcher_ = Launcher();
  }

  // Copies the build's program to `c`'s name and runs it with `arguments` on
  // `input`.
  RunResult RunCopy(const NameCase& c, const std::vector<std::string>& arguments, std::string_view input) {
    const fs::path folder = scratch_.Path() / c.folder;
    fs::create_directories(folder);
    const fs::path program = folder / c.file;
    fs::copy_file(ProgramPath(GetParam()), program, fs::copy_options::overwrite_existing);
    std::vector<std::string> command{launcher_, program.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    RunResult result = RunProgram(command, input);
    result.output = MaskLocation(GetParam(), std::move(result.output));
    return result;
  }

  // The name as the build shows it, as UTF-8.
  static std::string Shown(const NameCase& c) { return GetParam() == Build::kUtf8 ? c.file : c.cp932; }

  std::string launcher_;
  ScratchFolder scratch_;
};

TEST_P(ProgramNameTest, FailureReportNamesTheProgramsFile) {
  const Build build = GetParam();
  for (const NameCase& c : NameCases()) {
    SCOPED_TRACE((fs::path(c.folder) / c.file).string());
    const RunResult result = RunCopy(c, {}, "x\r\n");
    EXPECT_EQ(result.output,
              Encode(build, Banner() + Menu() + FailureReport(Shown(c), kInOutError, kNotANumber)));
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.errors, "");
  }
}

TEST_P(ProgramNameTest, UsageErrorNamesTheProgramsFile) {
  const Build build = GetParam();
  for (const NameCase& c : NameCases()) {
    SCOPED_TRACE((fs::path(c.folder) / c.file).string());
    const RunResult result = RunCopy(c, {"--bogus"}, "");
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.errors,
              Encode(build, Shown(c) + ": unrecognized option '--bogus' (see '" + Shown(c) + " --help')\n"));
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(ProgramNameTest);

}  // namespace
}  // namespace testing_support
