// The rest of what the program takes from its operating system: the process
// setting at start, the real standard streams and standard error, the page
// file, the system's words for an error, the program's file name, where its
// image starts, and the end of the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/system.h"

namespace console {

/// Makes a failed write a failure to report rather than a signal that kills
/// the process (a closed pipe, a file-size limit).
void PrepareProcess();

/// The process's own standard input and output.
System& ProcessSystem();

/// Writes all of `text` to standard error; false when it cannot. Only the
/// command line's usage error and the page's failure go there, never the
/// dialogue.
bool WriteToStandardError(std::string_view text);

/// Where the command line names the page: the argument's bytes from `offset`
/// on, `text`, and the argument's index, for a system whose file names are
/// taken from the command line in characters of its own.
struct PageName {
  std::string_view text;
  int argument = 0;
  std::size_t offset = 0;
};

/// A standard stream whose own file the page was found to be.
enum class StandardStream { kNone, kInput, kOutput };

/// How opening the page went: `error` is 0 or the system's error code;
/// `same_file_as` names standard input or output when the page is that
/// stream's own regular file, which is then neither emptied nor written.
struct PageOpening {
  int error = 0;
  StandardStream same_file_as = StandardStream::kNone;
};

/// Creates the page file, or empties it, for the process's own system to
/// write.
PageOpening OpenPage(const PageName& name);

/// The system's words for its error `code`, in `buffer`.
std::string_view SystemErrorText(int code, std::span<char> buffer);

/// The running program's file name without its folders, as the system
/// reports it, in `buffer`; "?" when it cannot be had.
std::string_view ProgramFileName(std::span<char> buffer);

/// The address at which the program's loaded image starts.
std::uintptr_t ImageStart();

/// Ends the process at once with `status`.
[[noreturn]] void ExitProcess(int status);

}  // namespace console
