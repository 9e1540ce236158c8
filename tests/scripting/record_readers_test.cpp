// The strict readers the scripting face's tests and the batch's fuzzer check
// its output with: each refuses what a lax reader would let through, so
// that a record the program writes wrong cannot pass for a right one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/record_text.h"

namespace testing_support {
namespace {

TEST(StrictJsonTest, RefusesWhatRfc8259LeavesOpenOrForbids) {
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

TEST(StrictJsonTest, ReadsEscapesNumbersAndMembersInOrder) {
  const std::optional<JsonValue> value =
      ParseJson(R"({"b":"\"\\\/\b\f\n\r\t\u0000\u00e9\ud83d\ude00","a":[-0.5,1e+300,0,true,null]})");
  ASSERT_TRUE(value.has_value());
  ASSERT_EQ(value->keys, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(value->items[0].text, std::string("\"\\/\b\f\n\r\t\0\xC3\xA9\xF0\x9F\x98\x80", 15));
  const JsonValue* a = value->Find("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->items.size(), 5u);
  EXPECT_EQ(a->items[0].text, "-0.5");
  EXPECT_EQ(a->items[1].text, "1e+300");
  EXPECT_EQ(a->items[3].type, JsonValue::Type::kTrue);
  EXPECT_EQ(a->items[4].type, JsonValue::Type::kNull);
}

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
  const auto rows = ParseCsv("a,\"b,\"\"c\"\"\r\nd\",\r\n,,\r\n", 3);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0], (std::vector<std::string>{"a", "b,\"c\"\r\nd", ""}));
  EXPECT_EQ((*rows)[1], (std::vector<std::string>{"", "", ""}));
  EXPECT_FALSE(ParseCsv("a,b\r\n", 3).has_value()) << "a row of another width";
}

}  // namespace
}  // namespace testing_support
