#include "scripting/batch.h"

#include <cstdint>
#include <new>
#include <string_view>

#include "console/console.h"
#include "console/error_line.h"
#include "console/platform.h"
#include "numbers/numbers.h"
#include "scripting/fields.h"
#include "scripting/line_reader.h"
#include "scripting/questions.h"
#include "scripting/record_writer.h"

namespace scripting {
namespace {

constexpr std::string_view kStandardInput = "-";

// A file's bytes, or standard input's. What the output holds goes out before
// each read, which may wait: a program that feeds one question and waits for
// its answer gets it.
class BatchSource final : public ByteSource {
 public:
  /// The file to read next, -1 for standard input, for output in `format`.
  void Begin(ScriptSystem& out, Format format, int handle) {
    out_ = &out;
    format_ = format;
    handle_ = handle;
  }

  console::Transfer Read(char* buffer, std::size_t size) override {
    if (format_ == Format::kText) {
      console::WriteOut();  // the dialogue's buffer, then what gathers it
    } else {
      out_->WriteOut();
    }
    if (out_->Error().code != 0) return {0, {}};  // nothing more can be answered
    if (handle_ < 0) return console::ProcessSystem().Read(buffer, size);
    return console::ReadInputFile(handle_, buffer, size);
  }

 private:
  ScriptSystem* out_ = nullptr;
  Format format_ = Format::kText;
  int handle_ = -1;
};

// The reader's block and line are the run's, not the stack's, and so is
// the source it reads.
BatchSource source;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
alignas(LineReader) char reader_room[sizeof(
    LineReader)];  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
Record record;     // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// "the system's words" of an error of a file.
std::string_view Reason(console::IoError error, std::span<char> buffer) {
  return console::SystemErrorText(error.code, buffer);
}

struct BatchRun {
  const Script& script;
  ScriptSystem& out;
  bool all_answered = true;

  // A file that cannot be opened or read: one line on standard error, and in
  // JSON or CSV one record with its file and no line.
  void FileFailed(std::string_view name, std::string_view what, console::IoError error) {
    char words[512];
    const std::string_view reason = Reason(error, words);
    console::WriteErrorLine(out, {console::ArgumentAsShown(name), ": ", reason});
    all_answered = false;
    if (script.format == Format::kText) return;
    char error_text[600];
    std::size_t size = 0;
    for (const std::string_view part : {what, std::string_view(": "), reason}) {
      for (const char c : part) {
        if (size < sizeof error_text) error_text[size++] = c;
      }
    }
    record = {};
    record.file = name;
    record.error = {error_text, size};
    WriteRecord(record, script.format, out);
  }

  // A line that is no question: in text, one line on standard error; in
  // JSON or CSV, its record.
  void LineFailed(std::string_view name, const Line& line, std::string_view what) {
    all_answered = false;
    if (script.format == Format::kText) {
      char number[numbers::kUnsignedTextRoom];
      const std::string_view line_number(number, numbers::WriteUnsigned(number, line.number));
      console::WriteErrorLine(out, {console::ArgumentAsShown(name), ":", line_number, ": ", what});
      return;
    }
    record.result = Result::kError;
    record.error = what;
    WriteRecord(record, script.format, out);
  }

  void AnswerLine(std::string_view name, const Line& line, const Fields& fields) {
    record = {};
    record.file = name;
    record.line = line.number;
    record.text = line.text;
    std::optional<Kind> kind;
    const std::string_view wrong =
        line.cut ? "the line is longer than 4096 bytes"
                 : CheckQuestion(std::span<const std::string_view>(
                                     fields.field, fields.count < kKeptFields ? fields.count : kKeptFields),
                                 kind, fields.count);
    if (kind) record.kind = kind->choice;
    if (!wrong.empty()) {
      LineFailed(name, line, wrong);
      return;
    }
    const std::span<const std::string_view, 3> values(fields.field + 1, 3);
    if (script.format == Format::kText) {
      AnswerAsDialogue(*kind, values, out);
      console::WriteEmptyLine();
      return;
    }
    AnswerInRecord(*kind, values, record);
    if (record.result == Result::kFault || record.result == Result::kError) all_answered = false;
    WriteRecord(record, script.format, out);
  }

  void AnswerFile(std::string_view name, int handle) {
    source.Begin(out, script.format, handle);
    LineReader& reader = *new (reader_room) LineReader(source);
    while (out.Error().code == 0) {
      const LineRead read = reader.Next();
      if (read.kind == LineRead::Kind::kEnd) break;
      if (read.kind == LineRead::Kind::kError) {
        FileFailed(name, "cannot read", read.error);
        break;
      }
      const Line& line = read.line;
      if (IsSkipped(line.text)) continue;
      const Fields fields = SplitFields(line.text);
      if (line.number == 1 && !line.cut && IsHeader(fields))
        continue;  // a header; not a line too long to read
      AnswerLine(name, line, fields);
    }
  }

  void Answer(const console::PageName& file) {
    if (file.text == kStandardInput) {
      AnswerFile(file.text, -1);
      return;
    }
    const console::InputFile input = console::OpenInputFile(file);
    if (input.error != 0) {
      FileFailed(file.text, "cannot open", {input.error, false});
      return;
    }
    AnswerFile(file.text, input.handle);
    console::CloseInputFile(input.handle);
  }
};

}  // namespace

bool AnswerBatch(const Script& script, ScriptSystem& out) {
  BatchRun run{script, out};
  if (script.files.empty()) {
    run.Answer({kStandardInput, 0, 0});
  } else {
    for (const console::PageName& file : script.files) {
      if (out.Error().code != 0) break;
      run.Answer(file);
    }
  }
  return run.all_answered;
}

}  // namespace scripting
