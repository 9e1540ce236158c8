// A question's kind as a script names it, and where its typed values go.
#include "scripting/kind.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace scripting {
namespace {

using triangle::Choice;

TEST(KindTest, NamesInAnyCaseAndTheMenusDigits) {
  const struct {
    std::string_view text;
    std::optional<Choice> choice;
    bool named;
  } cases[] = {
      {"sss", Choice::kThreeSides, true},
      {"SAS", Choice::kTwoSidesIncludedAngle, true},
      {"sSa", Choice::kTwoSidesOneAngle, true},
      {"asa", Choice::kTwoAnglesIncludedSide, true},
      {"AAS", Choice::kTwoAnglesOneSide, true},
      {"1", Choice::kThreeSides, false},
      {"3", Choice::kTwoSidesOneAngle, false},
      {"5", Choice::kTwoAnglesOneSide, false},
      {"0", std::nullopt, false},
      {"6", std::nullopt, false},
      {"03", std::nullopt, false},
      {"+3", std::nullopt, false},
      {"ss", std::nullopt, false},
      {"ssss", std::nullopt, false},
      {"sss ", std::nullopt, false},
      {"", std::nullopt, false},
      {"saa", std::nullopt, false},
      {"\xef\xbd\x93ss", std::nullopt, false},
  };
  for (const auto& [text, choice, named] : cases) {
    SCOPED_TRACE(std::string(text));
    const std::optional<Kind> kind = ParseKind(text);
    ASSERT_EQ(kind.has_value(), choice.has_value());
    if (!kind) continue;
    EXPECT_EQ(kind->choice, *choice);
    EXPECT_EQ(kind->named, named);
  }
}

// ssa gives BC, CA, B; its menu choice 3 asks B, BC, CA. The others ask in
// the order of their names.
TEST(KindTest, TypedValuesGoWhereTheMenuAsksForThem) {
  const Kind ssa{Choice::kTwoSidesOneAngle, true};
  EXPECT_EQ(PromptIndex(ssa, 0), 1U);  // BC
  EXPECT_EQ(PromptIndex(ssa, 1), 2U);  // CA
  EXPECT_EQ(PromptIndex(ssa, 2), 0U);  // B
  const Kind three{Choice::kTwoSidesOneAngle, false};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(PromptIndex(three, i), i);
  for (const Choice choice : {Choice::kThreeSides, Choice::kTwoSidesIncludedAngle,
                              Choice::kTwoAnglesIncludedSide, Choice::kTwoAnglesOneSide}) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(PromptIndex({choice, true}, i), i);
  }
  EXPECT_EQ(NameOf(Choice::kTwoSidesOneAngle), "ssa");
}

}  // namespace
}  // namespace scripting
