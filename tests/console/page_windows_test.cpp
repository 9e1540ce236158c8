// The page's writes on Windows in-process: the system's own codes when they
// fail, and the page cut back where its pointer can be set.
#include <gtest/gtest.h>

#include <string>

#include "console/streams_windows.h"
#include "fake_streams_windows.h"

namespace console::windows {
namespace {

using fakes::kPage;
using fakes::kStreamCalls;
using fakes::streams;

// The page's errors are the system's codes, which the run's end names with
// the system's words; a page not yet opened takes nothing.
TEST(WindowsStreamsTest, PageWriteThatFailsGivesTheSystemsCode) {
  for (const DWORD error :
       {DWORD{ERROR_DISK_FULL}, DWORD{ERROR_ACCESS_DENIED}, DWORD{ERROR_FILE_NOT_FOUND}}) {
    streams = {.write_fails = true, .write_error = error};
    WindowsSystem system(kStreamCalls);
    system.AttachPage(kPage);
    const Transfer transfer = system.WritePage("<p>", 3);
    EXPECT_EQ(transfer.count, 0U);
    EXPECT_EQ(transfer.error.code, static_cast<int>(error));
    EXPECT_FALSE(transfer.error.has_message);
    EXPECT_EQ(system.WritePage("<p>", 3).count, 3U);
    EXPECT_EQ(streams.page, "<p>");
  }
  streams = {};
  WindowsSystem unopened(kStreamCalls);
  EXPECT_EQ(unopened.WritePage("<p>", 3).error.code, ERROR_INVALID_HANDLE);
  EXPECT_EQ(streams.writes, 0);
}

// A page is cut back where its pointer could be set; a pipe's cannot be, and
// keeps what it holds.
TEST(WindowsStreamsTest, PageIsCutWhereItsPointerCanBeSet) {
  for (const bool moves : {true, false}) {
    streams = {.pointer_moves = moves};
    WindowsSystem system(kStreamCalls);
    system.CutPage(100);  // no page yet: nothing to cut
    EXPECT_EQ(streams.page_end, -1);
    system.AttachPage(kPage);
    system.CutPage(1234);
    EXPECT_EQ(streams.page_end, moves ? 1234 : -1);
  }
}

}  // namespace
}  // namespace console::windows
