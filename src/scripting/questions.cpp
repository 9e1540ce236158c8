#include "scripting/questions.h"

#include <cstddef>
#include <cstring>

#include "console/console.h"
#include "console/page.h"
#include "dialogue/dialogue.h"
#include "drawing/drawing.h"
#include "numbers/numbers.h"
#include "scripting/script_system.h"
#include "triangle/triangle.h"
#include "x87/x87.h"

namespace scripting {

namespace {

// The answer that records each report's values, and draws its figure.
class RecordAnswer final : public triangle::Answer {
 public:
  void Solved(const triangle::Question& question, const triangle::Report& report,
              triangle::Solution solution) override {
    const triangle::ReportValues values = triangle::ValuesOf(report);
    if (record_->solution_count < 2) record_->solutions[record_->solution_count++] = values;
    if (console::PageIsOpen()) {
      drawing::DrawReport(figure_, question, values, solution);
      console::AppendToPage(figure_.View());
    }
  }

  void NotATriangle(const triangle::Question& question) override {
    refused_ = true;
    if (console::PageIsOpen()) {
      drawing::DrawNotATriangle(figure_, question);
      console::AppendToPage(figure_.View());
    }
  }

  void Begin(Record& record) {
    record_ = &record;
    refused_ = false;
  }
  [[nodiscard]] bool Refused() const { return refused_; }

 private:
  Record* record_ = nullptr;
  bool refused_ = false;
  drawing::FigureText figure_;
};

// What a fault jumps back across lives here, outside the frames it leaves.
RecordAnswer record_answer;         // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
x87::RecoveryPoint recovery_point;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
x87::RecoveredFault recovered;      // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The error of a value that is not a number, by its place among the three.
constexpr std::string_view kNotANumber[3] = {
    "the first value is not a number", "the second value is not a number", "the third value is not a number"};

// A value as typed, and where it was typed among the three.
struct Typed {
  std::string_view text;
  std::size_t place = 0;
};

// Reads and stores each value in the order the dialogue asks for them, so
// that a value beyond the double range faults at its store, as there, before
// a later value that is not a number is read; then solves. All under a
// recovery point: a fault comes back here.
void Compute(const Typed (&in_order)[3], Record& record) {
  x87::RecoverFaultsAt(&recovery_point, &recovered);
  if (X87_SET_RECOVERY_POINT(recovery_point) != 0) {
    x87::ResumeAfterFault();
    x87::RecoverFaultsAt(nullptr, nullptr);
    record.result = Result::kFault;
    record.fault = recovered.fault;
    return;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<long double> value = ParseOperand(in_order[i].text);
    if (!value) {
      x87::RecoverFaultsAt(nullptr, nullptr);
      record.result = Result::kError;
      record.error = kNotANumber[in_order[i].place];
      return;
    }
    x87::StoreDouble(*value, record.question.given[i]);
  }
  record.given_read = true;
  record_answer.Begin(record);
  triangle::Solve(record.question, record_answer);
  x87::RecoverFaultsAt(nullptr, nullptr);
  record.result = record.solution_count > 0 ? Result::kSolved : Result::kNotATriangle;
}

}  // namespace

std::optional<long double> ParseOperand(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return numbers::ParseReal(text);
}

std::string_view CheckQuestion(std::span<const std::string_view> fields, std::optional<Kind>& kind,
                               std::size_t count) {
  kind = fields.empty() ? std::nullopt : ParseKind(fields[0]);
  if (count != 4) return "a question is a kind and three values";
  if (!kind) return "unknown kind (sss, sas, ssa, asa, aas or 1 to 5)";
  return {};
}

void AnswerInRecord(Kind kind, std::span<const std::string_view, 3> values, Record& record) {
  record.kind = kind.choice;
  record.question.choice = kind.choice;
  Typed in_order[3];
  for (std::size_t typed = 0; typed < 3; ++typed) in_order[PromptIndex(kind, typed)] = {values[typed], typed};
  Compute(in_order, record);
}

void AnswerAsDialogue(Kind kind, std::span<const std::string_view, 3> values, ScriptSystem& system) {
  // Each value on a line of its own, in the menu's order; one that is not a
  // number as a token that is none either, so that the dialogue's reader
  // refuses it where the dialogue would.
  std::string_view in_order[3];
  for (std::size_t typed = 0; typed < 3; ++typed) {
    in_order[PromptIndex(kind, typed)] = ParseOperand(values[typed]) ? values[typed] : std::string_view("x");
  }
  char answers[ScriptSystem::kAnswersSize];
  std::size_t size = 0;
  for (const std::string_view value : in_order) {
    std::memcpy(answers + size, value.data(), value.size());
    size += value.size();
    answers[size++] = '\r';
  }
  system.ServeAnswers({answers, size});
  dialogue::PrintedReport report;
  triangle::Solve(dialogue::AskQuestion(kind.choice, dialogue::Prompts::kMuted), report);
}

}  // namespace scripting
