// A batch answers each question as the command line answers it alone: in
// JSON and CSV every question's record, faults and lines that are no
// question between them, is its one-shot record after its file and line, so
// nothing of one question (a fault's state of the unit, a value, a kind)
// reaches the next; in text the answers are the one-shot texts, each with
// an empty line after it, up to the first fault, whose failure report ends
// the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/question_runs.h"
#include "support/random_questions.h"
#include "support/record_text.h"

namespace testing_support {
namespace {

class BatchRecordsTest : public ::testing::TestWithParam<Build> {};

// Lines that are no question, or that the batch skips, put between the
// questions in turn; each but the skipped ones has a record.
struct OtherLine {
  std::string text;
  bool skipped;
};

const std::vector<OtherLine>& OtherLines() {
  static const std::vector<OtherLine> lines = {
      {"# a comment, sss 3 4 5", true},
      {"", true},
      {" \t ", true},
      {"sss 3 4", false},
      {"xyz 1 2 3", false},
      {"sss 3 4 5 6", false},
      {std::string("sss 3 \xFF\0 5", 10), false},  // not UTF-8, and a NUL
      {"sss 3 4 " + std::string(5000, '5'), false},
      {"\t# an indented comment", true},
  };
  return lines;
}

// Whether a question's values stay whole on a line: none holds a comma or a
// quote, which the line's fields would take apart.
bool FitsOnALine(const Question& question) {
  return std::ranges::all_of(question.values, [](const std::string& value) {
    return value.find_first_of(",\"") == std::string::npos;
  });
}

// A batch of questions drawn at random with other lines between them, and
// the line of each question.
struct Batch {
  std::string text;
  std::vector<std::uint64_t> line_of_question;
  std::vector<std::string> line_text;
  std::vector<Question> questions;
  std::size_t records = 0;
};

Batch MakeBatch() {
  Batch batch;
  std::uint64_t line = 1;
  batch.text = "kind v1 v2 v3\n";  // a header: skipped
  std::size_t other = 0;
  for (const RandomQuestion& drawn : RandomQuestions(kFaceSeed, 500)) {
    const Question& question = drawn.question;
    if (!FitsOnALine(question)) continue;
    // Blanks, or commas with blanks around them; LF or CR LF.
    const std::string apart = line % 3 == 0 ? " , " : " ";
    std::string text = question.kind;
    for (const std::string& value : question.values) text += apart + value;
    batch.text += text + (line % 2 == 0 ? "\r\n" : "\n");
    batch.line_of_question.push_back(++line);
    batch.line_text.push_back(text);
    batch.questions.push_back(question);
    ++batch.records;
    if (line % 4 == 0) {
      const OtherLine& next = OtherLines()[other++ % OtherLines().size()];
      batch.text += next.text + "\n";
      ++line;
      if (!next.skipped) ++batch.records;
    }
  }
  return batch;
}

// The lines of an output, each without the line end that closes it.
std::vector<std::string> Lines(std::string_view output, std::string_view line_end) {
  std::vector<std::string> lines;
  while (!output.empty()) {
    const std::size_t end = output.find(line_end);
    if (end == std::string_view::npos) {
      lines.emplace_back(output);
      break;
    }
    lines.emplace_back(output.substr(0, end));
    output.remove_prefix(end + line_end.size());
  }
  return lines;
}

// The records of a batch's output that start with `start`, their file and
// line, each with that start replaced by the one-shot's: JSON's "{", CSV's
// ",,".
std::vector<std::string> RecordsOfLine(const std::vector<std::string>& records, std::string_view start,
                                       std::string_view one_shot_start) {
  std::vector<std::string> found;
  for (const std::string& record : records) {
    if (record.starts_with(start)) found.push_back(std::string(one_shot_start) + record.substr(start.size()));
  }
  return found;
}

// A record of a value that is no number shows its line as read, where the
// one-shot's shows none: the record without its "text", which escapes every
// quote it holds, so that the first "," and quote after it is the next key's.
std::string WithoutText(const std::string& record) {
  const std::size_t start = record.find(R"(,"text":)");
  const std::size_t end = record.find(R"(,"solutions":)", start);
  if (start == std::string::npos || end == std::string::npos) return record;
  return record.substr(0, start) + record.substr(end);
}

// Whether the record's "text" is the line, where the line is UTF-8 (where
// it is not, each byte of no character stands as U+FFFD).
bool ShowsLine(const std::string& record, const std::string& line) {
  const std::optional<JsonValue> parsed = ParseJson(record);
  const JsonValue* text = parsed ? parsed->Find("text") : nullptr;
  if (text == nullptr) return false;
  try {
    Convert(line, "UTF-8", "UTF-8");
  } catch (const std::runtime_error&) {
    return true;
  }
  return text->text == line;
}

TEST_P(BatchRecordsTest, EveryQuestionsRecordIsItsOneShotRecord) {
  const Build build = GetParam();
  const Batch batch = MakeBatch();
  const ScratchFolder folder;
  const std::string path = (folder.Path() / "questions.txt").string();
  std::ofstream(path, std::ios::binary) << batch.text;

  // JSON from the file, CSV from standard input.
  RunOptions json_options;
  json_options.arguments = {"--batch", "--format=json", path};
  const RunResult json = RunProgram(ProgramCommand(build), "", json_options);
  RunOptions csv_options;
  csv_options.arguments = {"--batch", "--format=csv"};
  const RunResult csv = RunProgram(ProgramCommand(build), batch.text, csv_options);
  EXPECT_EQ(json.exit_status, 1);  // some questions fault
  EXPECT_EQ(csv.exit_status, 1);
  EXPECT_EQ(json.errors, "");
  EXPECT_EQ(csv.errors, "");
  const std::vector<std::string> json_records = Lines(json.output, "\n");
  const std::vector<std::string> csv_rows = Lines(csv.output, "\r\n");
  EXPECT_EQ(json_records.size(), batch.records);
  ASSERT_FALSE(csv_rows.empty());

  int differing = 0;
  for (std::size_t q = 0; q < batch.questions.size(); ++q) {
    const Question& question = batch.questions[q];
    const std::string line = std::to_string(batch.line_of_question[q]);
    const std::string json_start =
        std::string(R"({"file":")").append(path).append(R"(","line":)").append(line) + ",";
    const std::string csv_start = "-," + line + ",";
    std::vector<std::string> in_json = RecordsOfLine(json_records, json_start, "{");
    const std::vector<std::string> in_csv = RecordsOfLine(csv_rows, csv_start, ",,");

    RunResult json_alone = AskCommandLine(build, question, {"--format=json"});
    bool shows_line = true;
    if (json_alone.output.find(R"("result":"error")") != std::string::npos && in_json.size() == 1) {
      shows_line = ShowsLine(in_json[0], batch.line_text[q]);
      json_alone.output = WithoutText(json_alone.output);
      in_json[0] = WithoutText(in_json[0]);
    }
    const RunResult csv_alone = AskCommandLine(build, question, {"--format=csv"});
    const std::vector<std::string> csv_alone_rows = Lines(csv_alone.output, "\r\n");
    const std::vector<std::string> expected_csv(csv_alone_rows.begin() + 1, csv_alone_rows.end());
    if (in_json == std::vector<std::string>{json_alone.output.substr(0, json_alone.output.size() - 1)} &&
        in_csv == expected_csv && shows_line) {
      continue;
    }
    if (++differing > 10) continue;
    std::string shown = "line " + line + ": " + Describe(question) + "\nalone:\n" + json_alone.output;
    for (const std::string& row : expected_csv) shown += row + "\n";
    shown += "in the batch:\n";
    for (const std::string& record : in_json) shown += record + "\n";
    for (const std::string& row : in_csv) shown += row + "\n";
    ADD_FAILURE() << shown;
  }
  EXPECT_EQ(differing, 0);
}

// Questions that the batch answers in text: one that forms a triangle, a
// refusal, choice 3 by digit with two reports.
const Question kAnswered[] = {
    {"sss", {"3", "4", "5"}},
    {"ssa", {"10", "4", "30"}},
    {"3", {"30", "10", "6"}},
};

TEST_P(BatchRecordsTest, TextAnswersInTurnUntilTheFirstFault) {
  const Build build = GetParam();
  // What ends the run: a fault, a store that overflows, a value that is no
  // number; the question after it is never answered.
  const Question kEnding[] = {
      {"sas", {"3", "0", "5"}},
      {"SSS", {"3", "1e400", "5"}},
      {"ssa", {"10", "6", "junk"}},
  };
  for (const Question& ending : kEnding) {
    SCOPED_TRACE(Describe(ending));
    std::string input = "kind,a,b,c\n# the questions\n";
    std::string expected;
    for (const Question& question : kAnswered) {
      input += question.kind + " " + question.values[0] + " " + question.values[1] + " " +
               question.values[2] + "\n";
      const RunResult alone = AskCommandLine(build, question);
      ASSERT_EQ(alone.exit_status, 0);
      expected += alone.output + "\r\n";
    }
    input += "sss 3 4\n";  // line 6, no question: a line on standard error
    input += ending.kind + " " + ending.values[0] + " " + ending.values[1] + " " + ending.values[2] + "\n";
    input += "sss 3 4 5\n";
    const RunResult alone = AskCommandLine(build, ending);
    ASSERT_EQ(alone.exit_status, 1);
    expected += alone.output;

    RunOptions options;
    options.arguments = {"--batch"};
    const RunResult batch = RunProgram(ProgramCommand(build), input, options);
    EXPECT_EQ(batch.output, expected);
    EXPECT_EQ(batch.exit_status, 1);
    EXPECT_EQ(batch.errors, ProgramName(build) + ": -:6: a question is a kind and three values\n");
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(BatchRecordsTest);

}  // namespace
}  // namespace testing_support
