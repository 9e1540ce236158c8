// The Windows programs on a Windows console: Wine gives a program started on a
// terminal a console (code page 437) and shows that console on the terminal.
// triangle-utf8.exe writes its texts to the console as UTF-16, so they arrive
// as the Japanese they are; triangle.exe writes its CP932 bytes unchanged, which
// the console shows by code page 437. On a console each statement's output is
// on the screen at once, and Ctrl+Z then Enter at the menu ends the run.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/child_process.h"
#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/english.h"

namespace testing_support {
namespace {

// Wine shows its console on the terminal with escape sequences: the cursor
// hidden and shown around each write, the rest of a line erased, the cursor
// moved right over a blank at the end of a line. The screen's text is what
// remains without them, a move right by n being n blanks.
std::string ScreenText(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\x1b') {
      text += bytes[i];
      continue;
    }
    if (i + 1 < bytes.size() && bytes[i + 1] == '[') {
      // A control sequence: parameters, then one final byte from '@' to '~'.
      std::size_t end = i + 2;
      while (end < bytes.size() && (bytes[end] < '@' || bytes[end] > '~')) ++end;
      if (end == bytes.size()) return text;  // the rest has not arrived
      if (bytes[end] == 'C') {
        const std::string count(bytes.substr(i + 2, end - i - 2));
        text.append(count.empty() ? 1 : std::stoul(count), ' ');
      }
      i = end;
    } else if (i + 1 < bytes.size() && bytes[i + 1] == ']') {
      // An operating system command, such as the window's title, up to BEL.
      const std::size_t end = bytes.find('\a', i);
      if (end == std::string_view::npos) return text;
      i = end;
    } else {
      ++i;  // an escape and one byte
    }
  }
  return text;
}

// What a build's output looks like on the console, as UTF-8.
std::string OnTheConsole(Build build, std::string_view utf8) {
  // triangle.exe's CP932 bytes as a console of code page 437 shows them.
  return build == Build::kUtf8 ? std::string(utf8) : Convert(Encode(build, utf8), "CP437", "UTF-8");
}

// Wine's console is shown on the terminal in the encoding of the locale.
void UseUtf8Locale() {
  if (setenv("LC_ALL", "C.UTF-8", 1) != 0) _exit(126);
}

// A Windows program started under Wine on a new terminal of 80 columns and 25
// lines, its standard error apart on a pipe. The terminal is raw: Wine's
// console reads the keys itself, and Ctrl+Z reaches it as a key instead of
// suspending it.
class ConsoleSession {
 public:
  explicit ConsoleSession(std::string launcher) : launcher_(std::move(launcher)) {}

  // Starts `program` with `arguments`. Now and then Wine cannot lay out a new process's memory
  // and ends at once, saying so on its err:virtual channel; such a start is
  // made again, three tries in all. True once the program has shown
  // something or has ended on its own.
  ::testing::AssertionResult Start(const std::string& program,
                                   const std::vector<std::string>& arguments = {}) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      child_.reset();
      screen_.clear();
      errors_.clear();
      if (!OpenTerminal()) return ::testing::AssertionFailure() << "no terminal";
      error_pipe_.emplace();
      SetDescriptorFlags(error_pipe_->read_end.Get(), /*non_blocking=*/true);
      std::vector<std::string> command{launcher_, program};
      command.insert(command.end(), arguments.begin(), arguments.end());
      child_.emplace(command, ChildStreams{slave_.Get(), slave_.Get(), error_pipe_->write_end.Get()},
                     UseUtf8Locale);
      error_pipe_->write_end.Close();
      while (!deadline_.Passed() && !Read() &&
             !child_->WaitForExit(Deadline(std::chrono::milliseconds(10)))) {
      }
      if (Errors().find("err:virtual:") == std::string::npos) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "Wine could not start " << program << ": " << Errors();
  }

  // Reads the terminal until its text ends with `end` or the deadline passes;
  // the whole text since the last call.
  std::string ScreenUntil(std::string_view end) {
    for (;;) {
      Read();
      std::string text = ScreenText(screen_);
      if (text.ends_with(end) || deadline_.Passed()) {
        screen_.clear();
        return text;
      }
    }
  }

  [[nodiscard]] bool Type(std::string_view keys) const {
    return write(master_.Get(), keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  }

  // The exit status, or nothing when the program did not end in time.
  std::optional<int> ExitStatus() {
    const std::optional<int> status = child_->WaitForExit(deadline_);
    if (!status || !WIFEXITED(*status)) return std::nullopt;
    return WEXITSTATUS(*status);
  }

  // What Wine and the program wrote on standard error so far.
  std::string Errors() {
    if (error_pipe_) errors_ += ReadAvailable(error_pipe_->read_end.Get());
    return errors_;
  }

 private:
  bool OpenTerminal() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return false;
    master_.Reset(master);
    slave_.Reset(slave);
    termios settings{};
    if (tcgetattr(slave, &settings) != 0) return false;
    cfmakeraw(&settings);
    if (tcsetattr(slave, TCSANOW, &settings) != 0) return false;
    SetDescriptorFlags(master, /*non_blocking=*/true);
    SetDescriptorFlags(slave, /*non_blocking=*/false);
    return true;
  }

  // Keeps what reached the terminal since the last read until the screen's
  // text is taken; whether anything did. Waits a little when nothing did.
  bool Read() {
    const std::string bytes = ReadAvailable(master_.Get());
    screen_ += bytes;
    if (bytes.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !bytes.empty();
  }

  std::string launcher_;
  Descriptor master_;
  Descriptor slave_;
  std::optional<Pipe> error_pipe_;
  std::string screen_;  // bytes whose text was not taken yet
  std::string errors_;
  Deadline deadline_;
  std::optional<ChildProcess> child_;  // last, so that it goes first: killed before its streams close
};

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* const launcher = std::getenv("TRIANGLE_LAUNCHER");
    if (launcher == nullptr || *launcher == '\0') GTEST_SKIP() << "runs only in the windows test preset";
    session_.emplace(launcher);
  }

  std::optional<ConsoleSession> session_;
};

