// The strict readers the scripting face's tests and the batch's fuzzer check
// its output with: each refuses what a lax reader would let through, so
// that a record the program writes wrong cannot pass for a right one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/batch_run.h"
#include "support/record_shapes.h"
#include "support/record_text.h"

namespace testing_support {
namespace {

// Some of these rows are text that RFC 8259's grammar allows: a key twice, a lone surrogate
// escape, a blank after a colon. ParseJson must refuse them as well, so loosening it to the RFC's
// grammar fails this test.
TEST(StrictJsonTest, RefusesWhatRfc8259LeavesOpenOrForbids) {
  // The text is a std::string because one row holds a raw NUL. That row gives its length, 9 bytes;
  // without it the string would end at the NUL and be refused as a string without its end, which
  // is another row's defect.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a raw control character", std::string("{\"a\":\"x\ty\"}")},
      {"a raw NUL", std::string("{\"a\":\"\0\"}", 9)},
      {"a byte that is not UTF-8", "{\"a\":\"\xFF\"}"},
      {"an overlong form", "{\"a\":\"\xC0\xAF\"}"},
      {"an encoded surrogate", "{\"a\":\"\xED\xA0\x80\"}"},
      {"a lone high surrogate escape", R"({"a":"\ud800"})"},
      {"a lone low surrogate escape", R"({"a":"\udc00"})"},
      {"an unknown escape", R"({"a":"\x41"})"},
      {"a short \\u escape", R"({"a":"\u41"})"},
      {"a key twice", R"({"a":1,"a":2})"},
      {"NaN", R"({"a":NaN})"},
      {"Infinity", R"({"a":Infinity})"},
      {"a leading zero", R"({"a":01})"},
      {"a leading plus", R"({"a":+1})"},
      {"a point without digits", R"({"a":1.})"},
      {"an exponent without digits", R"({"a":1e})"},
      {"a trailing comma in an object", R"({"a":1,})"},
      {"a trailing comma in an array", R"({"a":[1,]})"},
      {"a key without quotes", R"({a:1})"},
      {"a string without its end", R"({"a":"x})"},
      {"bytes after the value", R"({"a":1}x)"},
      {"two values", R"({"a":1}{"b":2})"},
      {"nothing", ""},
      {"white space between tokens", R"({"a": 1})"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseJson(c.text).has_value()) << c.name;
}

// The document puts b before a, so a reader that sorted its keys would fail here. Keys and items
// run in parallel: items[0] is the value of keys[0].
TEST(StrictJsonTest, ReadsEscapesNumbersAndMembersInOrder) {
  const std::optional<JsonValue> value =
      ParseJson(R"({"b":"\"\\\/\b\f\n\r\t\u0000\u00e9\ud83d\ude00","a":[-0.5,1e+300,0,true,null]})");
  ASSERT_TRUE(value.has_value());
  ASSERT_EQ(value->keys, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(value->items[0].text, std::string("\"\\/\b\f\n\r\t\0\xC3\xA9\xF0\x9F\x98\x80", 15));
  const JsonValue* a = value->Find("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->items.size(), 5u);
  // A number keeps the text it was written with, as "1e+300" with its plus sign shows. Tests that
  // compare a real's exact digits depend on that.
  EXPECT_EQ(a->items[0].text, "-0.5");
  EXPECT_EQ(a->items[1].text, "1e+300");
  EXPECT_EQ(a->items[3].type, JsonValue::Type::kTrue);
  EXPECT_EQ(a->items[4].type, JsonValue::Type::kNull);
}

// ParseCsv's second argument is the number of fields a row must have. No row here is refused
// merely for holding too many or too few plain fields.
TEST(StrictCsvTest, RefusesWhatRfc4180Forbids) {
  const struct {
    const char* name;
    std::string_view text;
  } cases[] = {
      {"a row ended by LF alone", "a,b\n"},
      {"a row ended by CR alone", "a,b\r"},
      {"a last row without its end", "a,b"},
      {"a quote inside an unquoted field", "a\"b,c\r\n"},
      {"bytes after a closing quote", "\"a\"b,c\r\n"},
      {"a quoted field without its end", "\"a,b\r\n"},
      {"bytes that are not UTF-8", "\xFF,b\r\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseCsv(c.text, 2).has_value()) << c.name;
}

TEST(StrictCsvTest, ReadsQuotedFields) {
  // Inside quotes a comma and a CR LF are data and a doubled quote is one quote, so this text
  // holds two rows, not three. A comma just before the line end leaves an empty last field, and
  // the final CR LF starts no further row.
  const auto rows = ParseCsv("a,\"b,\"\"c\"\"\r\nd\",\r\n,,\r\n", 3);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0], (std::vector<std::string>{"a", "b,\"c\"\r\nd", ""}));
  EXPECT_EQ((*rows)[1], (std::vector<std::string>{"", "", ""}));
  EXPECT_FALSE(ParseCsv("a,b\r\n", 3).has_value()) << "a row of another width";
}

TEST(RecordShapeTest, TakesTheRecordsOfEachKind) {
  for (const std::string& line :
       {Solved345Json("-", 1), ErrorJson("-", 2, "sss", "the first value is not a number", "sss x 4 5"),
        ErrorJson("-", 3, "", "unknown kind", ""), FileErrorJson("f", "cannot open", "No such file")}) {
    EXPECT_EQ(ReadJsonRecords(line).problem, "") << line;
  }
  // The closing line end belongs to the record: the reader reports a last line that lacks it.
  const std::string fault =
      R"({"file":"-","line":1,"kind":"sas","given":[3,0,5],"result":"fault","fault":"EZeroDivide",)"
      R"("message":"0 による浮動小数点数除算","solutions":[]})"
      "\n";
  EXPECT_EQ(ReadJsonRecords(fault).problem, "");
}

// Each row is well-formed JSON, so only the check of the record's shape can refuse it. For an
// error, line and text go together: the record needs both or neither.
TEST(RecordShapeTest, RefusesRecordsOutOfShape) {
  const struct {
    const char* name;
    std::string_view line;
  } cases[] = {
      {"keys out of order", R"({"line":1,"file":"-","result":"error","error":"e","text":"","solutions":[]})"},
      {"an unknown key", R"({"file":"-","result":"error","error":"e","why":1,"solutions":[]})"},
      {"no solutions", R"({"file":"-","result":"error","error":"e"})"},
      {"an unknown result", R"({"file":"-","result":"maybe","solutions":[]})"},
      {"an error without its text", R"({"file":"-","line":1,"result":"error","error":"e","solutions":[]})"},
      {"a file's error with a text", R"({"file":"-","result":"error","error":"e","text":"","solutions":[]})"},
      {"a line without a file", R"({"line":1,"result":"error","error":"e","text":"","solutions":[]})"},
      {"a line number 0", R"({"file":"-","line":0,"result":"error","error":"e","text":"","solutions":[]})"},
      {"solved without a solution",
       R"({"file":"-","line":1,"kind":"sss","given":[3,4,5],"result":"solved","solutions":[]})"},
      {"a solution's keys out of order",
       R"({"kind":"sss","given":[3,4,5],"result":"solved","solutions":[{"B":1,"A":1,"C":1,"AB":1,"BC":1,"CA":1,"area":1}]})"},
      {"a value that is a word JSON lacks",
       R"({"kind":"sss","given":[3,4,"Inf"],"result":"not a triangle","solutions":[]})"},
  };
  // The line end is added here so that its absence cannot be what refuses the row.
  for (const auto& c : cases) EXPECT_NE(ReadJsonRecords(std::string(c.line) + "\n").problem, "") << c.name;
  // One good record does not excuse what follows it: the stray brace still makes the whole output
  // a problem.
  EXPECT_NE(ReadJsonRecords(Solved345Json("-", 1) + "{").problem, "") << "a last line without its end";
}

TEST(RecordShapeTest, CsvRowsHaveTheirSixteenFields) {
  // The error's words contain a comma, which would split them into a seventeenth field if the
  // field were not quoted.
  EXPECT_EQ(ReadCsvRecords(std::string(kCsvHeader) + "\r\n" + Solved345Csv("-", 1) +
                           ErrorCsv("-", 2, "", "unknown kind (sss, sas)"))
                .problem,
            "");
  // The first row lacks only its empty detail field. The other three have all sixteen fields, so
  // counting fields is not enough: the reader must also check them against the result.
  const std::string_view wrong_rows[] = {
      "-,1,sss,3,4,5,solved,1,53,90,36,3,4,5,6\r\n",    // 15 fields
      "-,1,sss,3,4,5,solved,,,,,,,,,\r\n",              // solved without its solution
      "-,1,sss,,,,error,,,,,,,,,\r\n",                  // an error without its words
      "-,1,sss,3,4,5,not a triangle,,,,,,,,,oops\r\n",  // a detail where none goes
  };
  for (const std::string_view row : wrong_rows) {
    EXPECT_NE(ReadCsvRecords(std::string(kCsvHeader) + "\r\n" + std::string(row)).problem, "") << row;
  }
  // The same row is accepted above after the header, so only the missing header can be the problem
  // here.
  EXPECT_NE(ReadCsvRecords(Solved345Csv("-", 1)).problem, "") << "no header";
}

}  // namespace
}  // namespace testing_support
