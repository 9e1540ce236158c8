// Reading one number from standard input. The token has a fixed size limit
// and the rest of the line is discarded as a stream, so memory never grows
// with the input.
#include "console/number_reader.h"

#include <cstddef>
#include <optional>

#include "console/input_stream.h"
#include "console/number_syntax.h"

namespace console {
namespace {

constexpr int kLastSeparator = ' ';

// Reads the next token into `token`; its size, or 0 when input ended first.
std::size_t ReadToken(char* token, std::size_t limit) {
  int byte = PeekByte();
  while (byte != kEndOfInput && byte <= kLastSeparator) {
    SkipByte();
    byte = PeekByte();
  }
  std::size_t size = 0;
  while (size < limit && byte != kEndOfInput && byte > kLastSeparator) {
    token[size++] = static_cast<char>(byte);
    SkipByte();
    byte = PeekByte();
  }
  return size;
}

template <typename Value, std::size_t kLimit, typename Parse>
NumberRead<Value> ReadNumber(Parse parse) {
  char token[kLimit];
  const std::size_t size = ReadToken(token, kLimit);
  if (size == 0) return {};
  if (const std::optional<Value> value = parse({token, size})) return {ReadStatus::kNumber, *value};
  return {ReadStatus::kNotANumber, 0};
}

}  // namespace

NumberRead<std::int32_t> ReadWholeNumber() {
  return ReadNumber<std::int32_t, kWholeTokenSize>(ParseWholeNumber);
}

NumberRead<Extended> ReadReal() { return ReadNumber<Extended, kRealTokenSize>(ParseReal); }

void DiscardRestOfLine() {
  for (int byte = PeekByte(); byte != kEndOfInput; byte = PeekByte()) {
    SkipByte();
    if (byte == '\n') return;
    if (byte == '\r') {
      // An LF that has not arrived yet is not waited for: a terminal that
      // sends a bare CR must see the next prompt at once. A late LF changes
      // nothing, as the next read skips it like any empty line.
      if (HasBufferedByte() && PeekByte() == '\n') SkipByte();
      return;
    }
  }
}

}  // namespace console
