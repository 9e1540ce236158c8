// A batch from arbitrary bytes, answered as a batch file in JSON, CSV and
// text in this process over an in-memory system, the JSON and the text runs
// with a page:
//
// - JSON: each line one object, read strictly, its keys in their order and
//   those of its result; one record for each question line (neither blank,
//   a comment nor a first-line header), in order, each an error record's
//   text the line's first 256 bytes as valid UTF-8;
// - CSV: the header, then rows of 16 fields, as many for each record as it
//   has solutions (one at least), carrying its file, line, kind, result and
//   error;
// - text: status 0 only when every record is an answer; its standard error
//   names the lines that are no question, each with the record's words, up
//   to the first value that is no number or the first fault, where the
//   dialogue's failure report ends it;
// - the pages: their head, whole figures, and their end unless the failure
//   report stopped the run; the JSON run's page one figure for each report
//   and each refusal.
//
// The lines themselves, however reads cut them, are the batch reader
// fuzzer's. The batch reads its input through the process's own files, not
// through the system it writes to, so the bytes go in a memory file that it
// opens by its name under /proc/self/fd.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/platform.h"
#include "scripting/scripting.h"
#include "support/page_shape.h"
#include "support/record_shapes.h"
#include "support/utf8_text.h"

namespace {

using testing_support::JsonValue;

// A few thousand bytes make a few hundred questions, each solved three
// times; lines beyond the 4096 bytes kept need room for more.
constexpr std::size_t kMaxInput = 16384;
constexpr std::size_t kShownBytes = 256;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "\n==== %s\n", what.c_str());
  std::abort();
}

// --- the lines ------------------------------------------------------------

struct PlainLine {
  std::string_view bytes;  // the whole line, without its end
  std::uint64_t number = 0;
};

// The lines as a plain reading finds them.
std::vector<PlainLine> PlainLines(std::string_view input) {
  std::vector<PlainLine> lines;
  std::uint64_t number = 0;
  while (!input.empty()) {
    const std::size_t end = std::min(input.find_first_of("\r\n"), input.size());
    lines.push_back({input.substr(0, end), ++number});
    std::size_t next = end + 1;
    if (end < input.size() && input[end] == '\r' && end + 1 < input.size() && input[end + 1] == '\n') ++next;
    input.remove_prefix(std::min(next, input.size()));
  }
  return lines;
}

// The lines a batch answers: neither blank nor a comment, and not a first
// line that is a header (whether its fields are names is the program's to
// say) and that it could read whole.
std::vector<PlainLine> QuestionLines(const std::vector<PlainLine>& lines) {
  std::vector<PlainLine> questions;
  for (const PlainLine& line : lines) {
    const std::string_view kept = line.bytes.substr(0, scripting::kLongestLine);
    const std::size_t first = kept.find_first_not_of(" \t");
    if (first == std::string_view::npos || kept[first] == '#') continue;
    if (line.number == 1 && line.bytes.size() <= scripting::kLongestLine &&
        scripting::IsHeader(scripting::SplitFields(kept))) {
      continue;
    }
    questions.push_back(line);
  }
  return questions;
}

// --- the runs -------------------------------------------------------------

// Standard output, standard error and the page in memory; standard output
// a file or pipe.
class MemorySystem final : public console::System {
 public:
  console::Transfer Read(char* /*buffer*/, std::size_t /*size*/) override { return {0, {}}; }
  console::Transfer Write(const char* bytes, std::size_t size) override {
    output.append(bytes, size);
    return {size, {}};
  }
  bool OutputIsConsole() override { return false; }
  console::Transfer WritePage(const char* bytes, std::size_t size) override {
    page.append(bytes, size);
    return {size, {}};
  }
  void CutPage(std::size_t size) override { page.resize(size); }
  console::Transfer WriteError(const char* bytes, std::size_t size) override {
    errors.append(bytes, size);
    return {size, {}};
  }

  std::string output;
  std::string errors;
  std::string page;
};

struct Run {
  int status = -1;
  std::string output;
  std::string errors;
  std::string page;
};

// The batch's one file, which the script names.
console::PageName file;

Run RunBatch(scripting::Format format, bool drawing) {
  MemorySystem memory;
  scripting::Script script;
  script.format = format;
  script.batch = true;
  script.files = {&file, 1};
  // A failure report jumps out of the batch before it closes its file: the
  // descriptor it would get is closed here if it is still open.
  const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (probe < 0) Fail("no descriptor is free");
  close(probe);
  if (drawing) script.page = "page.html";
  const int status = scripting::RunScriptInProcess(script, memory);
  if (fcntl(probe, F_GETFD) != -1) close(probe);
  return {status, std::move(memory.output), std::move(memory.errors), std::move(memory.page)};
}

// --- the checks -----------------------------------------------------------

// The head, then whole figures (as many as `figures` says, when it says),
// then the end when the run was not stopped by the failure report.
void CheckPage(const Run& run, bool ended, std::optional<std::size_t> figures) {
  if (const auto fault = testing_support::PageShapeFault(run.page, ended, figures)) Fail(std::string(*fault));
}

