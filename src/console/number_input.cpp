// Asking for a number: a prompt statement, then one statement that reads the
// number and discards the rest of its line, each followed by the console check.
#include "console/number_input.h"

#include "console/io_error.h"
#include "console/number_reader.h"
#include "console/statements.h"

namespace console {

std::optional<std::int32_t> AskMenuNumber(std::string_view prompt) {
  WritePrompt(prompt);
  const NumberRead<std::int32_t> read = ReadWholeNumber();
  if (read.status == ReadStatus::kNotANumber) SetIoError(kNotANumberCode);
  DiscardRestOfLine();
  ConsoleCheck();
  if (read.status == ReadStatus::kEnded) return std::nullopt;
  return read.value;
}

void AskReal(std::string_view prompt, double& target) {
  WritePrompt(prompt);
  const NumberRead<Extended> read = ReadReal();
  if (read.status == ReadStatus::kNotANumber) {
    SetIoError(kNotANumberCode);
  } else {
    target = ToDouble(read.value);  // a value beyond the double range faults here
  }
  DiscardRestOfLine();
  ConsoleCheck();
}

}  // namespace console
