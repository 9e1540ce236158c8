// Standard output on a terminal: each line and each prompt is on the screen as
// soon as its statement ends, so the user sees every question before typing
// the answer. The program runs on a pseudo-terminal; the test types and reads
// on the master side as the user's terminal would.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/child_process.h"
#include "support/dialogue.h"
#include "support/english.h"

namespace testing_support {
namespace {

// What the screen receives for `bytes` when the terminal turns each line feed
// into CR LF on output (ONLCR): the program's CR LF becomes CR CR LF.
std::string WithOutputCrLf(std::string_view bytes) {
  std::string screen;
  for (const char c : bytes) {
    if (c == '\n') screen += '\r';
    screen += c;
  }
  return screen;
}

class TerminalTest : public ::testing::TestWithParam<Build> {
 protected:
  void TearDown() override {
    child_.reset();
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }

  // Opens the terminal, raw (bytes pass both ways untouched) or in the
  // settings a new terminal has.
  void OpenTerminal(bool raw) {
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    SetDescriptorFlags(master_, /*non_blocking=*/true);
    SetDescriptorFlags(slave_, /*non_blocking=*/false);
    ASSERT_EQ(tcgetattr(slave_, &settings_), 0);
    if (raw) {
      cfmakeraw(&settings_);
      ASSERT_EQ(tcsetattr(slave_, TCSANOW, &settings_), 0);
    }
  }

