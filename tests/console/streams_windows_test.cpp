// The standard streams on Windows in-process, on reads and writes that fail
// with a chosen error code: the failure report each gives, the end of input,
// the standard handles missing, and whether a reader has gone.
#include "console/streams_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_streams_windows.h"
#include "texts/encoding.h"

namespace console::windows {
namespace {

using fakes::kPage;
using fakes::kStreamCalls;
using fakes::Outcome;
using fakes::Report;
using fakes::RunDialogue;
using fakes::streams;

struct Failure {
  DWORD error;
  const char* message;
};

// The system's codes 2 to 5 have the program's messages; every other code,
// even one that is the number of one of the program's own (101, 106), is
// reported as its number, and a failure without a code as the call's fault.
const Failure kFailures[] = {
    {ERROR_FILE_NOT_FOUND, "ファイルが見つかりません"},
    {ERROR_PATH_NOT_FOUND, "不正なファイル名です"},
    {ERROR_TOO_MANY_OPEN_FILES, "オープンしたファイルが多すぎます"},
    {ERROR_ACCESS_DENIED, "ファイルへのアクセスが拒否されました"},
    {ERROR_INVALID_HANDLE, "I/O エラー (6)"},
    {101, "I/O エラー (101)"},
    {106, "I/O エラー (106)"},
    {ERROR_DISK_FULL, "I/O エラー (112)"},
    {ERROR_NO_DATA, "I/O エラー (232)"},
};

TEST(WindowsStreamsTest, ReadThatFailsMidAnswerIsReportedWithItsCode) {
  for (const Failure& failure : kFailures) {
    SCOPED_TRACE(failure.error);
    // The first read brings "1", the second fails before the answer ends.
    const Outcome outcome = RunDialogue({.input = "1", .read_fails = true, .read_error = failure.error});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "? " + Report(failure.message));
    EXPECT_EQ(streams.reads, 2);
  }
  // A failure that leaves no code is the read's fault, 30.
  const Outcome outcome = RunDialogue({.input = "1", .read_fails = true, .read_error = ERROR_SUCCESS});
  EXPECT_EQ(outcome.output, "? " + Report("I/O エラー (30)"));
}

// The writer closed its end of the pipe: the input ends there, as it does
// with a read of nothing.
TEST(WindowsStreamsTest, BrokenPipeOnReadIsTheEndOfInput) {
  const Outcome ended = RunDialogue({.input = "1"});
  ASSERT_EQ(ended.status, 0);
  const Outcome broken = RunDialogue({.input = "1", .read_fails = true, .read_error = ERROR_BROKEN_PIPE});
  EXPECT_EQ(broken.status, 0);
  EXPECT_EQ(broken.output, ended.output);
  EXPECT_EQ(broken.output, "? done\r\n");
}

// Without standard input the first read fails with 104; without standard
// output nothing can be written, not even the report.
TEST(WindowsStreamsTest, MissingStandardHandleFailsItsFirstUse) {
  for (HANDLE none : {INVALID_HANDLE_VALUE, HANDLE{nullptr}}) {
    Outcome outcome = RunDialogue({.input = "1\r\n", .input_handle = none});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "? " + Report("I/O エラー (104)"));
    EXPECT_EQ(streams.reads, 0);

    outcome = RunDialogue({.input = "1\r\n", .output_handle = none});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(streams.writes, 0);
    WindowsSystem system(kStreamCalls);
    EXPECT_EQ(system.Write("?", 1).error.code, 105);
  }
}

// A pipe whose reader has gone is told from every other failure by its
// code, which a script ends on quietly; the dialogue reports it all the same.
TEST(WindowsStreamsTest, WriteThatFailsIsReportedAndSaysWhetherTheReaderHasGone) {
  struct Case {
    DWORD error;
    const char* message;
    bool reader_has_gone;
  };
  const Case cases[] = {
      {ERROR_NO_DATA, "I/O エラー (232)", true},
      {ERROR_BROKEN_PIPE, "I/O エラー (109)", true},
      {ERROR_PIPE_NOT_CONNECTED, "I/O エラー (233)", true},
      {ERROR_ACCESS_DENIED, "ファイルへのアクセスが拒否されました", false},
      {ERROR_DISK_FULL, "I/O エラー (112)", false},
      {ERROR_INVALID_HANDLE, "I/O エラー (6)", false},
      {ERROR_SUCCESS, "I/O エラー (29)", false},  // no code: the write's fault
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The failed write drops its bytes, the whole output; the report follows.
    const Outcome outcome = RunDialogue({.input = "1\r\n", .write_fails = true, .write_error = c.error});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, Report(c.message));

    streams = {.write_fails = true, .write_error = c.error};
    WindowsSystem system(kStreamCalls);
    const Transfer transfer = system.Write("done", 4);
    EXPECT_EQ(transfer.count, 0U);
    EXPECT_EQ(ReaderHasGone(transfer.error), c.reader_has_gone);
  }
}

// A write that the system takes and that moves nothing would never end: on
// standard output it is a full disk; the page and standard error give the
// system's code for it.
TEST(WindowsStreamsTest, WriteThatMovesNothingIsAFullDisk) {
  const Outcome outcome = RunDialogue({.input = "1\r\n", .moves_nothing = true});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.output, Report("ディスクがいっぱいです"));

  for (const bool page : {true, false}) {
    streams = {.moves_nothing = true};
    WindowsSystem system(kStreamCalls);
    system.AttachPage(kPage);
    const Transfer transfer = page ? system.WritePage("<p>", 3) : system.WriteError("no", 2);
    EXPECT_EQ(transfer.count, 0U);
    EXPECT_EQ(transfer.error.code, ERROR_DISK_FULL);
    EXPECT_FALSE(transfer.error.has_message);
  }
}

}  // namespace
}  // namespace console::windows
