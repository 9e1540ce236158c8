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

using detail::run;

static_assert(numbers::kRealTextRoom <= OutputStream::kSlack, "a real is written straight into the buffer");

// Ends the run with the failure report of the pending I/O error, located
// just after the call of this function. Kept out of line, and apart from the
// check, so that its return address marks the statement it ends and the check
// itself is a load and a branch.
[[noreturn, gnu::noinline, gnu::cold]] void ReportPendingError() {
  const IoError error = std::exchange(run.pending, {});
  ReportIoError(error, reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)));
}

// Acts on the pending I/O error, if any.
void ConsoleCheck() {
  if (run.pending.code != 0) [[unlikely]]
    ReportPendingError();
}

// One console statement: `body` writes or reads through the run's streams;
// then, on a console, what it wrote goes out at once, and the console check
// runs. Every statement goes through here, so none can forget the check.
template <typename Body>
void Statement(Body&& body) {
  std::forward<Body>(body)();
  run.output.EndStatement();
  ConsoleCheck();
}

void WritePrompt(std::string_view text) {
  Statement([&] { run.output.Write(text); });
}

// Puts `text` at `at` and returns where it ends.
char* Put(char* at, std::string_view text) {
  OutputStream::CopyShort(at, text.data(), text.size());
  return at + text.size();
}

}  // namespace

void WriteLine(std::string_view text) {
  Statement([&] {
    if (text.size() + kLineEnd.size() <= OutputStream::kSlack) {  // the whole line in one piece
      run.output.WriteInPlace(
          [&](char* at) { return static_cast<std::size_t>(Put(Put(at, text), kLineEnd) - at); });
    } else {
      run.output.Write(text);
      run.output.Write(kLineEnd);
    }
  });
}

void WriteEmptyLine() { WriteLine({}); }

void WriteLabelledReal(std::string_view label, double value, std::string_view suffix) {
  Statement([&] {
    constexpr std::size_t kRoomForTexts = OutputStream::kSlack - numbers::kRealTextRoom - kLineEnd.size();
    if (label.size() + suffix.size() <= kRoomForTexts) {  // the whole line in one piece
      run.output.WriteInPlace([&](char* at) {
        char* next = Put(at, label);
        next += numbers::WriteReal(next, value);
        return static_cast<std::size_t>(Put(Put(next, suffix), kLineEnd) - at);
      });
    } else {
      run.output.Write(label);
      run.output.WriteInPlace([value](char* at) { return numbers::WriteReal(at, value); });
      run.output.Write(suffix);
      run.output.Write(kLineEnd);
    }
  });
}

std::optional<std::int32_t> AskMenuNumber(std::string_view prompt) {
  WritePrompt(prompt);
  numbers::NumberRead<std::int32_t> read;
  Statement([&] {
    read = numbers::ReadWholeNumber(run.input);
    if (read.status == numbers::ReadStatus::kNotANumber) run.pending = kNotANumber;
    numbers::DiscardRestOfLine(run.input);
  });
  if (read.status == numbers::ReadStatus::kEnded) return std::nullopt;
  return read.value;
}

void AskReal(std::string_view prompt, double& target) {
  WritePrompt(prompt);
  Statement([&] {
    // A value beyond the double range faults as it is stored.
    const numbers::NumberRead<long double> read = numbers::ReadReal(run.input);
    if (read.status == numbers::ReadStatus::kNotANumber) {
      run.pending = kNotANumber;
    } else {
      x87::StoreDouble(read.value, target);
    }
    numbers::DiscardRestOfLine(run.input);
  });
}

void EndInputLine() {
  Statement([] {
    if (run.output.IsConsole()) run.output.Write(kLineEnd);
  });
}

// A refused last write is a failure like any other: its report ends the run
// with status 1. The report's own last write may be refused too; then nothing
// more can be said.
void EndRun(int status) {
  run.output.WriteOut();
  ConsoleCheck();
  detail::FinishRun(status);
}

void WriteOut() {
  run.output.WriteOut();
  ConsoleCheck();
}

}  // namespace console
