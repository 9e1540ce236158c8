// A question's record as JSON Lines and as CSV rows, byte for byte: the keys
// and their order, what is left out, the values' shortest text, the strings'
// escapes and the fields' quotes.
#include "scripting/record_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/memory_system.h"

namespace scripting {
namespace {

using triangle::Choice;

// The writer's system, over memory; a run's, in static storage.
ScriptSystem out;
// Shared by all the tests, as out is, so Write has to clear what an earlier test left in it.
testing_support::MemorySystem memory;

struct Written {
  std::string json;
  std::string csv;
};

// The output is cleared before each format and copied only after WriteOut, so neither string holds
// bytes of the other format or of an earlier call. Without the second clear, csv would begin with
// the JSON line.
Written Write(const Record& record) {
  Written written;
  out.Attach(memory);
  memory.output.clear();
  WriteJsonRecord(record, out);
  out.WriteOut();
  written.json = memory.output;
  memory.output.clear();
  WriteCsvRows(record, out);
  out.WriteOut();
  written.csv = memory.output;
  return written;
}

Record Solved() {
  Record record;
  record.file = "q.csv";
  record.line = 3;
  record.kind = Choice::kTwoSidesOneAngle;
  record.given_read = true;
  // Held angle first, but written in the order of the letters in ssa: the sides 10 and 6, then the
  // angle 30.
  record.question = {Choice::kTwoSidesOneAngle, {30, 10, 6}};  // B, BC, CA
  record.result = Result::kSolved;
  record.solution_count = 2;
  // A, B, C, AB, BC, CA, then the area. 29.999999999999996 is the double just below 30 and needs
  // all 17 digits to read back as itself; a writer that rounds to fewer would show 30 and fail.
  record.solutions[0] = {56.5, 29.999999999999996, 93.5, 11.25, 10, 6, 29.75};
  record.solutions[1] = {123.5, 29.999999999999996, 26.5, 5.25, 10, 6, 13.5};
  return record;
}

TEST(RecordWriterTest, SolvedQuestionGivesItsValuesInTheOrderOfItsName) {
  const Written written = Write(Solved());
  EXPECT_EQ(written.json,
            "{\"file\":\"q.csv\",\"line\":3,\"kind\":\"ssa\",\"given\":[10,6,30],\"result\":\"solved\","
            "\"solutions\":[{\"A\":56.5,\"B\":29.999999999999996,\"C\":93.5,\"AB\":11.25,\"BC\":10,\"CA\":6,"
            "\"area\":29.75},{\"A\":123.5,\"B\":29.999999999999996,\"C\":26.5,\"AB\":5.25,\"BC\":10,\"CA\":6,"
            "\"area\":13.5}]}\n");
  // JSON holds both solutions in one line's array; CSV repeats the question's fields in a row for
  // each solution, numbered 1 and 2. The last comma opens the message field, empty here.
  EXPECT_EQ(written.csv,
            "q.csv,3,ssa,10,6,30,solved,1,56.5,29.999999999999996,93.5,11.25,10,6,29.75,\r\n"
            "q.csv,3,ssa,10,6,30,solved,2,123.5,29.999999999999996,26.5,5.25,10,6,13.5,\r\n");
}

// JSON drops the key of a missing value but keeps solutions as an empty array. CSV keeps all 16
// fields: the nine after the result are the solution's number, its seven values and the message.
TEST(RecordWriterTest, WhatWasNotReadIsLeftOut) {
  const struct {
    const char* name;
    Record record;
    std::string json;
    std::string csv;
  } cases[] = {
      {"one question, not a triangle",
       [] {
         // With file and line unset, JSON starts at kind and the CSV row with two empty fields.
         Record r;
         r.kind = Choice::kThreeSides;
         r.given_read = true;
         r.question = {Choice::kThreeSides, {1, 1, 3}};
         r.result = Result::kNotATriangle;
         return r;
       }(),
       "{\"kind\":\"sss\",\"given\":[1,1,3],\"result\":\"not a triangle\",\"solutions\":[]}\n",
       ",,sss,1,1,3,not a triangle,,,,,,,,,\r\n"},
      {"a fault before any report",
       [] {
         Record r;
         r.file = "-";
         r.line = 1;
         r.kind = Choice::kTwoAnglesOneSide;
         r.given_read = true;
         r.question = {Choice::kTwoAnglesOneSide, {0, 0, 10}};
         r.result = Result::kFault;
         // JSON gives the fault's name and its message under two keys; CSV joins them with a colon
         // in its last field.
         r.fault = x87::ArithmeticFault::kZeroDivide;
         return r;
       }(),
       "{\"file\":\"-\",\"line\":1,\"kind\":\"aas\",\"given\":[0,0,10],\"result\":\"fault\",\"fault\":"
       "\"EZeroDivide\",\"message\":\"0 による浮動小数点数除算\",\"solutions\":[]}\n",
       "-,1,aas,0,0,10,fault,,,,,,,,,EZeroDivide: 0 による浮動小数点数除算\r\n"},
      {"an unreadable value: the kind stays, the values go",
       [] {
         Record r;
         r.file = "-";
         r.line = 2;
         r.kind = Choice::kThreeSides;
         r.result = Result::kError;
         r.error = "the second value is not a number";
         r.text = "sss 3 x 5";
         return r;
       }(),
       "{\"file\":\"-\",\"line\":2,\"kind\":\"sss\",\"result\":\"error\",\"error\":\"the second value is not "
       "a "
       "number\",\"text\":\"sss 3 x 5\",\"solutions\":[]}\n",
       "-,2,sss,,,,error,,,,,,,,,the second value is not a number\r\n"},
      {"a file that cannot be read has no line",
       [] {
         Record r;
         r.file = "gone.txt";
         // The line, the kind and the three given values are missing, hence five empty fields
         // between the name and the result.
         r.result = Result::kError;
         r.error = "cannot open: No such file or directory";
         return r;
       }(),
       "{\"file\":\"gone.txt\",\"result\":\"error\",\"error\":\"cannot open: No such file or "
       "directory\",\"solutions\":[]}\n",
       "gone.txt,,,,,,error,,,,,,,,,cannot open: No such file or directory\r\n"},
  };
  for (const auto& [name, record, json, csv] : cases) {
    SCOPED_TRACE(name);
    const Written written = Write(record);
    EXPECT_EQ(written.json, json);
    EXPECT_EQ(written.csv, csv);
  }
}

TEST(RecordWriterTest, ValuesThatAreNotFiniteAreWords) {
  Record record = Solved();
  record.solution_count = 1;
  const double inf = std::numeric_limits<double>::infinity();
  // JSON has no literals for NaN and the infinities, so there they are quoted strings, while CSV
  // shows them bare. Negative zero keeps its sign, and 5e-324, the smallest positive double, needs
  // just one digit.
  record.solutions[0] = {std::nan(""), -inf, inf, -0.0, 1e-150, 1.9999, 5e-324};
  const Written written = Write(record);
  EXPECT_NE(written.json.find("{\"A\":\"NaN\",\"B\":\"-Inf\",\"C\":\"+Inf\",\"AB\":-0,\"BC\":1e-150,"
                              "\"CA\":1.9999,\"area\":5e-324}"),
            std::string::npos)
      << written.json;
  EXPECT_NE(written.csv.find(",1,NaN,-Inf,+Inf,-0,1e-150,1.9999,5e-324,\r\n"), std::string::npos)
      << written.csv;
}

// Names and lines from outside: JSON escapes quotes, backslashes and control
// bytes and shows each byte of no character as U+FFFD; CSV quotes a field
// that holds a comma, a quote or a line end, doubling its quotes.
TEST(RecordWriterTest, TextFromOutsideIsEscapedAndValid) {
  Record record;
  record.file = "a \"b\",c\\\n\x01\xff.csv";
  record.line = 7;
  record.result = Result::kError;
  record.error = "unknown kind (sss, sas, ssa, asa, aas or 1 to 5)";
  // The length is given because a view made from the bare literal would end at the NUL, after the
  // x. The last two of the 8 bytes begin a character that never ends, so two replacements are
  // expected.
  record.text = std::string_view("x\0\x1a\xe4\xb8\x89\xe4\xb8", 8);
  const Written written = Write(record);
  EXPECT_EQ(
      written.json,
      "{\"file\":\"a \\\"b\\\",c\\\\\\u000a\\u0001\xEF\xBF\xBD.csv\",\"line\":7,\"result\":\"error\","
      "\"error\":\"unknown kind (sss, sas, ssa, asa, aas or 1 to 5)\",\"text\":\"x\\u0000\\u001a\xe4\xb8\x89"
      "\xEF\xBF\xBD\xEF\xBF\xBD\",\"solutions\":[]}\n");
  EXPECT_EQ(
      written.csv,
      "\"a \"\"b\"\",c\\\n\x01\xEF\xBF\xBD.csv\",7,,,,,error,,,,,,,,,\"unknown kind (sss, sas, ssa, asa, aas "
      "or 1 to 5)\"\r\n");
}

// A CSV field is quoted exactly when it holds a comma, a quote or a line end.
TEST(RecordWriterTest, CsvFieldIsQuotedOnlyWhenItMustBe) {
  const struct {
    std::string_view file;
    std::string_view shown;
  } cases[] = {
      {"plain.csv", "plain.csv"},       {"a,b", "\"a,b\""},           {R"(say "hi")", R"("say ""hi""")"},
      {"two\nlines", "\"two\nlines\""}, {"cr\rhere", "\"cr\rhere\""}, {"tab\there", "tab\there"},
  };
  for (const auto& [file, shown] : cases) {
    SCOPED_TRACE(std::string(file));
    Record record;
    record.file = file;
    record.result = Result::kError;
    record.error = "x";
    // The error x needs no quotes, so any quotes in the row come from the file's name.
    EXPECT_EQ(Write(record).csv, std::string(shown) + ",,,,,,error,,,,,,,,,x\r\n");
  }
}

TEST(RecordWriterTest, ErrorRecordShowsTheLineCutOnACharacter) {
  Record record;
  record.file = "-";
  record.line = 1;
  record.result = Result::kError;
  record.error = "a question is a kind and three values";
  // The three-byte character starts at offset kShownLineBytes - 1, so just its first byte would
  // fit within the limit. The whole character has to go, which leaves one byte less than the
  // limit.
  const std::string line = std::string(kShownLineBytes - 1, 'x') + "\xe4\xb8\x89" + "tail";
  record.text = line;
  const std::string json = Write(record).json;
  // The closing quote right after the last x shows that neither a replacement character nor the
  // tail follows.
  EXPECT_NE(json.find("\"text\":\"" + std::string(kShownLineBytes - 1, 'x') + "\""), std::string::npos);
}

}  // namespace
}  // namespace scripting
