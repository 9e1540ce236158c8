// What a batch's records must look like, as JSON Lines and as CSV rows,
// whatever the lines they answer: the tests and the fuzzer check the
// program's output against these shapes, read with the strict readers of
// record_text.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/record_text.h"

namespace testing_support {

/// A record's keys in the order they come; all but result and solutions
/// may be left out.
inline constexpr std::string_view kRecordKeys[] = {"file",  "line",    "kind",  "given", "result",
                                                   "fault", "message", "error", "text",  "solutions"};

/// What is wrong with the shape of one JSON record; empty when nothing is.
std::string RecordProblem(const JsonValue& record);

struct JsonRecords {
  std::vector<JsonValue> records;
  std::string problem;  // the first line that is wrong, and why; empty when none
};

/// Reads output as JSON Lines, each line one record that RecordProblem
/// takes, ended by LF.
JsonRecords ReadJsonRecords(std::string_view output);

inline constexpr std::string_view kCsvHeader =
    "file,line,kind,given1,given2,given3,result,solution,A,B,C,AB,BC,CA,area,detail";
inline constexpr std::size_t kCsvFields = 16;

using CsvRow = std::vector<std::string>;

/// What is wrong with one CSV row after the header; empty when nothing is.
std::string CsvRowProblem(const CsvRow& row);

struct CsvRecords {
  std::vector<CsvRow> rows;  // after the header
  std::string problem;
};

/// Reads output as the header, then rows that CsvRowProblem takes.
CsvRecords ReadCsvRecords(std::string_view output);

}  // namespace testing_support
