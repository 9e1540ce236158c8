// A question's line as fields, whether blanks or commas part them; which
// lines are no question, and which are a header of names.
#include "scripting/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace scripting {
namespace {

using namespace std::string_view_literals;

struct SplitCase {
  std::string_view line;
  std::size_t count;
  std::vector<std::string_view> kept;
};

const SplitCase kSplitCases[] = {
    // Blanks and tabs, in runs, and none at either end of the line.
    {"sss 3 4 5", 4, {"sss", "3", "4", "5"}},
    {"  sss\t3  \t 4 5 \t", 4, {"sss", "3", "4", "5"}},
    {"", 0, {}},
    {" \t ", 0, {}},
    {"sss", 1, {"sss"}},
    {"sss 3 4", 3, {"sss", "3", "4"}},
    // Any other byte belongs to its field.
    {"sss\0 3\v4\x1A"sv, 2, {"sss\0"sv, "3\v4\x1A"}},
    // Beyond the kept five, fields are only counted.
    {"sss 3 4 5 6 7", 6, {"sss", "3", "4", "5", "6"}},
    {"sss,3,4,5,6,7,8", 7, {"sss", "3", "4", "5", "6"}},
    // Commas, each one separator, with blanks and tabs around each field.
    {"sss,3,4,5", 4, {"sss", "3", "4", "5"}},
    {"sss, 3 , 4,\t5", 4, {"sss", "3", "4", "5"}},
    {"  sss ,3,4,5 \t", 4, {"sss", "3", "4", "5"}},
    {"sss,3,,5", 4, {"sss", "3", "", "5"}},
    {"sss,3,4,", 4, {"sss", "3", "4", ""}},
    {",sss,3,4", 4, {"", "sss", "3", "4"}},
    {"sss, ,4,5", 4, {"sss", "", "4", "5"}},
    {",", 2, {"", ""}},
    {",,,", 4, {"", "", "", ""}},
    // With a comma anywhere the line is split at commas alone.
    {"sss 3,4 5", 2, {"sss 3", "4 5"}},
    // One pair of quotes around a whole field goes, in either way of
    // splitting; with commas a quoted field keeps its commas.
    {R"("sss","3","4","5")", 4, {"sss", "3", "4", "5"}},
    {R"(sss "3" 4 "5")", 4, {"sss", "3", "4", "5"}},
    {"sss,\"1,5\",4,5", 4, {"sss", "1,5", "4", "5"}},
    {"sss, \"3\" ,4", 3, {"sss", "3", "4"}},
    {"sss,\" 3 \",4", 3, {"sss", " 3 ", "4"}},
    {"sss,\"\",4", 3, {"sss", "", "4"}},
    {R"(sss,""3"",4)", 3, {"sss", R"("3")", "4"}},
    {"\"", 1, {"\""}},
    {"sss,\"", 2, {"sss", "\""}},
    // Quotes that are not around the whole field stay.
    {"sss,\"3\"x,4", 3, {"sss", "\"3\"x", "4"}},
    {"sss,x\"3\",4", 3, {"sss", "x\"3\"", "4"}},
    {"sss,\"1,5\" x,4", 3, {"sss", "\"1,5\" x", "4"}},
    // A quote that is never closed holds no comma.
    {"sss,\"3,4,5", 4, {"sss", "\"3", "4", "5"}},
    // Blanks part fields even inside quotes.
    {"sss \"3 4\" 5", 4, {"sss", "\"3", "4\"", "5"}},
};

TEST(FieldsTest, SplitFields) {
  for (const SplitCase& test : kSplitCases) {
    SCOPED_TRACE(std::string(test.line));
    const Fields fields = SplitFields(test.line);
    EXPECT_EQ(fields.count, test.count);
    ASSERT_EQ(test.kept.size(), std::min(test.count, kKeptFields));
    for (std::size_t at = 0; at < test.kept.size(); ++at) EXPECT_EQ(fields.field[at], test.kept[at]) << at;
  }
}

// (Qualified: a test has an IsSkipped of its own.)
TEST(FieldsTest, SkippedLinesAreBlankOrComments) {
  for (const std::string_view line : {""sv, " "sv, "\t \t"sv, "#"sv, "  # sss 3 4 5"sv, "\t#"sv}) {
    EXPECT_TRUE(scripting::IsSkipped(line)) << '"' << line << '"';
  }
  for (const std::string_view line : {"sss 3 4 5"sv, " x#"sv, ","sv, "\v"sv, "\0"sv, R"("#")"sv}) {
    EXPECT_FALSE(scripting::IsSkipped(line)) << '"' << line << '"';
  }
}

TEST(FieldsTest, HeaderHasNoFieldThatReadsAsANumber) {
  for (const std::string_view line :
       {"kind,a,b,c"sv, "kind a b c"sv, R"("kind","a","b","c")"sv, "kind,-,+,e"sv, "kind,,,"sv,
        R"(kind,3x,4 5,"1,5")"sv, "kind,a,b,c,d,6"sv}) {
    EXPECT_TRUE(IsHeader(SplitFields(line))) << line;
  }
  for (const std::string_view line : {"sss,3,4,5"sv, "sss 3 4 5"sv, R"("sss","3","4","5")"sv,
                                      "kind,a,b,1e3"sv, "kind,a,b,."sv, "3"sv, "kind,a,b,c,-0"sv}) {
    EXPECT_FALSE(IsHeader(SplitFields(line))) << line;
  }
}

}  // namespace
}  // namespace scripting
