/*
 * Checks a batch's output against the shape its records must have and answers with the first thing
 * wrong, in words, or an empty string when nothing is. ReadJsonRecords cuts the output into lines,
 * parses each one and hands it to RecordProblem, which checks the keys' order and each value's
 * type before ResultProblem weighs which keys go with which result. ReadCsvRecords does the same
 * for CSV: it compares the header first, then gives each later row to CsvRowProblem. Both readers
 * stop at the first problem and name the line or row where it stands.
 */
#include "support/record_shapes.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace testing_support {
namespace {

using Type = JsonValue::Type;

constexpr std::string_view kResults[] = {"solved", "not a triangle", "fault", "error"};
constexpr std::string_view kKinds[] = {"sss", "sas", "ssa", "asa", "aas"};
constexpr std::string_view kFaults[] = {"EInvalidOp", "EZeroDivide", "EOverflow"};
// The same order as the CSV header's columns from A to area. SolutionProblem compares keys by
// position, so the order here is part of the check.
constexpr std::string_view kSolutionKeys[] = {"A", "B", "C", "AB", "BC", "CA", "area"};
constexpr std::string_view kNotFinite[] = {"+Inf", "-Inf", "NaN"};

template <std::size_t n>
bool IsOneOf(std::string_view text, const std::string_view (&names)[n]) {
  return std::find(std::begin(names), std::end(names), text) != std::end(names);
}

// Takes null, so that the result of Find can be passed straight in: an absent key is no string.
bool IsString(const JsonValue* value) { return value != nullptr && value->type == Type::kString; }

// A value of the report: a number, or the word of one that is not finite.
bool IsReal(const JsonValue& value) {
  return value.type == Type::kNumber || (value.type == Type::kString && IsOneOf(value.text, kNotFinite));
}

// A count from 1 up, as plain digits: "12" passes, while "0", "012", "-1" and "1e3" do not, though
// some of these are good JSON numbers.
bool IsWholeNumber(std::string_view text) {
  return !text.empty() && text[0] != '0' &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string SolutionProblem(const JsonValue& solution) {
  if (solution.type != Type::kObject) return "a solution that is no object";
  // The count comes first, as the loop below indexes kSolutionKeys by the solution's own keys.
  if (solution.keys.size() != std::size(kSolutionKeys)) return "a solution without its seven values";
  for (std::size_t i = 0; i < solution.keys.size(); ++i) {
    const std::string& key = solution.keys[i];
    if (key != kSolutionKeys[i]) return "a solution's key \"" + key + "\" out of place";
    if (!IsReal(solution.items[i])) return "a solution's " + key + " that is no real";
  }
  return {};
}

// Checks which keys go with the result and how many solutions it may have. RecordProblem calls it
// last, since it uses solutions without a null check and needs the result to be a known one.
std::string ResultProblem(const JsonValue& record, std::string_view result) {
  const JsonValue* solutions = record.Find("solutions");
  const std::size_t count = solutions->items.size();
  const bool fault = result == "fault";
  const bool error = result == "error";
  // Both keys must be there for a fault and both absent otherwise. From here on, a fault's
  // Find("fault") is not null, which the next check of its name relies on.
  if (fault != (record.Find("fault") != nullptr) || fault != (record.Find("message") != nullptr)) {
    return "fault and message not with a fault";
  }
  // A file that cannot be read has no line, and so no text.
  const bool has_line = record.Find("line") != nullptr;
  if (error != (record.Find("error") != nullptr) || (error && has_line) != (record.Find("text") != nullptr)) {
    return "error and text not with an error of a line";
  }
  if (fault && !IsOneOf(record.Find("fault")->text, kFaults)) return "an unknown fault";
  if (fault && (!IsString(record.Find("message")) || record.Find("message")->text.empty())) {
    return "a fault without its message";
  }
  if (error && (!IsString(record.Find("error")) || record.Find("error")->text.empty())) {
    return "an error without its words";
  }
  if (error && has_line && !IsString(record.Find("text"))) return "an error's text that is no string";
  // A fault may come as a value is stored, before all three are given.
  if (!error && record.Find("kind") == nullptr) return "an answer without its kind";
  if (!error && !fault && record.Find("given") == nullptr) return "an answer without its given values";
  if (error && record.Find("given") != nullptr) return "an error with given values";
  const bool solved = result == "solved";
  // A solved record has one or two solutions, a fault none to two, and the other results none.
  if (solved ? count == 0 || count > 2 : count > (fault ? 2 : 0)) return "a wrong number of solutions";
  return {};
}

}  // namespace

std::string RecordProblem(const JsonValue& record) {
  if (record.type != Type::kObject) return "a record that is no object";
  std::size_t next_key = 0;
  for (const std::string& key : record.keys) {
    // The search starts just past the last key matched, so keys may be skipped but not swapped or
    // repeated. After "line" (index 1) it starts at 2, and a "file" or a second "line" is not
    // found.
    const auto* const place = std::find(std::begin(kRecordKeys) + static_cast<std::ptrdiff_t>(next_key),
                                        std::end(kRecordKeys), key);
    if (place == std::end(kRecordKeys)) return "the key \"" + key + "\" unknown or out of order";
    next_key = static_cast<std::size_t>(place - std::begin(kRecordKeys)) + 1;
  }
  const JsonValue* result = record.Find("result");
  const JsonValue* solutions = record.Find("solutions");
  // These two checks stand before the loop and the call of ResultProblem, which use both pointers
  // without asking again.
  if (!IsString(result) || !IsOneOf(result->text, kResults)) return "no result, or an unknown one";
  if (solutions == nullptr || solutions->type != Type::kArray) return "no solutions";
  for (const JsonValue& solution : solutions->items) {
    if (std::string problem = SolutionProblem(solution); !problem.empty()) return problem;
  }
  if (const JsonValue* file = record.Find("file"); file != nullptr && file->type != Type::kString) {
    return "a file that is no string";
  }
  if (const JsonValue* line = record.Find("line"); line != nullptr) {
    // The number's text is kept as it was written, so this judges the spelling: 3 is taken, 3.0 is
    // not.
    if (line->type != Type::kNumber || !IsWholeNumber(line->text)) return "a line that is no line number";
    if (record.Find("file") == nullptr) return "a line without its file";
  }
  if (const JsonValue* kind = record.Find("kind");
      kind != nullptr && (!IsString(kind) || !IsOneOf(kind->text, kKinds))) {
    return "an unknown kind";
  }
  if (const JsonValue* given = record.Find("given"); given != nullptr) {
    if (given->type != Type::kArray || given->items.size() != 3 ||
        !std::all_of(given->items.begin(), given->items.end(), IsReal)) {
      return "given values that are not three reals";
    }
  }
  return ResultProblem(record, result->text);
}

JsonRecords ReadJsonRecords(std::string_view output) {
  JsonRecords read;
  std::size_t number = 0;
  while (!output.empty()) {
    ++number;
    const std::size_t end = output.find('\n');
    // Returns a copy of what was read so far, so the records before the wrong line come back along
    // with the problem.
    const auto fail = [&](std::string_view what) {
      read.problem = "line " + std::to_string(number) + ": " + std::string(what);
      return read;
    };
    // The last line needs its LF too. Empty output never gets here: it gives no records and no
    // problem.
    if (end == std::string_view::npos) return fail("no line end");
    std::optional<JsonValue> record = ParseJson(output.substr(0, end));
    if (!record) return fail("no JSON text");
    if (std::string problem = RecordProblem(*record); !problem.empty()) return fail(problem);
    read.records.push_back(std::move(*record));
    output.remove_prefix(end + 1);
  }
  return read;
}

std::string CsvRowProblem(const CsvRow& row) {
  // The width is checked before the fields below are picked out by their fixed index.
  if (row.size() != kCsvFields) return std::to_string(row.size()) + " fields";
  const std::string& line = row[1];
  const std::string& result = row[6];
  const std::string& solution = row[7];
  const std::string& detail = row[15];
  if (!line.empty() && !IsWholeNumber(line)) return "a line that is no line number";
  if (!row[2].empty() && !IsOneOf(row[2], kKinds)) return "an unknown kind";
  if (!IsOneOf(result, kResults)) return "an unknown result";
  if (!solution.empty() && solution != "1" && solution != "2") return "a solution that is neither 1 nor 2";
  // Fields 8 to 14 are the seven values from A to area; the end, 15, is the detail and is left
  // out. Without a solution number all seven must be empty, and with one they may not all be.
  if (solution.empty() != std::all_of(row.begin() + 8, row.begin() + 15,
                                      [](const std::string& value) { return value.empty(); })) {
    return "values without their solution, or a solution without its values";
  }
  // A fault keeps the solutions reported before it.
  if (result == "solved" && solution.empty()) return "a solved row without its solution";
  if ((result == "not a triangle" || result == "error") && !solution.empty())
    return "a solution without an answer";
  // The detail must be filled for a fault or an error and empty for the other two results.
  if (detail.empty() == (result == "fault" || result == "error"))
    return "a detail that does not go with the result";
  return {};
}

CsvRecords ReadCsvRecords(std::string_view output) {
  CsvRecords read;
  std::optional<std::vector<CsvRow>> rows = ParseCsv(output, kCsvFields);
  if (!rows) {
    read.problem = "no CSV rows of " + std::to_string(kCsvFields) + " fields";
    return read;
  }
  std::string header;
  // With no rows at all the header is joined from an empty row, so empty output is reported as a
  // wrong header, and the code below can count on a first row.
  for (const std::string& name : rows->empty() ? CsvRow{} : rows->front()) {
    header += (header.empty() ? "" : ",") + name;
  }
  if (header != kCsvHeader) {
    read.problem = "the header is \"" + header + "\"";
    return read;
  }
  for (std::size_t i = 1; i < rows->size(); ++i) {
    if (std::string problem = CsvRowProblem((*rows)[i]); !problem.empty()) {
      // Rows are counted from 1 with the header as the first, so index 1 is reported as row 2. A
      // quoted field may hold line breaks, so this need not be the line number in the output.
      read.problem = "row " + std::to_string(i + 1) + ": " + problem;
      return read;
    }
  }
  // The rows are handed over only once every one has passed; after a problem the list stays empty,
  // unlike that of ReadJsonRecords.
  read.rows.assign(std::make_move_iterator(rows->begin() + 1), std::make_move_iterator(rows->end()));
  return read;
}

}  // namespace testing_support
