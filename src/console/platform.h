// The rest of what the program takes from its operating system: the process
// setting at start, the command line, the real standard streams and standard
// error, the page file and the batch's files, the system's words for an
// error, the program's file name, where its image starts, and the end of the
// process.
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

/// The program's arguments as the command line's parse reads them, each
/// ending in a NUL.
struct Arguments {
  int count = 0;
  const char* const* values = nullptr;
};

/// On Linux main's own `argc` and `argv`, whose bytes are the names the
/// system opens. On Windows the arguments of the wide command line in UTF-8,
/// whatever the ANSI code page, in the process's own memory; main's are not
/// read.
Arguments ProgramArguments(int argc, const char* const* argv);

/// Text of the arguments (a name, a value) as a line on standard error shows
/// it, in the program's encoding: on Linux the argument's own bytes; on
/// Windows their UTF-8, or for the CP932 program their CP932 with '?' for
/// each character it lacks. Valid until the next call.
std::string_view ArgumentAsShown(std::string_view text);

/// The process's own standard input and output.
System& ProcessSystem();

/// Where the command line names a file (the page, a batch's file): the
/// argument's bytes from `offset` on, `text`, and the argument's index, for a
/// system whose file names are taken from the command line in characters of
/// its own.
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

/// A file a batch reads its questions from: its handle, or the system's error
/// code when it cannot be opened.
struct InputFile {
  int handle = -1;
  int error = 0;
};

/// Opens the file `name` names for reading, never in a standard stream's
/// place.
InputFile OpenInputFile(const PageName& name);

/// Reads at most `size` bytes of an input file, retrying an interrupted
/// call; a count of 0 is its end; a failure is the system's own code.
Transfer ReadInputFile(int handle, char* buffer, std::size_t size);

void CloseInputFile(int handle);

/// Whether two names name the same regular file.
bool AreSameFile(const PageName& one, const PageName& other);

/// Whether `error`, from a write to standard output, says that its reader
/// has gone (a pipe closed at its other end, as under `| head`).
bool ReaderHasGone(IoError error);

/// The system's words for its error `code`, in `buffer`.
std::string_view SystemErrorText(int code, std::span<char> buffer);

/// The running program's file name without its folders, as the system
/// reports it, in `buffer`; "?" when it cannot be had.
std::string_view ProgramFileName(std::span<char> buffer);

/// The address at which the program's loaded image starts.
std::uintptr_t ImageStart();

/// Ends the process at once with `status`.
[[noreturn]] void EndProcess(int status);

}  // namespace console
