// The I/O error codes that a failed console operation leaves pending.
#pragma once

namespace console {

/// A pending I/O error; a code of 0 is none. The codes 2, 3, 4, 5, 100, 101
/// and 106 have messages of their own, but only when `has_message` says the
/// code means what the message says: a system error number that merely
/// coincides with one (EIO is 5 on Linux) is reported as a number.
struct IoError {
  int code = 0;
  bool has_message = false;
};

/// The error a number read leaves when its token is not a number.
inline constexpr IoError kNotANumber{106, true};

}  // namespace console
