// Asking for a number. Reading skips every byte from 0 to 32 (empty lines
// included), takes the token of bytes above 32 up to its size limit, and then
// discards the rest of the line as a stream, so memory never grows with input.
#include "console/number_input.h"

#include <cstddef>

#include "console/arithmetic.h"
#include "console/input_stream.h"
#include "console/io_error.h"
#include "console/number_syntax.h"
#include "console/statements.h"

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

// Consumes up to and including the line end: a CR, an LF, or a CR LF.
void DiscardRestOfLine() {
  for (int byte = PeekByte(); byte != kEndOfInput; byte = PeekByte()) {
    SkipByte();
    if (byte == '\n') return;
    if (byte == '\r') {
      if (PeekByte() == '\n') SkipByte();
      return;
    }
  }
}

}  // namespace

std::optional<std::int32_t> AskMenuNumber(std::string_view prompt) {
  WritePrompt(prompt);
  char token[kWholeTokenSize];
  const std::size_t size = ReadToken(token, sizeof token);
  std::optional<std::int32_t> choice;
  if (size > 0) {
    choice = ParseWholeNumber({token, size});
    if (!choice) SetIoError(kNotANumber);
  }
  DiscardRestOfLine();
  ConsoleCheck();
  return choice;
}

void AskReal(std::string_view prompt, double& target) {
  WritePrompt(prompt);
  char token[kRealTokenSize];
  const std::size_t size = ReadToken(token, sizeof token);
  if (size == 0) {
    target = 0.0;
  } else if (const std::optional<Extended> value = ParseReal({token, size})) {
    target = ToDouble(*value);
  } else {
    SetIoError(kNotANumber);
  }
  DiscardRestOfLine();
  ConsoleCheck();
}

}  // namespace console
