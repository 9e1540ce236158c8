// The I/O error codes that a failed console operation leaves pending.
#pragma once

namespace console {

/// The codes the program gives a meaning of its own. The report has a message
/// for each but 104 and 105; the system's own error numbers share this space.
namespace io_code {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFileName = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kDiskFull = 101;
inline constexpr int kInputNotOpen = 104;   // standard input could not be obtained
inline constexpr int kOutputNotOpen = 105;  // standard output could not be obtained
inline constexpr int kNotANumber = 106;     // a number read whose token is not a number
}  // namespace io_code

/// A pending I/O error; a code of 0 is none. A code with a message of its own
/// gets that message only when `has_message` says the code means what the
/// message says: a system error number that merely coincides with one (EIO is
/// 5 on Linux) is reported as a number.
struct IoError {
  int code = 0;
  bool has_message = false;
};

/// The error a number read leaves when its token is not a number.
inline constexpr IoError kNotANumber{io_code::kNotANumber, true};

}  // namespace console
