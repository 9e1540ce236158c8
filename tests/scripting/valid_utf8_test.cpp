// Bytes from outside as valid UTF-8: which sequences are whole characters.
#include "scripting/valid_utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace scripting {
namespace {

std::string Shown(std::string_view bytes) {
  std::string shown;
  ForEachCharacter(bytes, [&](std::string_view character) { shown += character; });
  return shown;
}

TEST(ValidUtf8Test, EachByteOfNoCharacterIsTheReplacement) {
  const std::string r(kReplacementCharacter);
  const struct {
    std::string_view bytes;
    std::string shown;
  } cases[] = {
      {"abc", "abc"},
      {std::string_view("\0", 1), std::string(1, '\0')},
      {"\xe4\xb8\x89", "\xe4\xb8\x89"},          // 三
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},  // U+1F600
      {"\xc2\x80", "\xc2\x80"},                  // U+0080, the first of two bytes
      {"\xc0\xaf", r + r},                       // an overlong '/'
      {"\xc1\xbf", r + r},                       // overlong
      {"\xe0\x80\xaf", r + r + r},               // overlong in three
      {"\xed\xa0\x80", r + r + r},               // a surrogate
      {"\xed\x9f\xbf", "\xed\x9f\xbf"},          // U+D7FF, just below
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF
      {"\xf4\x90\x80\x80", r + r + r + r},       // past U+10FFFF
      {"\xf5\x80\x80\x80", r + r + r + r},       // no lead byte
      {"\xe4\xb8", r + r},                       // cut short
      {"\xe4\xb8x", r + r + "x"},                // a trail missing
      {"\x80", r},                               // a trail alone
      {"\xff\xfe", r + r},
  };
  for (const auto& [bytes, shown] : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(bytes)));
    EXPECT_EQ(Shown(bytes), shown);
  }
}

TEST(ValidUtf8Test, CutFallsOnACharactersEnd) {
  EXPECT_EQ(CutOnCharacter("abcdef", 4), "abcd");
  EXPECT_EQ(CutOnCharacter("ab", 4), "ab");
  EXPECT_EQ(CutOnCharacter("a\xe4\xb8\x89", 3), "a");  // 三 would not fit whole
  EXPECT_EQ(CutOnCharacter("a\xe4\xb8\x89", 4), "a\xe4\xb8\x89");
  EXPECT_EQ(CutOnCharacter("\xff\xff\xff", 2), "\xff\xff");  // bytes of no character, one at a time
}

}  // namespace
}  // namespace scripting