std::string_view Text(const JsonValue& record, std::string_view key) {
  const JsonValue* value = record.Find(key);
  return value == nullptr ? std::string_view() : std::string_view(value->text);
}

// The JSON records, one for each question line, in order.
std::vector<JsonValue> CheckJson(const Run& run, const std::vector<PlainLine>& questions) {
  testing_support::JsonRecords read = testing_support::ReadJsonRecords(run.output);
  if (!read.problem.empty()) Fail("JSON " + read.problem);
  if (read.records.size() != questions.size()) Fail("not one JSON record for each question line");
  std::size_t figures = 0;
  bool all_answered = true;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const JsonValue& record = read.records[i];
    if (Text(record, "file") != file.text) Fail("a record names another file");
    if (Text(record, "line") != std::to_string(questions[i].number))
      Fail("a record has another line's number");
    const std::string_view result = Text(record, "result");
    if (result == "error" && Text(record, "text") != testing_support::Utf8Shown(testing_support::Utf8Start(
                                                         questions[i].bytes, kShownBytes))) {
      Fail("an error record's text is not its line's start");
    }
    figures += record.Find("solutions")->items.size() + (result == "not a triangle" ? 1 : 0);
    all_answered = all_answered && (result == "solved" || result == "not a triangle");
  }
  if (run.status != (all_answered ? 0 : 1)) Fail("the JSON run's status says otherwise than its records");
  CheckPage(run, true, figures);
  return std::move(read.records);
}

void CheckCsv(const Run& run, const std::vector<JsonValue>& records) {
  const testing_support::CsvRecords read = testing_support::ReadCsvRecords(run.output);
  if (!read.problem.empty()) Fail("CSV " + read.problem);
  std::size_t row = 0;
  for (const JsonValue& record : records) {
    const std::size_t rows = std::max<std::size_t>(1, record.Find("solutions")->items.size());
    const std::string_view result = Text(record, "result");
    std::string detail(Text(record, "error"));
    if (result == "fault")
      detail = std::string(Text(record, "fault")) + ": " + std::string(Text(record, "message"));
    for (std::size_t i = 0; i < rows; ++i, ++row) {
      if (row == read.rows.size()) Fail("fewer CSV rows than JSON records");
      const testing_support::CsvRow& fields = read.rows[row];
      if (fields[0] != Text(record, "file") || fields[1] != Text(record, "line") ||
          fields[2] != Text(record, "kind") || fields[6] != result || fields[15] != detail) {
        Fail("a CSV row says otherwise than its JSON record");
      }
      if (!fields[7].empty() && fields[7] != std::to_string(i + 1))
        Fail("a CSV row's solution is out of turn");
    }
  }
  if (row != read.rows.size()) Fail("more CSV rows than JSON records ask for");
}

// Whether a record's error is one of the line, which the text face puts on
// standard error, rather than one of its values, where it stops.
bool IsLineError(std::string_view error) {
  return error == "a question is a kind and three values" ||
         error == "unknown kind (sss, sas, ssa, asa, aas or 1 to 5)" ||
         error == "the line is longer than 4096 bytes";
}

void CheckText(const Run& run, const std::vector<JsonValue>& records) {
  char name[4096];
  const std::string program(console::ProgramFileName(name));
  std::string errors;
  bool all_answered = true;
  bool stopped = false;
  for (const JsonValue& record : records) {
    const std::string_view result = Text(record, "result");
    if (result == "solved" || result == "not a triangle") continue;
    all_answered = false;
    stopped = result == "fault" || !IsLineError(Text(record, "error"));
    if (stopped) break;
    errors += program + ": " + std::string(file.text) + ":" + std::string(Text(record, "line")) + ": " +
              std::string(Text(record, "error")) + "\n";
  }
  if (run.status != (all_answered ? 0 : 1)) Fail("the text run's status says otherwise than the records");
  if (run.errors != errors) Fail("the text run's standard error is not the lines that are no question");
  // Its figures are the dialogue's own, up to where it stopped.
  CheckPage(run, !stopped, std::nullopt);
}

// The memory file the batch reads, named as the batch names it.
int BatchFile() {
  static const int fd = memfd_create("batch", MFD_CLOEXEC);
  static std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (fd < 0) Fail("no memory file");
  file = console::PageName{path, 0, 0};
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view batch(reinterpret_cast<const char*>(data), size);
  const std::vector<PlainLine> lines = PlainLines(batch);

  const int fd = BatchFile();
  if (ftruncate(fd, 0) != 0 ||
      pwrite(fd, batch.data(), batch.size(), 0) != static_cast<ssize_t>(batch.size())) {
    Fail("the memory file cannot be written");
  }
  const std::vector<PlainLine> questions = QuestionLines(lines);
  const std::vector<JsonValue> records = CheckJson(RunBatch(scripting::Format::kJson, true), questions);
  CheckCsv(RunBatch(scripting::Format::kCsv, false), records);
  CheckText(RunBatch(scripting::Format::kText, true), records);
  return 0;
}
