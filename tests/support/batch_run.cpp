/*
 * Starts a build in batch mode and spells out the records and error lines expected from it. The
 * expected text is put together by hand from literals, without the record writer, so a change in
 * the writer's format shows up as a mismatch. The JSON and CSV helpers for a numbered line share a
 * start, and the file errors, which have no line, write their own.
 */
#include "support/batch_run.h"

#include "support/dialogue.h"

namespace testing_support {
namespace {

// Leaves the object open for the caller to go on with a comma. The name is not escaped, so it must
// hold nothing that JSON escapes.
std::string JsonStart(std::string_view file, std::uint64_t line) {
  return R"({"file":")" + std::string(file) + R"(","line":)" + std::to_string(line);
}

std::string CsvStart(std::string_view file, std::uint64_t line) {
  return std::string(file) + "," + std::to_string(line) + ",";
}

// A CSV field in quotes when it holds a comma; the texts here hold no quote
// and no line end.
std::string CsvField(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return std::string(text);
  return "\"" + std::string(text) + "\"";
}

}  // namespace

RunResult RunBatch(Build build, std::string_view format, std::string_view input,
                   std::vector<std::string> arguments, RunOptions options) {
  // Replaces any arguments the caller set in options; extra ones belong in the arguments
  // parameter.
  options.arguments = {"--batch", "--format=" + std::string(format)};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  return RunProgram(ProgramCommand(build), input, options);
}

// The right angle is B, opposite CA = 5, and the area is 3 * 4 / 2 = 6.
std::string Solved345Json(std::string_view file, std::uint64_t line) {
  return JsonStart(file, line) +
         R"(,"kind":"sss","given":[3,4,5],"result":"solved","solutions":[{"A":53.13010235415598,"B":90,)"
         R"("C":36.86989764584402,"AB":3,"BC":4,"CA":5,"area":6}]})"
         "\n";
}

std::string Solved345Csv(std::string_view file, std::uint64_t line) {
  return CsvStart(file, line) + "sss,3,4,5,solved,1,53.13010235415598,90,36.86989764584402,3,4,5,6,\r\n";
}

std::string ErrorJson(std::string_view file, std::uint64_t line, std::string_view kind,
                      std::string_view error, std::string_view text) {
  std::string record = JsonStart(file, line);
  // An empty kind drops the key here, while ErrorCsv keeps its field and leaves it empty.
  if (!kind.empty()) record += R"(,"kind":")" + std::string(kind) + "\"";
  return record + R"(,"result":"error","error":")" + std::string(error) + R"(","text":")" +
         std::string(text) + R"(","solutions":[]})" + "\n";
}

std::string ErrorCsv(std::string_view file, std::uint64_t line, std::string_view kind,
                     std::string_view error) {
  return CsvStart(file, line) + std::string(kind) + ",,,,error,,,,,,,,," + CsvField(error) + "\r\n";
}

std::string FileErrorJson(std::string_view file, std::string_view what, std::string_view reason) {
  return R"({"file":")" + std::string(file) + R"(","result":"error","error":")" + std::string(what) + ": " +
         std::string(reason) + R"(","solutions":[]})" + "\n";
}

std::string FileErrorCsv(std::string_view file, std::string_view what, std::string_view reason) {
  return std::string(file) + ",,,,,,error,,,,,,,,," +
         CsvField(std::string(what) + ": " + std::string(reason)) + "\r\n";
}

std::string ErrorLine(Build build, std::string_view what) {
  return ProgramName(build) + ": " + std::string(what) + "\n";
}

}  // namespace testing_support
