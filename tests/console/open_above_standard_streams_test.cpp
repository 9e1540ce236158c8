// A file the program opens for itself never takes a standard stream's
// descriptor: with standard descriptors closed, it lands above 2 and the
// closed ones stay closed; a copy that cannot be made leaves no descriptor.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "console/posix_system.h"
#include "support/descriptors.h"

namespace console {
namespace {

using testing_support::Contents;
using testing_support::ScratchFolder;

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

struct Opened {
  int fd = -1;
  bool closed_ones_stay_closed = true;
};

// Opens `path` while the standard descriptors `closed` are closed; they are
// back when it returns. Nothing is checked until then, since a failure
// written to a closed standard output would be lost.
Opened OpenWhileClosed(const std::vector<int>& closed, const std::string& path) {
  std::vector<int> saved;
  for (const int fd : closed) {
    saved.push_back(fcntl(fd, F_DUPFD_CLOEXEC, 3));
    close(fd);
  }
  Opened opened;
  opened.fd = OpenAboveStandardStreams(path.c_str(), O_WRONLY | O_CREAT, 0600);
  for (const int fd : closed) opened.closed_ones_stay_closed = opened.closed_ones_stay_closed && !IsOpen(fd);
  for (std::size_t i = 0; i < closed.size(); ++i) {
    dup2(saved[i], closed[i]);
    close(saved[i]);
  }
  return opened;
}

TEST(OpenAboveStandardStreamsTest, FileLandsAboveTheStandardDescriptorsAndClosesOnExec) {
  ScratchFolder folder;
  const std::vector<int> cases[] = {{}, {0}, {1}, {2}, {1, 2}, {0, 1, 2}};
  for (const std::vector<int>& closed : cases) {
    SCOPED_TRACE("closed " + ::testing::PrintToString(closed));
    const std::string path = (folder.Path() / "file").string();
    const Opened opened = OpenWhileClosed(closed, path);
    ASSERT_GT(opened.fd, 2);
    EXPECT_TRUE(opened.closed_ones_stay_closed);
    EXPECT_NE(fcntl(opened.fd, F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_EQ(write(opened.fd, "page", 4), 4);
    close(opened.fd);
    EXPECT_EQ(Contents(path), "page");
    unlink(path.c_str());
  }
}

// What the fake calls are to do.
struct Behaviour {
  int interruptions = 0;  // opens refused with EINTR before one goes through
  int open_result = 0;    // the descriptor, or -errno
  int copy_result = 0;    // the copy's descriptor, or -errno
};

// What they were asked.
struct Seen {
  int flags = 0;
  std::vector<int> copied_from;  // each copy's fd and lowest
  std::vector<int> closed;
};

Behaviour behaviour;
Seen seen;

int FakeOpen(const char* /*path*/, int flags, mode_t /*mode*/) {
  seen.flags = flags;
  if (behaviour.interruptions > 0) return --behaviour.interruptions, errno = EINTR, -1;
  if (behaviour.open_result < 0) return errno = -behaviour.open_result, -1;
  return behaviour.open_result;
}

int FakeCopy(int fd, int lowest) {
  seen.copied_from.insert(seen.copied_from.end(), {fd, lowest});
  if (behaviour.copy_result < 0) return errno = -behaviour.copy_result, -1;
  return behaviour.copy_result;
}

int FakeClose(int fd) {
  seen.closed.push_back(fd);
  errno = EBADF;  // a close must not change the error reported
  return 0;
}

const PosixCalls kFakeCalls{nullptr, nullptr, nullptr, nullptr, nullptr, FakeOpen, FakeCopy, FakeClose};

// An interrupted open is made again; an error of the open or of the copy is
// returned as -errno, and a copy's EINVAL, which says that the descriptors'
// limit lies at 3, as EMFILE. A low descriptor is closed whatever came of its
// copy.
TEST(OpenAboveStandardStreamsTest, EachOutcomeOfTheCalls) {
  const struct {
    const char* name;
    Behaviour behaviour;
    int result;
    std::vector<int> copied_from;
    std::vector<int> closed;
  } cases[] = {
      {"high at once", {0, 7, 0}, 7, {}, {}},
      {"interrupted twice", {2, 7, 0}, 7, {}, {}},
      {"open fails", {0, -ENOENT, 0}, -ENOENT, {}, {}},
      {"low, copied", {0, 1, 3}, 3, {1, 3}, {1}},
      {"descriptor 0, copied", {0, 0, 4}, 4, {0, 3}, {0}},
      {"low, no room", {0, 2, -EMFILE}, -EMFILE, {2, 3}, {2}},
      {"low, the limit at 3", {0, 1, -EINVAL}, -EMFILE, {1, 3}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    behaviour = c.behaviour;
    seen = {};
    EXPECT_EQ(OpenAboveStandardStreams("page.html", O_WRONLY | O_CREAT, 0666, kFakeCalls), c.result);
    EXPECT_EQ(seen.flags, O_WRONLY | O_CREAT | O_CLOEXEC);
    EXPECT_EQ(seen.copied_from, c.copied_from);
    EXPECT_EQ(seen.closed, c.closed);
  }
}

}  // namespace
}  // namespace console
