// The dialogue's console statements and the console check after each.
#include "console/statements.h"

#include <cstdint>
#include <utility>

#include "console/failure_report.h"
#include "console/run_state.h"
#include "numbers/number_reader.h"
#include "numbers/real_format.h"
#include "x87/instructions.h"

namespace console {
namespace {

using detail::RunState;

// Acts on the pending I/O error, if any: the run ends with the failure
// report, located just after the call of this check. Kept out of line so
// that its return address marks the statement it checks.
__attribute__((noinline)) void ConsoleCheck() {
  if (detail::run.pending.code == 0) return;
  const IoError error = std::exchange(detail::run.pending, {});
  ReportIoError(error, reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)));
}

// One console statement: `body` writes or reads through the run's streams;
// then, on a console, what it wrote goes out at once, and the console check
// runs. Every statement goes through here, so none can forget the check.
template <typename Body>
void Statement(Body&& body) {
  std::forward<Body>(body)(detail::run);
  detail::run.output.EndStatement();
  ConsoleCheck();
}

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

// A refused last write is a failure like any other: its report ends the run
// with status 1. The report's own last write may be refused too; then nothing
// more can be said.
void EndRun() {
  detail::run.output.WriteOut();
  ConsoleCheck();
  detail::FinishRun(0);
}

}  // namespace console
