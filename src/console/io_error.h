// The pending I/O error code and the console check that acts on it.
#pragma once

namespace console {

/// The code stored when a number read finds a token that is not a number.
inline constexpr int kNotANumberCode = 106;

/// Stores one of the program's own I/O error codes as pending.
void SetIoError(int code);

/// Stores a failed system call's errno as pending, mapped to the program's
/// codes where one has the same meaning.
void SetSystemError(int error_number);

/// Drops any pending code. For harnesses that run one session after another
/// in one process.
void ClearIoError();

/// Runs after every console statement: a pending code ends the run with the
/// failure report for "EInOutError".
void ConsoleCheck();

}  // namespace console
