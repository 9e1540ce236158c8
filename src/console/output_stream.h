// Standard output through its 128-byte buffer.
#pragma once

#include <string_view>

namespace console {

/// Appends bytes to the output buffer; each time the buffer fills, its 128
/// bytes go to standard output. A refused write leaves its errno pending and
/// drops the bytes of that attempt.
void Write(std::string_view bytes);

/// Ends an output statement: on a console (a character device) the buffer is
/// written out at once; on a file or pipe it waits until it is full.
void EndStatement();

/// Writes out whatever the buffer holds.
void WriteOut();

/// How standard output is treated: examined at the first write, or taken as
/// a console or as a file or pipe whatever it is.
enum class OutputDevice { kExamineAtFirstWrite, kConsole, kFileOrPipe };

/// Starts standard output afresh with an empty buffer. For harnesses that run
/// one session after another in one process.
void RestartOutput(OutputDevice treated_as);

}  // namespace console
