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

}  // namespace console
