// Where a piece of UTF-8 text may end: never inside a character, and never
// holding back more than the start of the last one.
#include "console/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace console {
namespace {

// Every cut of a text made of characters of 1 to 4 bytes ends its piece at
// the last character boundary before the cut.
TEST(Utf8Test, PieceEndsAtTheLastCharacterBoundaryBeforeTheCut) {
  const std::vector<std::string> characters = {"A",
                                               "\xE4\xB8\x89" /* 三 */,
                                               " ",
                                               "\xC3\xA9" /* é */,
                                               "\xF0\x9F\x94\xBA" /* 🔺 */,
                                               "\xE3\x82\x9C" /* ゜ */,
                                               "\r",
                                               "\n",
                                               "\xE3\x80\x80" /* U+3000 */,
                                               "\xC2\x80" /* U+0080 */,
                                               "\xEF\xBF\xBF" /* U+FFFF */,
                                               "\xF4\x8F\xBF\xBF" /* U+10FFFF */,
                                               "9"};
  std::string text;
  std::vector<std::size_t> boundaries{0};
  for (const std::string& character : characters) {
    text += character;
    boundaries.push_back(text.size());
  }
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    const std::size_t expected = *std::prev(std::upper_bound(boundaries.begin(), boundaries.end(), cut));
    EXPECT_EQ(CompleteUtf8Prefix(std::string_view(text).substr(0, cut)), expected) << "cut at " << cut;
  }
}

// Bytes that are not UTF-8 are passed on; only what could be the start of a
// character waits for the rest of it.
TEST(Utf8Test, OnlyTheStartOfACharacterIsHeldBack) {
  const struct {
    std::string_view bytes;
    std::size_t complete;
  } cases[] = {
      {"", 0},
      {"\x80", 1},               // a continuation byte with no first byte
      {"\x80\x80\x80\x80", 4},   // more continuation bytes than any character has
      {"A\xE4\xB8\x89\x80", 5},  // one continuation byte too many
      {"\xF8", 1},               // no character begins with 11111xxx
      {"\xFF\x80", 2},
      {"\xE4\xB8", 0},      // the start of a 3-byte character
      {"\xF0\x9F\x94", 0},  // the start of a 4-byte character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompleteUtf8Prefix(c.bytes), c.complete) << ::testing::PrintToString(std::string(c.bytes));
  }
}

}  // namespace
}  // namespace console
