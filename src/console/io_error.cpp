// The pending I/O error code, its messages and the console check.
#include "console/io_error.h"

#include <cerrno>
#include <cstdint>
#include <string_view>

#include "console/failure_report.h"
#include "console/texts.h"

namespace console {
namespace {

// A pending failure: either one of the codes that have their own message, or
// an errno that does not, which is reported as "I/O エラー (errno)".
struct PendingError {
  int code = 0;
  bool has_message = false;
};

PendingError pending;

std::string_view MessageOf(int code) {
  switch (code) {
    case 2: return texts::FileNotFound;
    case 4: return texts::TooManyOpenFiles;
    case 5: return texts::FileAccessDenied;
    case 101: return texts::DiskFull;
    case kNotANumberCode: return texts::NotANumber;
    default: return {};
  }
}

}  // namespace

void SetIoError(int code) { pending = {code, !MessageOf(code).empty()}; }

void SetSystemError(int error_number) {
  switch (error_number) {
    case ENOENT: SetIoError(2); return;
    case EMFILE:
    case ENFILE: SetIoError(4); return;
    case EACCES:
    case EPERM: SetIoError(5); return;
    case ENOSPC:
    case EDQUOT: SetIoError(101); return;
    default: pending = {error_number, false}; return;
  }
}

void ClearIoError() { pending = {}; }

// Kept out of line so that its return address marks the statement it checks.
__attribute__((noinline)) void ConsoleCheck() {
  if (pending.code == 0) return;
  const PendingError error = pending;
  pending = {};
  const auto location = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  if (error.has_message) ReportFailure(kInOutError, location, MessageOf(error.code));

  // "I/O エラー (code)", the code in signed decimal.
  char digits[12];
  std::size_t first = sizeof digits;
  long long magnitude = error.code < 0 ? -static_cast<long long>(error.code) : error.code;
  do {
    digits[--first] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (error.code < 0) digits[--first] = '-';

  char message[64];
  std::size_t size = 0;
  for (const std::string_view part :
       {texts::IoErrorBefore, std::string_view(digits + first, sizeof digits - first), texts::IoErrorAfter}) {
    for (const char c : part) message[size++] = c;
  }
  ReportFailure(kInOutError, location, {message, size});
}

}  // namespace console