  // Starts the build, after it `options`, with all three standard streams
  // on the terminal and waits for its first question.
  ::testing::AssertionResult Start(const std::vector<std::string>& options = {}) {
    std::vector<std::string> command{ProgramPath(GetParam())};
    command.insert(command.end(), options.begin(), options.end());
    child_.emplace(command, ChildStreams{slave_, slave_, slave_});
    if (child_->WaitUntilReadingInput(deadline_)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program never asked for input";
  }

  [[nodiscard]] bool Type(std::string_view keys) const {
    return write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  }

  // Types `keys`; true once the program has taken them (as many bytes as
  // typed, whatever the terminal made of them) and waits for more.
  ::testing::AssertionResult TypeAndWait(std::string_view keys) {
    const std::uint64_t taken = child_->BytesRead();
    if (!Type(keys)) return ::testing::AssertionFailure() << "the keys could not be typed";
    if (child_->WaitUntilReadingInput(deadline_, taken + keys.size())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program did not come back to read after " << ::testing::PrintToString(std::string(keys));
  }

  // Everything that has reached the screen and was not read before.
  [[nodiscard]] std::string Screen() const { return ReadAvailable(master_); }

  // Types `keys` that end the run and checks that it ends with status 0.
  void EndWith(std::string_view keys) {
    ASSERT_TRUE(Type(keys));
    const std::optional<int> status = child_->WaitForExit(deadline_);
    ASSERT_TRUE(status.has_value()) << "the run did not end after "
                                    << ::testing::PrintToString(std::string(keys));
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
  }

  int master_ = -1;
  int slave_ = -1;
  termios settings_{};
  Deadline deadline_;
  std::optional<ChildProcess> child_;
};

TEST_P(TerminalTest, EachQuestionIsOnTheScreenBeforeItsAnswerIsTyped) {
  const Build build = GetParam();
  ASSERT_NO_FATAL_FAILURE(OpenTerminal(/*raw=*/true));
  ASSERT_TRUE(Start());
  ASSERT_EQ(Screen(), Encode(build, Banner() + Menu()));

  // The Enter key of a raw terminal gives a CR alone.
  ASSERT_TRUE(TypeAndWait("1\r"));
  ASSERT_EQ(Screen(), Encode(build, "辺 AB ? "));
  ASSERT_TRUE(TypeAndWait("3\r"));
  ASSERT_EQ(Screen(), Encode(build, "辺 BC ? "));
  ASSERT_TRUE(TypeAndWait("4\r"));
  ASSERT_EQ(Screen(), Encode(build, "辺 CA ? "));
  ASSERT_TRUE(TypeAndWait("5\r"));
  ASSERT_EQ(Screen(), Encode(build, Report345() + Menu()));

  ASSERT_NO_FATAL_FAILURE(EndWith("6\r"));
  EXPECT_EQ(Screen(), "");
}

// A terminal in its usual settings hands the program LF for the Enter key
// (ICRNL), echoes the typed line, and writes the program's CR LF as CR CR LF
// (ONLCR).
TEST_P(TerminalTest, CookedTerminalWorksWithTheEnterKey) {
  const Build build = GetParam();
  ASSERT_NO_FATAL_FAILURE(OpenTerminal(/*raw=*/false));
  ASSERT_TRUE((settings_.c_iflag & ICRNL) != 0 && (settings_.c_oflag & OPOST) != 0 &&
              (settings_.c_oflag & ONLCR) != 0 && (settings_.c_lflag & ICANON) != 0 &&
              (settings_.c_lflag & ECHO) != 0)
      << "a new terminal is expected to be in canonical mode with echo, ICRNL and ONLCR";
  ASSERT_TRUE(Start());
  ASSERT_EQ(Screen(), WithOutputCrLf(Encode(build, Banner() + Menu())));

  ASSERT_TRUE(TypeAndWait("1\r"));
  ASSERT_EQ(Screen(), "1\r\n" + Encode(build, "辺 AB ? "));
  ASSERT_TRUE(TypeAndWait("3\r"));
  ASSERT_EQ(Screen(), "3\r\n" + Encode(build, "辺 BC ? "));
  ASSERT_TRUE(TypeAndWait("4\r"));
  ASSERT_EQ(Screen(), "4\r\n" + Encode(build, "辺 CA ? "));
  ASSERT_TRUE(TypeAndWait("5\r"));
  ASSERT_EQ(Screen(), "5\r\n" + WithOutputCrLf(Encode(build, Report345() + Menu())));

  ASSERT_NO_FATAL_FAILURE(EndWith("6\r"));
  EXPECT_EQ(Screen(), "6\r\n");
}

// Ctrl-D at the start of a line hands the program a read of no bytes: the
// end of input, which at the menu ends the run normally, with a line end, so
// that the shell's prompt starts on a line of its own. (Through a pipe or
// into a file the output ends with the menu's prompt, as the pipe and menu
// tests have it.)
TEST_P(TerminalTest, CtrlDAtTheMenuEndsTheRunWithStatusZero) {
  const Build build = GetParam();
  ASSERT_NO_FATAL_FAILURE(OpenTerminal(/*raw=*/false));
  ASSERT_EQ(settings_.c_cc[VEOF], '\x04') << "a new terminal is expected to take Ctrl-D for the end of input";
  ASSERT_TRUE(Start());
  ASSERT_EQ(Screen(), WithOutputCrLf(Encode(build, Banner() + Menu())));
  ASSERT_NO_FATAL_FAILURE(EndWith("\x04"));
  EXPECT_EQ(Screen(), WithOutputCrLf("\r\n"));
}

// In English, the same screens with the English texts, and the same line
// end after Ctrl-D.
TEST_P(TerminalTest, EnglishDialogueOnACookedTerminal) {
  const Build build = GetParam();
  ASSERT_NO_FATAL_FAILURE(OpenTerminal(/*raw=*/false));
  ASSERT_TRUE(Start({kEnglish}));
  ASSERT_EQ(Screen(), WithOutputCrLf(Encode(build, EnglishBanner() + EnglishMenu())));

  ASSERT_TRUE(TypeAndWait("1\r"));
  ASSERT_EQ(Screen(), "1\r\n" + Encode(build, "Side AB ? "));
  ASSERT_TRUE(TypeAndWait("3\r"));
  ASSERT_EQ(Screen(), "3\r\n" + Encode(build, "Side BC ? "));
  ASSERT_TRUE(TypeAndWait("4\r"));
  ASSERT_EQ(Screen(), "4\r\n" + Encode(build, "Side CA ? "));
  ASSERT_TRUE(TypeAndWait("5\r"));
  const std::string report = EnglishReport345() + EnglishMenu();
  ASSERT_EQ(Screen(), "5\r\n" + WithOutputCrLf(Encode(build, report)));

  ASSERT_NO_FATAL_FAILURE(EndWith("\x04"));
  EXPECT_EQ(Screen(), WithOutputCrLf("\r\n"));
}

INSTANTIATE_FOR_BOTH_BUILDS(TerminalTest);

}  // namespace
}  // namespace testing_support
