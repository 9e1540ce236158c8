// Standard output on a Windows console in-process: each statement at once,
// UTF-16 for the UTF-8 program, and the report of a console write that fails.
#include <gtest/gtest.h>

#include <string>

#include "console/streams_windows.h"
#include "fake_streams_windows.h"
#include "texts/encoding.h"

namespace console::windows {
namespace {

using fakes::MaskLocation;
using fakes::Outcome;
using fakes::Report;
using fakes::RunDialogue;
using fakes::streams;
using fakes::Utf8Of;

// On a console each statement goes out at once, so that the prompt is there
// before the answer is read; on a pipe the output waits for the run's end.
// The CP932 program writes its bytes as they are; the UTF-8 program writes
// UTF-16 with WriteConsoleW, but to a character device without a console
// mode (NUL) its bytes.
TEST(WindowsStreamsTest, ConsoleTakesEachStatementAtOnceInTheTextsForm) {
  Outcome outcome = RunDialogue({.input = "1\r\n", .output_type = FILE_TYPE_CHAR});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(streams.output_before_read, 2U);
  EXPECT_EQ(streams.output, texts::kTextsAreUtf8 ? "" : "? done\r\n");
  EXPECT_EQ(Utf8Of(streams.console), texts::kTextsAreUtf8 ? "? done\r\n" : "");

  outcome = RunDialogue({.input = "1\r\n", .output_type = FILE_TYPE_CHAR, .console_mode = false});
  EXPECT_EQ(streams.output_before_read, 2U);
  EXPECT_EQ(streams.output, "? done\r\n");
  EXPECT_TRUE(streams.console.empty());

  outcome = RunDialogue({.input = "1\r\n"});
  EXPECT_EQ(streams.output_before_read, 0U);
  EXPECT_EQ(streams.output, "? done\r\n");
  EXPECT_TRUE(streams.console.empty());
}

// The report that follows a failed console write shows in UTF-16 too.
TEST(WindowsStreamsTest, ConsoleWriteThatFailsIsReportedWithItsCode) {
  if (!texts::kTextsAreUtf8) GTEST_SKIP() << "the CP932 program writes no UTF-16";
  struct Case {
    fakes::Streams setting;
    const char* message = nullptr;
  };
  const Case cases[] = {
      {{.write_fails = true, .write_error = ERROR_INVALID_HANDLE}, "I/O エラー (6)"},
      {{.write_fails = true, .write_error = ERROR_ACCESS_DENIED}, "ファイルへのアクセスが拒否されました"},
      {{.write_fails = true, .write_error = ERROR_SUCCESS}, "I/O エラー (29)"},
      {{.moves_nothing = true}, "ディスクがいっぱいです"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    fakes::Streams setting = c.setting;
    setting.input = "1\r\n";
    setting.output_type = FILE_TYPE_CHAR;
    const Outcome outcome = RunDialogue(setting);
    EXPECT_EQ(outcome.status, 1);
    // The failed write drops its bytes, the prompt; the report follows.
    EXPECT_EQ(MaskLocation(Utf8Of(streams.console)), Report(c.message));
    EXPECT_TRUE(streams.output.empty());
  }
}

}  // namespace
}  // namespace console::windows
