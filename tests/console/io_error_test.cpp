// The console's I/O errors in-process: standard input and output on system
// calls that fail with a chosen errno, and the exact failure report each
// gives; calls refused for a non-blocking descriptor are waited on and
// retried without losing or repeating a byte.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/posix_system.h"
#include "support/dialogue.h"

namespace console {
namespace {

using testing_support::Build;
using testing_support::Encode;
using testing_support::kInOutError;

// Which call fails how.
struct Faults {
  int read_error = 0;   // the errno of every read, 0: none
  int write_error = 0;  // the errno of the first write, 0: none
  int poll_error = 0;   // the errno of every poll, 0: none
  int refusals = 0;     // this many reads and writes, every other one, are refused with EAGAIN
};

// What the fake calls do: the input they hand out, the output they collect.
struct Script {
  std::string_view input;
  Faults faults;
  std::string output;
  int calls = 0;
  int refused = 0;
  int polls = 0;
};

Script script;

bool Refuse() {
  if (script.refused == script.faults.refusals || script.calls++ % 2 != 0) return false;
  ++script.refused;
  errno = EAGAIN;
  return true;
}

ssize_t FakeRead(int /*fd*/, void* buffer, std::size_t size) {
  if (script.faults.read_error != 0) return errno = script.faults.read_error, -1;
  if (Refuse()) return -1;
  const std::size_t count = std::min(size, script.input.size());
  std::memcpy(buffer, script.input.data(), count);
  script.input.remove_prefix(count);
  return static_cast<ssize_t>(count);
}

ssize_t FakeWrite(int /*fd*/, const void* bytes, std::size_t size) {
  if (script.faults.write_error != 0) return errno = std::exchange(script.faults.write_error, 0), -1;
  if (Refuse()) return -1;
  // A slow reader takes a few bytes at a time.
  const std::size_t count = script.faults.refusals > 0 ? std::min<std::size_t>(size, 5) : size;
  script.output.append(static_cast<const char*>(bytes), count);
  return static_cast<ssize_t>(count);
}

int FakePoll(pollfd* /*fds*/, nfds_t /*count*/, int /*timeout*/) {
  ++script.polls;
  if (script.faults.poll_error != 0) return errno = script.faults.poll_error, -1;
  return 1;
}

bool IsConsole(int /*fd*/) { return true; }

// The streams open no file.
const PosixCalls kFakeCalls{FakeRead, FakeWrite, FakePoll, IsConsole, ::ftruncate, nullptr, nullptr, nullptr};

// The dialogue under test: a prompt and an answer, then a line.
void AskOnce() {
  AskMenuNumber("? ");
  WriteLine("done");
  EndRun();
}

struct Outcome {
  int status;
  std::string output;
};

Outcome RunScript(std::string_view input, Faults faults = {}) {
  script = {input, faults, {}, 0, 0, 0};
  PosixSystem system(kFakeCalls);
  const int status = RunInProcess(AskOnce, system);
  return {status, testing_support::MaskLocation(Build::kCp932, script.output)};
}

std::string Report(std::string_view message) {
  return Encode(Build::kCp932, std::string(kInOutError) +
                                   "がモジュール console_tests の XXXXXXXX で発生しました。\n" +
                                   std::string(message) + ".\r\n");
}

TEST(IoErrorTest, EachErrnoGivesItsMessage) {
  struct Case {
    const char* name;
    int error;
    std::string message;
  };
  const Case cases[] = {
      {"ENOENT", ENOENT, "ファイルが見つかりません"},
      {"EMFILE", EMFILE, "オープンしたファイルが多すぎます"},
      {"ENFILE", ENFILE, "オープンしたファイルが多すぎます"},
      {"EACCES", EACCES, "ファイルへのアクセスが拒否されました"},
      {"EPERM", EPERM, "ファイルへのアクセスが拒否されました"},
      {"ENOSPC", ENOSPC, "ディスクがいっぱいです"},
      {"EDQUOT", EDQUOT, "ディスクがいっぱいです"},
      // Numbers that only coincide with the program's own codes, and the rest.
      {"EIO", EIO, "I/O エラー (5)"},
      {"EFBIG", EFBIG, "I/O エラー (27)"},
      {"EBADF", EBADF, "I/O エラー (9)"},
      {"EISDIR", EISDIR, "I/O エラー (21)"},
      {"EPIPE", EPIPE, "I/O エラー (32)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A failed read is reported after the prompt that waited for it.
    Outcome outcome = RunScript("", {.read_error = c.error});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "? " + Report(c.message));

    // A failed write drops its bytes (here the prompt); the report follows.
    outcome = RunScript("1\r\n", {.write_error = c.error});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, Report(c.message));
  }
}

TEST(IoErrorTest, RefusedCallsAreWaitedForAndRetried) {
  const Outcome plain = RunScript("1\r\n");
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(plain.output, "? done\r\n");

  const Outcome refused = RunScript("1\r\n", {.refusals = 1000});
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.output, plain.output);
  EXPECT_GE(script.refused, 3);             // the read, and writes of the prompt and the line
  EXPECT_EQ(script.polls, script.refused);  // one wait per refusal
}

TEST(IoErrorTest, RefusedCallWhoseWaitFailsIsReportedAsRefused) {
  const Outcome outcome = RunScript("1\r\n", {.poll_error = ENOMEM, .refusals = 1});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.output, Report("I/O エラー (11)"));
}

}  // namespace
}  // namespace console
