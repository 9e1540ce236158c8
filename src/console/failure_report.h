// The failure report that ends the run with exit status 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/io_error.h"
#include "x87/faults.h"

namespace console {

/// Writes the two-line report for a failure of `failure_class` at the code
/// address `location`:
///   "<class>がモジュール <file> の <location> で発生しました。" LF
///   "<message>." CR LF
/// then ends the run with status 1, whether or not the report could be
/// written. The location is the offset from the start of the program's image
/// in 8 upper-case hexadecimal digits.
[[noreturn]] void ReportFailure(std::string_view failure_class, std::uintptr_t location,
                                std::string_view message);

/// The report for a pending I/O error ("EInOutError").
[[noreturn]] void ReportIoError(IoError error, std::uintptr_t location);

/// The report for an arithmetic fault ("EZeroDivide", "EInvalidOp", "EOverflow").
[[noreturn]] void ReportArithmeticFault(x87::ArithmeticFault fault, std::uintptr_t location);

/// What the report says of an arithmetic fault: its class, and its message
/// without the full stop, in the program's encoding and in UTF-8.
struct FaultText {
  std::string_view class_name;
  std::string_view message;
  std::string_view message_utf8;
};
FaultText TextOf(x87::ArithmeticFault fault);

}  // namespace console
