// Reading one number from standard input: skip separators, take a token,
// parse it; and discarding the rest of the answer line.
#pragma once

#include <cstdint>

#include "console/arithmetic.h"

namespace console {

enum class ReadStatus {
  kNumber,      // the token is a number: the value holds it
  kNotANumber,  // the token is not a number
  kEnded,       // input ended before a token: the value is 0
};

template <typename Value>
struct NumberRead {
  ReadStatus status = ReadStatus::kEnded;
  Value value = 0;
};

/// Skips every byte from 0 to 32 (empty lines included) and reads a token of
/// at most 32 bytes above 32 as a whole number. The rest of the line stays.
NumberRead<std::int32_t> ReadWholeNumber();

/// The same for a real, with a token of at most 64 bytes. A value beyond the
/// double range comes back beyond it.
NumberRead<Extended> ReadReal();

/// Consumes up to and including the line end: a CR, an LF, or a CR LF (the LF
/// when it is already buffered). Stops at the end of input.
void DiscardRestOfLine();

}  // namespace console
