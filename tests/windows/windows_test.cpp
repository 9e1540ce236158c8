// What only the Windows programs have: standard handles that are missing or
// are pipes of Windows' own, the failure report's location checked against
// the program's machine code, and the DLLs the programs need. The programs
// run under Wine, started through start_with_handles where a test needs
// handles that Wine cannot be given from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/dialogue.h"
#include "windows/both_systems.h"

namespace testing_support {
namespace {

// A setting of the test run, or "" when it is not made.
std::string Setting(const char* name) {
  const char* const value = std::getenv(name);
  return value != nullptr ? value : "";
}

class WindowsTest : public ::testing::TestWithParam<Build> {
 protected:
  void SetUp() override {
    launcher_ = Setting("TRIANGLE_LAUNCHER");
    starter_ = Setting("TRIANGLE_START_WITH_HANDLES");
    objdump_ = Setting("TRIANGLE_OBJDUMP");
    if (launcher_.empty() || starter_.empty() || objdump_.empty()) {
      GTEST_SKIP()
          << "runs only in the windows test preset, which names Wine, start_with_handles and objdump";
    }
  }

  // Runs the build through start_with_handles in `mode` on `input`.
  RunResult StartWithHandles(std::string_view mode, std::string_view input, std::string_view bytes = {}) {
    std::vector<std::string> command{launcher_, starter_, std::string(mode),
                                     WindowsPath(ProgramPath(GetParam()))};
    if (!bytes.empty()) command.emplace_back(bytes);
    RunResult result = RunProgram(command, input);
    result.output = MaskLocation(GetParam(), std::move(result.output));
    return result;
  }

  // What objdump prints for `arguments` and the build's program.
  std::string Objdump(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), objdump_);
    arguments.push_back(ProgramPath(GetParam()));
    const RunResult result = RunProgram(arguments, "");
    EXPECT_EQ(result.exit_status, 0) << result.errors;
    return result.output;
  }

  std::string launcher_;
  std::string starter_;
  std::string objdump_;
};

// Input from a Windows pipe ends when its writer closes it: the read fails
// with ERROR_BROKEN_PIPE, which is the end of input and no error.
TEST_P(WindowsTest, ClosedInputPipeIsTheEndOfInput) {
  const Build build = GetParam();
  struct Case {
    std::string input;
    std::string output;  // after the banner and the first menu
  };
  const Case cases[] = {
      {"", ""},
      {"1\r\n3\r\n4\r\n5\r\n", kAskThreeSides + Report345() + Menu()},
      // CA reads as 0: the cosine of B is 25 / 24, not a triangle.
      {"1\r\n3\r\n4\r\n", kAskThreeSides + NotATriangle() + Menu()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const RunResult result = StartWithHandles("input-pipe", c.input);
    EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + c.output));
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
  }
}

TEST_P(WindowsTest, MissingStandardInputIsError104AtTheFirstRead) {
  const Build build = GetParam();
  const RunResult result = StartWithHandles("no-input", "6\r\n");
  EXPECT_EQ(
      result.output,
      Encode(build, Banner() + Menu() + FailureReport(ProgramName(build), kInOutError, "I/O エラー (104)")));
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
}

// Without a standard output no text can appear, and the first block that
// goes out fails: the run ends with status 1, also after choice 6.
TEST_P(WindowsTest, MissingStandardOutputEndsWithStatusOne) {
  const RunResult result = StartWithHandles("no-output", "6\r\n");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
}

TEST_P(WindowsTest, OutputToAClosedPipeEndsWithStatusOne) {
  const RunResult result = StartWithHandles("closed-output-pipe", "1\r\n3\r\n4\r\n5\r\n6\r\n");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
}

// A reader that goes away after the whole blocks, before the last one: the
// last write is refused and the run ends with status 1, not 0.
TEST_P(WindowsTest, ReaderGoneBeforeTheLastBlockEndsWithStatusOne) {
  const std::size_t size = Encode(GetParam(), Banner() + Menu()).size();
  ASSERT_NE(size % 128, 0u);
  const RunResult result = StartWithHandles("reader-gone", "6\r\n", std::to_string(size / 128 * 128));
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "");
}

std::string Hex(std::uint64_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << value;
  return text.str();
}

