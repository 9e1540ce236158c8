// The dialogue's console statements.
#include "console/statements.h"

#include "console/statement.h"
#include "numbers/number_reader.h"
#include "numbers/real_format.h"
#include "x87/instructions.h"

namespace console {
namespace {

using detail::RunState;

void WritePrompt(std::string_view text) {
  Statement([&](RunState& run) { run.output.Write(text); });
}

}  // namespace

void WriteLine(std::string_view text) {
  Statement([&](RunState& run) {
    run.output.Write(text);
    run.output.Write(kLineEnd);
  });
}

void WriteEmptyLine() { WriteLine({}); }

void WriteLabelledReal(std::string_view label, double value, std::string_view suffix) {
  Statement([&](RunState& run) {
    run.output.Write(label);
    run.output.Write(numbers::FormatReal(value).View());
    run.output.Write(suffix);
    run.output.Write(kLineEnd);
  });
}

std::optional<std::int32_t> AskMenuNumber(std::string_view prompt) {
  WritePrompt(prompt);
  numbers::NumberRead<std::int32_t> read;
  Statement([&](RunState& run) {
    read = numbers::ReadWholeNumber(run.input);
    if (read.status == numbers::ReadStatus::kNotANumber) run.pending = kNotANumber;
    numbers::DiscardRestOfLine(run.input);
  });
  if (read.status == numbers::ReadStatus::kEnded) return std::nullopt;
  return read.value;
}

void AskReal(std::string_view prompt, double& target) {
  WritePrompt(prompt);
  Statement([&](RunState& run) {
    const numbers::NumberRead<long double> read = numbers::ReadReal(run.input);
    if (read.status == numbers::ReadStatus::kNotANumber) {
      run.pending = kNotANumber;
    } else {
      target = x87::ToDouble(read.value);  // a value beyond the double range faults here
    }
    numbers::DiscardRestOfLine(run.input);
  });
}

}  // namespace console