class WindowsConsoleTest : public ConsoleTest, public ::testing::WithParamInterface<Build> {};
class Utf8ConsoleTest : public ConsoleTest {};

// The whole menu, the prompt included, is on the screen before anything is
// typed: on a console every statement's output goes out when it ends, where a
// pipe would hold back the last, partial block of 128 bytes.
TEST_P(WindowsConsoleTest, MenuIsOnTheScreenBeforeTheFirstAnswer) {
  const Build build = GetParam();
  ASSERT_TRUE(session_->Start(ProgramPath(build)));
  const std::string first_screen = OnTheConsole(build, Banner() + Menu());
  ASSERT_EQ(session_->ScreenUntil(first_screen), first_screen);

  ASSERT_TRUE(session_->Type("6\r"));
  EXPECT_EQ(session_->ExitStatus(), 0);
  EXPECT_EQ(session_->ScreenUntil("6\r\n"), "6\r\n");
  EXPECT_EQ(session_->Errors(), "");
}

// The console hands the program Ctrl+Z for the end of input, as Windows users
// end it.
TEST_P(WindowsConsoleTest, CtrlZThenEnterAtTheMenuEndsTheRunWithStatusZero) {
  const Build build = GetParam();
  ASSERT_TRUE(session_->Start(ProgramPath(build)));
  const std::string first_screen = OnTheConsole(build, Banner() + Menu());
  ASSERT_EQ(session_->ScreenUntil(first_screen), first_screen);

  ASSERT_TRUE(session_->Type("\x1a\r"));
  EXPECT_EQ(session_->ExitStatus(), 0);
  // The console's echo, then the line end that ends the prompt's line on a
  // console, and nothing after it.
  EXPECT_EQ(session_->ScreenUntil("^Z\r\n\r\n"), "^Z\r\n\r\n");
  EXPECT_EQ(session_->Errors(), "");
}

// The English texts too: triangle-utf8.exe's degree sign reaches the console
// as U+00B0, where its UTF-8 bytes as the code page's would be "┬░", and
// triangle.exe's CP932 bytes 0x81 0x8B show as the code page has them, "üï".
TEST_P(WindowsConsoleTest, EnglishIsShownInTheProgramsEncoding) {
  const Build build = GetParam();
  ASSERT_TRUE(session_->Start(ProgramPath(build), {"--lang=en"}));
  const std::string first_screen = OnTheConsole(build, EnglishBanner() + EnglishMenu());
  ASSERT_EQ(session_->ScreenUntil(first_screen), first_screen);

  const struct {
    std::string_view keys;
    std::string shown;  // after the echo of the keys
  } answers[] = {
      {"1\r", "Side AB ? "},
      {"3\r", "Side BC ? "},
      {"4\r", "Side CA ? "},
      {"5\r", EnglishReport345() + EnglishMenu()},
  };
  for (const auto& answer : answers) {
    ASSERT_TRUE(session_->Type(answer.keys));
    const std::string expected = std::string(answer.keys) + "\n" + OnTheConsole(build, answer.shown);
    ASSERT_EQ(session_->ScreenUntil(expected), expected);
  }
  ASSERT_TRUE(session_->Type("6\r"));
  EXPECT_EQ(session_->ExitStatus(), 0);
  EXPECT_EQ(session_->Errors(), "");
}

// A UTF-8 character cut in two by the end of a 128-byte block is held back
// until the next block completes it. Under the name triangle-utf8-long.exe
// the failure report for "x" is 133 bytes long, and its first block ends
// after the first two bytes of the message's tenth character: the message
// starts at byte 99, and 99 + 9 × 3 = 126.
TEST_F(Utf8ConsoleTest, CharacterCutByTheEndOfABlockIsShownWhole) {
  const Build build = Build::kUtf8;
  const ScratchFolder folder;
  const std::filesystem::path copy = folder.Path() / "triangle-utf8-long.exe";
  std::filesystem::copy_file(ProgramPath(build), copy);
  ASSERT_TRUE(session_->Start(copy.string()));
  const std::string first_screen = Banner() + Menu();
  ASSERT_EQ(session_->ScreenUntil(first_screen), first_screen);

  ASSERT_TRUE(session_->Type("x\r"));
  EXPECT_EQ(session_->ExitStatus(), 1);
  const std::string message = "入力値が数値ではありません.\r\n";
  // The console starts a new line at the report's bare line feed.
  EXPECT_EQ(MaskLocation(build, session_->ScreenUntil(message)),
            "x\r\nEInOutErrorがモジュール triangle-utf8-long.exe の XXXXXXXX で発生しました。\r\n" + message);
  EXPECT_EQ(session_->Errors(), "");
}

INSTANTIATE_FOR_BOTH_BUILDS(WindowsConsoleTest);

}  // namespace
}  // namespace testing_support
