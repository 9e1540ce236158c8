// In JSON and CSV, KIND V1 V2 V3 gives the values the dialogue's report
// holds, to the last bit: each real, written again by the report's own
// writer, is the field the dialogue prints for it, and is the shortest
// decimal that reads back to its double; the given values are the typed ones
// as stored, in the order of the kind's name; the result, the fault and its
// message are the dialogue's; and the CSV rows carry the JSON's values, text
// for text.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_syntax.h"
#include "numbers/real_format.h"
#include "support/dialogue.h"
#include "support/printed_answer.h"
#include "support/question_runs.h"
#include "support/random_questions.h"
#include "support/record_text.h"

namespace testing_support {
namespace {

class RecordValuesTest : public ::testing::TestWithParam<Build> {};

const std::vector<std::string> kJson = {"--format=json"};
const std::vector<std::string> kCsv = {"--format=csv"};
constexpr std::string_view kCsvHeader =
    "file,line,kind,given1,given2,given3,result,solution,A,B,C,AB,BC,CA,area,detail\r\n";
constexpr std::size_t kCsvWidth = 16;
const std::vector<std::string> kSolutionKeys = {"A", "B", "C", "AB", "BC", "CA", "area"};
constexpr std::string_view kPlaces[3] = {"first", "second", "third"};

// The field the report prints for `value`, by the report's own writer.
std::string PrintedField(double value) {
  char text[numbers::kRealTextRoom];
  return {text, numbers::WriteReal(text, value)};
}

// The double a typed value is stored as, read by the C library; nothing
// when its store overflows: beyond the double range, though short of the
// exponent from which it reads as infinite.
std::optional<double> Stored(const std::string& token) {
  const std::optional<long double> read = numbers::ParseReal(token);
  if (!read) return std::nullopt;
  if (std::isinf(*read)) return *read > 0 ? HUGE_VAL : -HUGE_VAL;
  if (*read == 0) return token.starts_with('-') ? -0.0 : 0.0;  // whatever its exponent
  const double value = std::strtod(token.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Gathers what disagrees, so that a question drawn at random can be shown
// with all that is wrong with it.
class Disagreements {
 public:
  void Expect(bool agrees, const std::string& what) {
    if (!agrees) seen_.push_back(what);
  }
  template <typename A, typename B>
  void ExpectEqual(const A& got, const B& expected, const std::string& what) {
    if (!(got == expected))
      seen_.push_back(what + ": got \"" + Shown(got) + "\", expected \"" + Shown(expected) + "\"");
  }
  [[nodiscard]] const std::vector<std::string>& Seen() const { return seen_; }

 private:
  static std::string Shown(const std::string& text) { return text; }
  static std::string Shown(std::string_view text) { return std::string(text); }
  static std::string Shown(const char* text) { return text; }
  template <typename T>
  static std::string Shown(const T& value) {
    return std::to_string(value);
  }
  static std::string Shown(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : ",") + items[i];
    return text;
  }
  std::vector<std::string> seen_;
};

// A real of a record: its text, which must read back to a double it is the
// shortest text of (or name one that is not finite), and that double.
std::optional<double> CheckedReal(const JsonValue* value, const std::string& what, Disagreements& check) {
  const std::optional<std::string> text = value == nullptr ? std::nullopt : RealText(*value);
  const std::optional<double> real = text ? RealOf(*text) : std::nullopt;
  check.Expect(real.has_value(), what + " is not a real");
  if (!real) return std::nullopt;
  if (std::isfinite(*real)) check.ExpectEqual(*text, ShortestText(*real), what + " is not the shortest text");
  return real;
}

// What the one JSON record of a question must hold, from the dialogue's
// answer and the typed values; and the CSV rows, from the JSON record.
std::vector<std::string> CheckRecords(Build build, const RandomQuestion& drawn) {
  Disagreements check;
  const Question& question = drawn.question;
  const std::string kind(KindName(ChoiceOf(question.kind)));
  const RunResult dialogue = AskDialogue(build, ChoiceOf(question.kind), InMenuOrder(question));
  const RunResult json_run = AskCommandLine(build, question, kJson);
  const RunResult csv_run = AskCommandLine(build, question, kCsv);
  check.ExpectEqual(json_run.errors, "", "JSON's standard error");
  check.ExpectEqual(csv_run.errors, "", "CSV's standard error");

  check.Expect(json_run.output.ends_with('\n'), "the JSON record ends in no line end");
  const std::string line = json_run.output.substr(0, json_run.output.size() - 1);
  check.Expect(line.find('\n') == std::string::npos, "the JSON record takes more than one line");
  const std::optional<JsonValue> record = ParseJson(line);
  check.Expect(record && record->type == JsonValue::Type::kObject, "the JSON record is no JSON object");
  if (!record || record->type != JsonValue::Type::kObject) return check.Seen();
  const auto string_of = [&](std::string_view key) {
    const JsonValue* value = record->Find(key);
    return value != nullptr && value->type == JsonValue::Type::kString ? value->text : "(none)";
  };
  check.ExpectEqual(string_of("kind"), kind, "kind");
  const JsonValue* solutions = record->Find("solutions");
  check.Expect(solutions != nullptr && solutions->type == JsonValue::Type::kArray, "solutions is no array");
  if (solutions == nullptr || solutions->type != JsonValue::Type::kArray) return check.Seen();

  // The record's texts, field by field, as a CSV row must show them.
  std::array<std::string, 3> given_texts;
  std::vector<std::array<std::string, 7>> solution_texts(solutions->items.size());
  std::string detail;

  // A value that is no number ends the question as the dialogue's reading
  // of it does, unless a value the dialogue asks for before it overflows
  // as it is stored: then, as there, the store's fault.
  std::size_t unreadable = 0;
  while (unreadable < 3 && drawn.readable[unreadable]) ++unreadable;
  const std::optional<PrintedAnswer> printed = ReadPrintedAnswer(build, dialogue.output);
  check.Expect(printed.has_value(), "the dialogue's answer cannot be read: " + dialogue.output);
  if (!printed) return check.Seen();
  if (unreadable < 3 && printed->failure_class != "EOverflow") {
    // The record says which value, and holds nothing of the question but
    // its kind; with no line, it has no text.
    check.ExpectEqual(record->keys, std::vector<std::string>{"kind", "result", "error", "solutions"}, "keys");
    check.ExpectEqual(string_of("result"), "error", "result");
    detail = "the " + std::string(kPlaces[unreadable]) + " value is not a number";
    check.ExpectEqual(string_of("error"), detail, "error");
    check.ExpectEqual(solutions->items.size(), 0U, "solutions");
    check.ExpectEqual(json_run.exit_status, 1, "JSON's status");
  } else {
    std::vector<std::string> keys = {"kind"};

    // The given values, stored: all three, or none when a store overflowed.
    std::array<std::optional<double>, 3> stored;
    const std::array<std::string, 3> in_name_order = InNameOrder(question);
    for (std::size_t i = 0; i < 3; ++i) stored[i] = Stored(in_name_order[i]);
    if (stored[0] && stored[1] && stored[2]) {
      keys.emplace_back("given");
      const JsonValue* given = record->Find("given");
      check.Expect(given != nullptr && given->type == JsonValue::Type::kArray && given->items.size() == 3,
                   "given is no array of three");
      for (std::size_t i = 0; given != nullptr && i < given->items.size() && i < 3; ++i) {
        const std::optional<double> real = CheckedReal(&given->items[i], "given " + in_name_order[i], check);
        if (real)
          check.Expect(SameBits(*real, *stored[i]), "given " + in_name_order[i] + " is not as stored");
        given_texts[i] = RealText(given->items[i]).value_or("");
      }
    } else {
      check.ExpectEqual(printed->failure_class.value_or(""), "EOverflow", "the dialogue's store");
    }

    keys.emplace_back("result");
    if (printed->failure_class) {
      keys.insert(keys.end(), {"fault", "message"});
      check.ExpectEqual(string_of("result"), "fault", "result");
      check.ExpectEqual(string_of("fault"), *printed->failure_class, "fault");
      check.ExpectEqual(string_of("message"), printed->failure_message, "message");
      detail = string_of("fault") + ": " + string_of("message");
    } else {
      check.ExpectEqual(string_of("result"), printed->not_a_triangle ? "not a triangle" : "solved", "result");
    }
    keys.emplace_back("solutions");
    check.ExpectEqual(record->keys, keys, "keys");
    check.ExpectEqual(json_run.exit_status, dialogue.exit_status, "JSON's status");

    // Each solution, the report's fields.
    check.ExpectEqual(solutions->items.size(), printed->reports.size(), "solutions");
    for (std::size_t s = 0; s < solutions->items.size() && s < printed->reports.size(); ++s) {
      const JsonValue& solution = solutions->items[s];
      check.ExpectEqual(solution.keys, kSolutionKeys, "a solution's keys");
      for (std::size_t f = 0; f < kSolutionKeys.size(); ++f) {
        const std::string what = "solution " + std::to_string(s + 1) + " " + kSolutionKeys[f];
        const JsonValue* value = solution.Find(kSolutionKeys[f]);
        if (const std::optional<double> real = CheckedReal(value, what, check)) {
          check.ExpectEqual(PrintedField(*real), printed->reports[s][f], what + " as the report writes it");
          solution_texts[s][f] = RealText(*value).value_or("");
        }
      }
    }
  }
  if (string_of("result") == "error") detail = string_of("error");

  // The CSV: its header, then a row for each solution, or one without any,
  // with the JSON record's texts.
  check.Expect(csv_run.output.starts_with(kCsvHeader), "the CSV header");
  const std::optional<std::vector<std::vector<std::string>>> rows = ParseCsv(csv_run.output, kCsvWidth);
  check.Expect(rows.has_value(), "the CSV rows cannot be read: " + csv_run.output);
  if (!rows) return check.Seen();
  const std::size_t row_count = std::max<std::size_t>(1, solution_texts.size());
  check.ExpectEqual(rows->size(), 1 + row_count, "CSV rows");
  for (std::size_t r = 0; r + 1 < rows->size() && r < row_count; ++r) {
    std::vector<std::string> expected = {
        "", "", kind, given_texts[0], given_texts[1], given_texts[2], string_of("result")};
    expected.push_back(solution_texts.empty() ? "" : std::to_string(r + 1));
    for (std::size_t f = 0; f < 7; ++f)
      expected.push_back(solution_texts.empty() ? "" : solution_texts[r][f]);
    expected.push_back(detail);
    check.ExpectEqual((*rows)[r + 1], expected, "CSV row " + std::to_string(r + 1));
  }
  check.ExpectEqual(csv_run.exit_status, json_run.exit_status, "CSV's status");
  return check.Seen();
}

// A few records byte for byte, the same in both builds: choice 3 by digit
// with its values given in the order of the name ssa, non-finite values as
// strings, a store that overflows (no given values), a value that is no
// number, a refusal, and zeros with their signs beside the least double.
struct ExactRecord {
  Question question;
  std::string_view json;
  std::string_view csv_rows;  // after the header
  int status;
};

const ExactRecord kExactRecords[] = {
    {{"3", {"30", "10", "6"}},
     R"({"kind":"ssa","given":[10,6,30],"result":"solved","solutions":[)"
     R"({"A":56.442690238079265,"B":29.999999999999996,"C":93.55730976192073,"AB":11.976878828199789,)"
     R"("BC":10,"CA":6,"area":29.942197070499468},)"
     R"({"A":123.55730976192075,"B":29.999999999999996,"C":26.44269023807926,"AB":5.343629247488986,)"
     R"("BC":10,"CA":6,"area":13.359073118722463}]})"
     "\n",
     ",,ssa,10,6,30,solved,1,56.442690238079265,29.999999999999996,93.55730976192073,11.976878828199789,10,6,"
     "29.942197070499468,\r\n"
     ",,ssa,10,6,30,solved,2,123.55730976192075,29.999999999999996,26.44269023807926,5.343629247488986,10,6,"
     "13.359073118722463,\r\n",
     0},
    {{"asa", {"30", "1e5120", "30"}},
     R"({"kind":"asa","given":[30,"+Inf",30],"result":"solved","solutions":[)"
     R"({"A":120.00000000000001,"B":29.999999999999996,"C":29.999999999999996,)"
     R"("AB":"+Inf","BC":"+Inf","CA":"+Inf","area":"+Inf"}]})"
     "\n",
     ",,asa,30,+Inf,30,solved,1,120.00000000000001,29.999999999999996,29.999999999999996,+Inf,+Inf,+Inf,+Inf,"
     "\r\n",
     0},
    {{"sss", {"1e309", "4", "5"}},
     R"({"kind":"sss","result":"fault","fault":"EOverflow","message":"浮動小数点数のオーバーフロー","solutions":[]})"
     "\n",
     ",,sss,,,,fault,,,,,,,,,EOverflow: 浮動小数点数のオーバーフロー\r\n",
     1},
    {{"SsA", {"10", "junk", "30"}},
     R"({"kind":"ssa","result":"error","error":"the second value is not a number","solutions":[]})"
     "\n",
     ",,ssa,,,,error,,,,,,,,,the second value is not a number\r\n",
     1},
    {{"ssa", {"10", "4", "30"}},
     R"({"kind":"ssa","given":[10,4,30],"result":"not a triangle","solutions":[]})"
     "\n",
     ",,ssa,10,4,30,not a triangle,,,,,,,,,\r\n",
     0},
    {{"sss", {"-0", "2.5e-324", "1e-5120"}},
     R"({"kind":"sss","given":[-0,5e-324,0],"result":"fault","fault":"EZeroDivide",)"
     R"("message":"0 による浮動小数点数除算","solutions":[]})"
     "\n",
     ",,sss,-0,5e-324,0,fault,,,,,,,,,EZeroDivide: 0 による浮動小数点数除算\r\n",
     1},
};

TEST_P(RecordValuesTest, OneShotRecordsAreTheseBytes) {
  const Build build = GetParam();
  for (const ExactRecord& row : kExactRecords) {
    SCOPED_TRACE(Describe(row.question));
    const RunResult json = AskCommandLine(build, row.question, kJson);
    EXPECT_EQ(json.output, row.json);
    EXPECT_EQ(json.exit_status, row.status);
    EXPECT_EQ(json.errors, "");
    const RunResult csv = AskCommandLine(build, row.question, kCsv);
    EXPECT_EQ(csv.output, std::string(kCsvHeader) + std::string(row.csv_rows));
    EXPECT_EQ(csv.exit_status, row.status);
    EXPECT_EQ(csv.errors, "");
  }
}

TEST_P(RecordValuesTest, RandomQuestionsGiveTheReportsValues) {
  const Build build = GetParam();
  int disagreeing = 0;
  for (const RandomQuestion& drawn : RandomQuestions(kFaceSeed, kFaceQuestions)) {
    const std::vector<std::string> seen = CheckRecords(build, drawn);
    if (seen.empty() || ++disagreeing > 10) continue;
    std::string shown = Describe(drawn.question);
    for (const std::string& what : seen) shown += "\n  " + what;
    ADD_FAILURE() << shown;
  }
  EXPECT_EQ(disagreeing, 0);
}

INSTANTIATE_FOR_BOTH_BUILDS(RecordValuesTest);

}  // namespace
}  // namespace testing_support
