#include "console/failure_report.h"

#include <cstddef>

#include "console/platform.h"
#include "console/printable.h"
#include "console/run_state.h"
#include "console/texts.h"
#include "numbers/integer_text.h"

namespace console {
namespace {

using detail::run;

// The report's buffers belong to the run, not to the stack: a failure found
// deep in a session that runs close to its stack limit must still be reported.
char program_path[4096];
char shown_name[4096];

std::string_view MessageOf(int code) {
  switch (code) {
    case io_code::kFileNotFound: return texts::FileNotFound;
    case io_code::kInvalidFileName: return texts::InvalidFileName;
    case io_code::kTooManyOpenFiles: return texts::TooManyOpenFiles;
    case io_code::kAccessDenied: return texts::FileAccessDenied;
    case io_code::kDiskFull: return texts::DiskFull;
    case io_code::kNotANumber: return texts::NotANumber;
    default: return {};
  }
}

}  // namespace

void ReportFailure(std::string_view failure_class, std::uintptr_t location, std::string_view message) {
  const std::uintptr_t offset = location - ImageStart();
  char hex[8];
  for (int i = 0; i < 8; ++i) hex[i] = "0123456789ABCDEF"[(offset >> (28 - 4 * i)) & 0xF];

  OutputStream& out = run.output;
  out.Write(failure_class);
  out.Write(texts::ReportRaisedIn);
  out.Write(Printable(ProgramFileName(program_path), shown_name));
  out.Write(texts::ReportAt);
  out.Write({hex, sizeof hex});
  out.Write(texts::ReportOccurred);
  out.Write("\n");
  out.Write(message);
  if (!message.ends_with('.')) out.Write(".");
  out.Write("\r\n");
  detail::FinishRun(1);
}

void ReportIoError(IoError error, std::uintptr_t location) {
  constexpr std::string_view kInOutError = "EInOutError";
  const std::string_view message = error.has_message ? MessageOf(error.code) : std::string_view{};
  if (!message.empty()) ReportFailure(kInOutError, location, message);

  // "I/O エラー (code)", the code in signed decimal.
  char digits[numbers::kSignedTextRoom];
  const std::size_t count = numbers::WriteSigned(digits, error.code);

  char numbered[64];
  std::size_t size = 0;
  for (const std::string_view part :
       {texts::IoErrorBefore, std::string_view(digits, count), texts::IoErrorAfter}) {
    for (const char c : part) numbered[size++] = c;
  }
  ReportFailure(kInOutError, location, {numbered, size});
}

FaultText TextOf(x87::ArithmeticFault fault) {
  switch (fault) {
    case x87::ArithmeticFault::kZeroDivide:
      return {"EZeroDivide", texts::ZeroDivide, texts::utf8::ZeroDivide};
    case x87::ArithmeticFault::kOverflow: return {"EOverflow", texts::Overflow, texts::utf8::Overflow};
    case x87::ArithmeticFault::kInvalidOp: break;
  }
  return {"EInvalidOp", texts::InvalidOp, texts::utf8::InvalidOp};
}

void ReportArithmeticFault(x87::ArithmeticFault fault, std::uintptr_t location) {
  const FaultText text = TextOf(fault);
  ReportFailure(text.class_name, location, text.message);
}

}  // namespace console
