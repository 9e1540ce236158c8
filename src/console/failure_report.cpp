/*
 * Turns a failure into a report on the run's output stream, then finishes the run with status 1.
 * I/O errors and arithmetic faults are first reduced to a class name and a message, and both then
 * go through ReportFailure, which does not return. The wording is looked up in the shown text
 * table when the failure is reported.
 */
#include "console/failure_report.h"

#include <cstddef>

#include "console/platform.h"
#include "console/printable.h"
#include "console/run_state.h"
#include "numbers/integer_text.h"
#include "texts/texts.h"

namespace console {
namespace {

using detail::run;

// The report's buffers belong to the run, not to the stack: a failure found
// deep in a session that runs close to its stack limit must still be reported.
char program_path[4096];
char shown_name[4096];

std::string_view MessageOf(int code) {
  const texts::Table& shown = texts::Shown();
  switch (code) {
    case io_code::kFileNotFound: return shown.FileNotFound;
    case io_code::kInvalidFileName: return shown.InvalidFileName;
    case io_code::kTooManyOpenFiles: return shown.TooManyOpenFiles;
    case io_code::kAccessDenied: return shown.FileAccessDenied;
    case io_code::kDiskFull: return shown.DiskFull;
    case io_code::kNotANumber: return shown.NotANumber;
    // An empty view means the code has no wording here; ReportIoError then reports the number
    // instead.
    default: return {};
  }
}

}  // namespace

void ReportFailure(std::string_view failure_class, std::uintptr_t location, std::string_view message) {
  const std::uintptr_t offset = location - ImageStart();
  char hex[8];
  // Takes the highest four bits first, shifting by 28 down to 0: an offset of 0x1A2B gives
  // "00001A2B". Bits above the low 32 are dropped.
  for (int i = 0; i < 8; ++i) hex[i] = "0123456789ABCDEF"[(offset >> (28 - 4 * i)) & 0xF];

  const texts::Table& shown = texts::Shown();
  OutputStream& out = run.output;
  out.Write(failure_class);
  out.Write(shown.ReportRaisedIn);
  out.Write(Printable(ProgramFileName(program_path), shown_name));
  out.Write(shown.ReportAt);
  out.Write({hex, sizeof hex});
  out.Write(shown.ReportOccurred);
  out.Write("\n");
  out.Write(message);
  if (!message.ends_with('.')) out.Write(".");
  out.Write("\r\n");
  detail::FinishRun(1);
}

void ReportIoError(IoError error, std::uintptr_t location) {
  constexpr std::string_view kInOutError = "EInOutError";
  const std::string_view message = error.has_message ? MessageOf(error.code) : std::string_view{};
  // ReportFailure never returns, so the code below runs only when there is no message.
  if (!message.empty()) ReportFailure(kInOutError, location, message);

  // "I/O エラー (code)", the code in signed decimal.
  char digits[numbers::kSignedTextRoom];
  const std::size_t count = numbers::WriteSigned(digits, error.code);

  // The copy below checks no bound: both table texts and the digits must fit in these 64 bytes
  // together.
  char numbered[64];
  std::size_t size = 0;
  for (const std::string_view part :
       {texts::Shown().IoErrorBefore, std::string_view(digits, count), texts::Shown().IoErrorAfter}) {
    for (const char c : part) numbered[size++] = c;
  }
  ReportFailure(kInOutError, location, {numbered, size});
}

FaultText TextOf(x87::ArithmeticFault fault) {
  const texts::Table& shown = texts::Shown();
  const texts::Table& utf8 = texts::ShownInUtf8();
  switch (fault) {
    case x87::ArithmeticFault::kZeroDivide: return {"EZeroDivide", shown.ZeroDivide, utf8.ZeroDivide};
    case x87::ArithmeticFault::kOverflow: return {"EOverflow", shown.Overflow, utf8.Overflow};
    case x87::ArithmeticFault::kInvalidOp: break;
  }
  // Reached by kInvalidOp and by a value outside the enumeration.
  return {"EInvalidOp", shown.InvalidOp, utf8.InvalidOp};
}

void ReportArithmeticFault(x87::ArithmeticFault fault, std::uintptr_t location) {
  const FaultText text = TextOf(fault);
  ReportFailure(text.class_name, location, text.message);
}

}  // namespace console