// The report names the program's file, with its .exe, and locates the
// failure in the program's machine code: an arithmetic fault at the x87
// instruction that raised it, not at the later one where the unit reported
// it; an I/O error just after the call of the console check that found it.
TEST_P(WindowsTest, ReportLocatesTheFailureInTheProgramsCode) {
  const Build build = GetParam();
  struct Case {
    std::string input;
    std::string shown;
    std::string_view failure_class;
    std::string_view message;
    int back;                      // bytes before the location where the instruction starts
    std::string_view instruction;  // its mnemonic, or the start of it
  };
  const Case cases[] = {
      // 9 / ((2 × 3) × 0)
      {"1\r\n3\r\n0\r\n0\r\n", kAskThreeSides, "EZeroDivide", kZeroDivide, 0, "fdiv"},
      // 0 / 0
      {"1\r\n0\r\n4\r\n4\r\n", kAskThreeSides, "EInvalidOp", kInvalidOp, 0, "fdiv"},
      // The largest extended value, stored into a double.
      {"1\r\n1e309\r\n", "辺 AB ? ", "EOverflow", kOverflow, 0, "fstp"},
      // A direct call is 5 bytes long.
      {"x\r\n", "", kInOutError, kNotANumber, 5, "call"},
  };
  const std::string program_output = Objdump({"-p"});
  const std::size_t image_base_at = program_output.find("ImageBase");
  ASSERT_NE(image_base_at, std::string::npos) << program_output;
  const std::uint64_t image_base = std::stoull(program_output.substr(image_base_at + 9), nullptr, 16);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const RunResult result = RunProgram(ProgramCommand(build), c.input);
    EXPECT_EQ(result.exit_status, 1);
    const std::string expected_start =
        Encode(build, Banner() + Menu() + c.shown + std::string(c.failure_class) + "がモジュール " +
                          ProgramName(build) + " の ");
    EXPECT_EQ(result.output.substr(0, expected_start.size()), expected_start);
    EXPECT_EQ(ProgramName(build), build == Build::kCp932 ? "triangle.exe" : "triangle-utf8.exe");
    EXPECT_EQ(MaskLocation(build, result.output),
              Encode(build, Banner() + Menu() + c.shown +
                                FailureReport(ProgramName(build), c.failure_class, c.message)));

    const std::optional<std::uint64_t> location = ReportedLocation(build, result.output);
    ASSERT_TRUE(location.has_value()) << result.output;
    const std::uint64_t address = image_base + *location - static_cast<std::uint64_t>(c.back);
    const std::string code = Objdump({"-d", "--no-show-raw-insn", "--start-address=" + Hex(address),
                                      "--stop-address=" + Hex(address + 16)});
    // The first instruction's line: "   140003043:\tfdivrp %st,%st(1)".
    const std::string label = Hex(address).substr(2) + ":\t";
    const std::size_t line = code.find(label);
    ASSERT_NE(line, std::string::npos) << code;
    EXPECT_EQ(code.substr(line + label.size(), c.instruction.size()), c.instruction) << code;
  }
}

// Linked statically, the programs need only DLLs that every Windows has
// (advapi32.dll gives the stack protector the random value of its guard).
TEST_P(WindowsTest, ProgramsNeedOnlySystemDlls) {
  const std::set<std::string> system_dlls{"advapi32.dll", "kernel32.dll", "msvcrt.dll", "ucrtbase.dll"};
  std::istringstream lines(Objdump({"-p"}));
  std::string line;
  int dlls = 0;
  while (std::getline(lines, line)) {
    const std::size_t at = line.find("DLL Name: ");
    if (at == std::string::npos) continue;
    std::string name = line.substr(at + 10);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    ++dlls;
    EXPECT_TRUE(system_dlls.contains(name) || name.starts_with("api-ms-win-crt-")) << name;
  }
  EXPECT_GT(dlls, 0);
}

// The optimised programs are hardened: their code calls the stack
// protector's failure routine (so its guard and routine are linked in), and
// Windows may load them at any address, high-entropy included, with their
// data not executable. A dynamic base needs the relocations to move to.
TEST_P(WindowsTest, ProgramsAreHardened) {
  const std::string symbols = Objdump({"-t"});
  for (const std::string symbol : {"__stack_chk_fail", "__stack_chk_guard"}) {
    EXPECT_NE(symbols.find(" " + symbol + "\n"), std::string::npos) << "no symbol " << symbol;
  }
  const std::string code = Objdump({"-d", "--no-show-raw-insn"});
  EXPECT_NE(code.find(" <__stack_chk_fail>"), std::string::npos) << "no call of the stack protector";

  const std::string headers = Objdump({"-p", "-h"});
  const std::size_t at = headers.find("DllCharacteristics");
  ASSERT_NE(at, std::string::npos) << headers;
  const unsigned long characteristics = std::stoul(headers.substr(at + 18), nullptr, 16);
  struct Flag {
    std::string_view name;
    unsigned long bit;
  };
  for (const Flag flag :
       {Flag{"HIGH_ENTROPY_VA", 0x20}, Flag{"DYNAMIC_BASE", 0x40}, Flag{"NX_COMPAT", 0x100}}) {
    EXPECT_EQ(characteristics & flag.bit, flag.bit)
        << flag.name << " is not set: " << std::hex << characteristics;
  }
  EXPECT_NE(headers.find(" .reloc "), std::string::npos) << "no relocations for a dynamic base";
}

INSTANTIATE_FOR_BOTH_BUILDS(WindowsTest);

}  // namespace
}  // namespace testing_support
