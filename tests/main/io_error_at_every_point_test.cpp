// A whole session in-process over system calls that fail at a chosen point:
// the k-th read or the k-th write, for every k the session makes. A failed
// call never invents a byte or loses the failure: the run ends with status 1,
// its output is the clean run's up to the failed call, and the failure report
// follows. A call that is merely interrupted or not yet ready changes nothing.
// With a page of drawings, a failed write to the page changes nothing in the
// dialogue: the page ends after its last whole piece and the run's end names
// the error.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/posix_system.h"
#include "dialogue/menu.h"
#include "support/dialogue.h"

namespace console {
namespace {

using testing_support::Build;
using testing_support::Encode;
using testing_support::kEachChoiceOnce;
using testing_support::MaskLocation;

// All five choices, three sides that form no triangle, then the end.
const std::string kSession = std::string(kEachChoiceOnce) + "1\r\n1\r\n2\r\n3\r\n6\r\n";

enum class Call { kRead, kWrite };

// A write that the system takes as done but that moves no byte.
constexpr int kMovesNothing = -1;

// The one call that goes wrong, and how.
struct Injection {
  Call call = Call::kRead;
  int k = 0;             // 1 for the first call; 0: none
  int error = 0;         // the errno it fails with, or kMovesNothing
  bool lasting = false;  // every later call of its kind fails the same way
};

// What the fake calls hand out and collect, and what they saw.
struct Script {
  Injection injection;
  std::string_view input;
  std::string output;
  std::string page;
  std::string errors;
  int reads = 0;
  int writes = 0;
  // For each call of each kind, the output bytes taken before it and, for a
  // write, the bytes it was asked to write.
  std::vector<std::size_t> written_before_read;
  std::vector<std::size_t> written_before_write;
  std::vector<std::size_t> write_sizes;
  std::vector<int> write_descriptors;
};

// The descriptor the page is written to.
constexpr int kPage = 3;

Script script;

bool Injected(Call call, int number) {
  const Injection& injection = script.injection;
  if (injection.call != call || injection.k == 0) return false;
  return injection.lasting ? number >= injection.k : number == injection.k;
}

// A terminal hands out one line per read, so the session makes many.
ssize_t FakeRead(int /*fd*/, void* buffer, std::size_t size) {
  const int number = ++script.reads;
  script.written_before_read.push_back(script.output.size());
  if (Injected(Call::kRead, number)) return errno = script.injection.error, -1;
  const std::size_t line = script.input.find('\n');
  const std::size_t count =
      std::min({size, script.input.size(), line == std::string_view::npos ? size : line + 1});
  std::memcpy(buffer, script.input.data(), count);
  script.input.remove_prefix(count);
  return static_cast<ssize_t>(count);
}

// The page takes at most 1000 bytes a call, so that a figure may fail after
// a part of it has gone.
ssize_t FakeWrite(int fd, const void* bytes, std::size_t size) {
  const int number = ++script.writes;
  script.written_before_write.push_back(script.output.size());
  script.write_sizes.push_back(size);
  script.write_descriptors.push_back(fd);
  if (Injected(Call::kWrite, number)) {
    if (script.injection.error == kMovesNothing) return 0;
    return errno = script.injection.error, -1;
  }
  if (fd == kPage) size = std::min<std::size_t>(size, 1000);
  (fd == kPage ? script.page
   : fd == 2   ? script.errors
               : script.output)
      .append(static_cast<const char*>(bytes), size);
  return static_cast<ssize_t>(size);
}

int FakeTruncate(int fd, off_t size) {
  if (fd != kPage) return errno = EINVAL, -1;
  script.page.resize(static_cast<std::size_t>(size));
  return 0;
}

int ReadyAtOnce(pollfd* /*fds*/, nfds_t /*count*/, int /*timeout*/) { return 1; }
bool Console(int /*fd*/) { return true; }
bool FileOrPipe(int /*fd*/) { return false; }

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome RunSession(const PosixCalls& calls, Injection injection, bool drawing = false) {
  script = Script{};
  script.injection = injection;
  script.input = kSession;
  PosixSystem system(calls);
  int status = 0;
  if (drawing) {
    system.AttachPage(kPage);
    status = RunInProcess(dialogue::RunMenu, system, "page.html");
  } else {
    status = RunInProcess(dialogue::RunMenu, system);
  }
  return {status, MaskLocation(Build::kCp932, script.output)};
}

std::string Report(std::string_view message) {
  return Encode(Build::kCp932, testing_support::FailureReport("main_tests", "EInOutError", message));
}

struct Failure {
  Call call;
  int error;
  std::string_view message;
};

const Failure kFailures[] = {
    {Call::kRead, EIO, "I/O エラー (5)"},
    {Call::kWrite, EIO, "I/O エラー (5)"},
    {Call::kWrite, ENOSPC, "ディスクがいっぱいです"},
    {Call::kWrite, EPIPE, "I/O エラー (32)"},
    {Call::kWrite, EFBIG, "I/O エラー (27)"},
    {Call::kWrite, kMovesNothing, "I/O エラー (5)"},
};

struct Mode {
  const char* name;
  PosixCalls calls;
};

// On a console every statement's output goes out at once, so the session
// makes many writes; on a file or pipe only full blocks and the last one. The
// run opens no file: its page is attached already.
const Mode kModes[] = {
    {"console", {FakeRead, FakeWrite, ReadyAtOnce, Console, FakeTruncate, nullptr, nullptr, nullptr}},
    {"file", {FakeRead, FakeWrite, ReadyAtOnce, FileOrPipe, FakeTruncate, nullptr, nullptr, nullptr}},
};

TEST(IoErrorAtEveryPointTest, FailedCallEndsTheRunWithItsReportAndNothingInvented) {
  for (const Mode& mode : kModes) {
    const Outcome clean = RunSession(mode.calls, {});
    ASSERT_EQ(clean.status, 0) << mode.name;
    const Script counted = script;
    ASSERT_GT(counted.reads, 20) << mode.name;
    for (const Failure& failure : kFailures) {
      const bool read = failure.call == Call::kRead;
      const int calls = read ? counted.reads : counted.writes;
      for (int k = 1; k <= calls; ++k) {
        for (const bool lasting : {false, true}) {
          if (read && lasting) continue;  // a failed read ends input for good
          SCOPED_TRACE(::testing::Message()
                       << mode.name << (read ? ", read " : ", write ") << k << " fails with " << failure.error
                       << (lasting ? " and so does every later one" : ""));
          const auto index = static_cast<std::size_t>(k - 1);
          const std::size_t before =
              read ? counted.written_before_read[index] : counted.written_before_write[index];
          const std::size_t dropped = read ? 0 : counted.write_sizes[index];
          const Outcome outcome = RunSession(mode.calls, {failure.call, k, failure.error, lasting});
          EXPECT_EQ(outcome.status, 1);
          ASSERT_EQ(outcome.output.substr(0, before), clean.output.substr(0, before));
          if (lasting) {
            // Nothing more reaches the output, not even the report.
            EXPECT_EQ(outcome.output.size(), before);
            continue;
          }
          // The rest of the statement whose block was dropped, then the report.
          const std::string report = Report(failure.message);
          ASSERT_TRUE(outcome.output.ends_with(report)) << outcome.output.substr(before);
          const std::size_t rest = outcome.output.size() - before - report.size();
          EXPECT_EQ(outcome.output.substr(before, rest), clean.output.substr(before + dropped, rest));
        }
      }
    }
  }
}

// Every write of a run with a page fails in turn. One to the page leaves the
// dialogue exactly as it was; the page keeps its whole pieces before it (the
// part of a figure it took is cut off again) and nothing after it; the end
// names the error and the status is 1. One to standard output ends the run
// with its report, as without a page, and leaves the page whole up to a
// piece.
TEST(IoErrorAtEveryPointTest, FailedPageWriteLeavesTheDialogueAsItWas) {
  for (const Mode& mode : kModes) {
    const Outcome clean = RunSession(mode.calls, {}, true);
    ASSERT_EQ(clean.status, 0) << mode.name;
    const Script counted = script;
    ASSERT_TRUE(counted.page.ends_with("</html>\n")) << mode.name;
    ASSERT_EQ(counted.errors, "");
    const Outcome undrawn = RunSession(mode.calls, {});
    ASSERT_EQ(clean.output, undrawn.output) << mode.name;
    for (const Failure& failure : kFailures) {
      if (failure.call != Call::kWrite) continue;
      for (int k = 1; k <= counted.writes; ++k) {
        SCOPED_TRACE(::testing::Message() << mode.name << ", write " << k << " fails with " << failure.error);
        const bool to_page = counted.write_descriptors[static_cast<std::size_t>(k - 1)] == kPage;
        const Outcome outcome = RunSession(mode.calls, {Call::kWrite, k, failure.error, false}, true);
        EXPECT_EQ(outcome.status, 1);
        const std::string& page = script.page;
        EXPECT_EQ(page, counted.page.substr(0, page.size()));
        EXPECT_TRUE(page.empty() || page.ends_with("</h1>\n") || page.ends_with("</figure>\n") ||
                    page.ends_with("</html>\n"))
            << page;
        if (!to_page) {
          EXPECT_EQ(script.errors, "");
          continue;
        }
        EXPECT_EQ(outcome.output, clean.output);
        EXPECT_LT(page.size(), counted.page.size());
        const int error = failure.error == kMovesNothing ? EIO : failure.error;
        EXPECT_EQ(script.errors,
                  "main_tests: cannot write 'page.html': " + std::string(std::strerror(error)) + "\n");
      }
    }
  }
}

TEST(IoErrorAtEveryPointTest, InterruptedOrNotReadyCallChangesNothing) {
  for (const Mode& mode : kModes) {
    const Outcome clean = RunSession(mode.calls, {});
    const Script counted = script;
    for (const int error : {EINTR, EAGAIN}) {
      for (const Call call : {Call::kRead, Call::kWrite}) {
        const int calls = call == Call::kRead ? counted.reads : counted.writes;
        for (int k = 1; k <= calls; ++k) {
          SCOPED_TRACE(::testing::Message() << mode.name << (call == Call::kRead ? ", read " : ", write ")
                                            << k << " fails with " << error);
          const Outcome outcome = RunSession(mode.calls, {call, k, error, false});
          EXPECT_EQ(outcome.status, 0);
          EXPECT_EQ(outcome.output, clean.output);
        }
      }
    }
  }
}

}  // namespace
}  // namespace console
