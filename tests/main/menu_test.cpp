// The banner and the menu: their exact bytes and what each answer does.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/dialogue.h"

namespace testing_support {
namespace {

// Bytes written as pairs of hexadecimal digits; blanks between pairs are ignored.
std::string Bytes(std::initializer_list<std::string_view> rows) {
  std::string bytes;
  for (const std::string_view row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (row[i] == ' ') continue;
      bytes.push_back(static_cast<char>(std::stoi(std::string(row.substr(i, 2)), nullptr, 16)));
      ++i;
    }
  }
  return bytes;
}

// The run's output for the answer 6: banner, empty line, the seven menu lines
// and the prompt, in CP932.
const std::string kCp932BannerAndMenu = Bytes({
    "8E 4F 8A 70 8C 60 82 CC 8C 60 0D 0A",  // 三角形の形
    "0D 0A",                                // (empty line)
    // ３角 A,B,C と３辺 AB,BC,CA のうちの３つを入力します
    "82 52 8A 70 20 41 2C 42 2C 43 20 82 C6 82 52 95 D3 20 41 42 2C 42 43 2C 43 41 20",
    "82 CC 82 A4 82 BF 82 CC 82 52 82 C2 82 F0 93 FC 97 CD 82 B5 82 DC 82 B7 0D 0A",
    // 　　[1] ３辺     AB BC CA を入力する  (two ideographic spaces, 81 40 each)
    "81 40 81 40 5B 31 5D 20 82 52 95 D3 20 20 20 20 20 41 42 20 42 43 20 43 41 20",
    "82 F0 93 FC 97 CD 82 B7 82 E9 0D 0A",
    // [2] ２辺挟角 AB B  BC を入力する
    "20 20 20 20 5B 32 5D 20 82 51 95 D3 8B B2 8A 70 20 41 42 20 42 20 20 42 43 20",
    "82 F0 93 FC 97 CD 82 B7 82 E9 0D 0A",
    // [3] ２辺１角 B  BC CA を入力する
    "20 20 20 20 5B 33 5D 20 82 51 95 D3 82 50 8A 70 20 42 20 20 42 43 20 43 41 20",
    "82 F0 93 FC 97 CD 82 B7 82 E9 0D 0A",
    // [4] ２角挟辺 B  BC C  を入力する
    "20 20 20 20 5B 34 5D 20 82 51 8A 70 8B B2 95 D3 20 42 20 20 42 43 20 43 20 20",
    "82 F0 93 FC 97 CD 82 B7 82 E9 0D 0A",
    // [5] ２角１辺 A  B  BC を入力する
    "20 20 20 20 5B 35 5D 20 82 51 8A 70 82 50 95 D3 20 41 20 20 42 20 20 42 43 20",
    "82 F0 93 FC 97 CD 82 B7 82 E9 0D 0A",
    "20 20 20 20 5B 36 5D 20 8F 49 97 B9 0D 0A",  // [6] 終了
    // 番号を選んでください [1-6] ? (no line end)
    "94 D4 8D 86 82 F0 91 49 82 F1 82 C5 82 AD 82 BE 82 B3 82 A2 20 5B 31 2D 36 5D 20 3F 20",
});

// The same texts in UTF-8.
const std::string kUtf8BannerAndMenu = Bytes({
    "E4 B8 89 E8 A7 92 E5 BD A2 E3 81 AE E5 BD A2 0D 0A",  // 三角形の形
    "0D 0A",                                               // (empty line)
    // ３角 A,B,C と３辺 AB,BC,CA のうちの３つを入力します
    "EF BC 93 E8 A7 92 20 41 2C 42 2C 43 20 E3 81 A8 EF BC 93 E8 BE BA 20 41 42 2C 42 43 2C 43 41 20",
    "E3 81 AE E3 81 86 E3 81 A1 E3 81 AE EF BC 93 E3 81 A4 E3 82 92 E5 85 A5 E5 8A 9B",
    "E3 81 97 E3 81 BE E3 81 99 0D 0A",
    // 　　[1] ３辺     AB BC CA を入力する  (two ideographic spaces, E3 80 80 each)
    "E3 80 80 E3 80 80 5B 31 5D 20 EF BC 93 E8 BE BA 20 20 20 20 20 41 42 20 42 43 20 43 41 20",
    "E3 82 92 E5 85 A5 E5 8A 9B E3 81 99 E3 82 8B 0D 0A",
    // [2] ２辺挟角 AB B  BC を入力する
    "20 20 20 20 5B 32 5D 20 EF BC 92 E8 BE BA E6 8C 9F E8 A7 92 20 41 42 20 42 20 20 42 43 20",
    "E3 82 92 E5 85 A5 E5 8A 9B E3 81 99 E3 82 8B 0D 0A",
    // [3] ２辺１角 B  BC CA を入力する
    "20 20 20 20 5B 33 5D 20 EF BC 92 E8 BE BA EF BC 91 E8 A7 92 20 42 20 20 42 43 20 43 41 20",
    "E3 82 92 E5 85 A5 E5 8A 9B E3 81 99 E3 82 8B 0D 0A",
    // [4] ２角挟辺 B  BC C  を入力する
    "20 20 20 20 5B 34 5D 20 EF BC 92 E8 A7 92 E6 8C 9F E8 BE BA 20 42 20 20 42 43 20 43 20 20",
    "E3 82 92 E5 85 A5 E5 8A 9B E3 81 99 E3 82 8B 0D 0A",
    // [5] ２角１辺 A  B  BC を入力する
    "20 20 20 20 5B 35 5D 20 EF BC 92 E8 A7 92 EF BC 91 E8 BE BA 20 41 20 20 42 20 20 42 43 20",
    "E3 82 92 E5 85 A5 E5 8A 9B E3 81 99 E3 82 8B 0D 0A",
    "20 20 20 20 5B 36 5D 20 E7 B5 82 E4 BA 86 0D 0A",  // [6] 終了
    // 番号を選んでください [1-6] ? (no line end)
    "E7 95 AA E5 8F B7 E3 82 92 E9 81 B8 E3 82 93 E3 81 A7 E3 81 8F E3 81 A0 E3 81 95 E3 81 84",
    "20 5B 31 2D 36 5D 20 3F 20",
});

TEST(MenuBytesTest, Cp932BuildWritesTheBannerAndMenuAsCp932) {
  const RunResult result = RunSession(Build::kCp932, "6\r\n");
  EXPECT_EQ(result.output, kCp932BannerAndMenu);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.errors, "");
}

TEST(MenuBytesTest, Utf8BuildWritesTheBannerAndMenuAsUtf8) {
  const RunResult result = RunSession(Build::kUtf8, "6\r\n");
  EXPECT_EQ(result.output, kUtf8BannerAndMenu);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.errors, "");
}

class MenuTest : public ::testing::TestWithParam<Build> {};

// What one answer at the menu does.
enum class Outcome {
  kMenuAgain,  // no choice: the menu comes back without a message
  kEnds,       // choice 6: the run ends with status 0 after the prompt
};

struct MenuAnswer {
  std::string line;  // the answer's line, without its line end
  Outcome outcome;
};

const MenuAnswer kMenuAnswers[] = {
    {"0", Outcome::kMenuAgain},
    {"7", Outcome::kMenuAgain},
    {"-1", Outcome::kMenuAgain},
    {"-6", Outcome::kMenuAgain},
    {"2147483647", Outcome::kMenuAgain},
    {"-2147483648", Outcome::kMenuAgain},
    {"$FFFFFFFF", Outcome::kMenuAgain},  // -1
    {"$80000000", Outcome::kMenuAgain},  // -2147483648
    {"$fffffffa", Outcome::kMenuAgain},  // -6
    {"6", Outcome::kEnds},
    {"+6", Outcome::kEnds},
    {"06", Outcome::kEnds},
    {"$6", Outcome::kEnds},
    {"0x6", Outcome::kEnds},
    {"0X6", Outcome::kEnds},
    {"x6", Outcome::kEnds},
    {"X6", Outcome::kEnds},
    {"$0000000006", Outcome::kEnds},
    {" \t 6", Outcome::kEnds},  // blanks and tabs before the number are skipped
    {"6 7", Outcome::kEnds},    // only the first number of a line counts
    {"0 6", Outcome::kMenuAgain},
    {"0\t6", Outcome::kMenuAgain},
    // A whole number is at most 32 bytes; the rest of the line is dropped
    // unread, whatever it holds.
    {std::string(32, '0') + "6", Outcome::kMenuAgain},
    {std::string(31, '0') + "6", Outcome::kEnds},
    {std::string(31, '0') + "6x", Outcome::kEnds},
    {std::string(32, '0') + "junk", Outcome::kMenuAgain},
};

TEST_P(MenuTest, EachAnswerShowsTheMenuAgainOrEndsTheRun) {
  const Build build = GetParam();
  for (const MenuAnswer& answer : kMenuAnswers) {
    SCOPED_TRACE("answer \"" + answer.line + "\"");
    if (answer.outcome == Outcome::kMenuAgain) {
      const RunResult result = RunSession(build, answer.line + "\r\n6\r\n");
      EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + Menu()));
      EXPECT_EQ(result.exit_status, 0);
    } else {
      // The lines after the 6 would start choice 1 if they were read.
      const RunResult result = RunSession(build, answer.line + "\r\n1\r\n3\r\n4\r\n5\r\n");
      EXPECT_EQ(result.output, Encode(build, Banner() + Menu()));
      EXPECT_EQ(result.exit_status, 0);
    }
  }
}

TEST_P(MenuTest, EmptyLinesBeforeAnAnswerAreSkippedSilently) {
  const Build build = GetParam();
  RunResult result = RunSession(build, "\r\n\r\n\r\n6\r\n");
  EXPECT_EQ(result.output, Encode(build, Banner() + Menu()));
  EXPECT_EQ(result.exit_status, 0);

  result = RunSession(build, "\r\n \r\n\t\r\n0\r\n\r\n\r\n6\r\n");
  EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + Menu()));
  EXPECT_EQ(result.exit_status, 0);
}

TEST_P(MenuTest, ThreeFourChoosesThreeAndDropsTheFour) {
  const Build build = GetParam();
  // Input ends after the line: the three values then read as 0, so the
  // first solution AB = 0 is not positive and the choice says the data form
  // no triangle; the menu comes back and its read meets the end.
  RunResult result = RunSession(build, "3 4\r\n");
  EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + kAskOtherAngle + NotATriangle() + Menu()));
  EXPECT_EQ(result.exit_status, 0);

  // With values on the following lines the angle is 30, not 4: the two
  // triangles of B = 30, BC = 10, CA = 6.
  result = RunSession(build, "3 4\r\n30\r\n10\r\n6\r\n6\r\n");
  EXPECT_EQ(result.output,
            Encode(build, Banner() + Menu() + kAskOtherAngle +
                              Report(" 56.44", " 30.00", " 93.56", " 11.98", " 10.00", "  6.00", " 29.94") +
                              Report("123.56", " 30.00", " 26.44", "  5.34", " 10.00", "  6.00", " 13.36") +
                              Menu()));
  EXPECT_EQ(result.exit_status, 0);
}

TEST_P(MenuTest, BannerIsPrintedOncePerRun) {
  const Build build = GetParam();
  const RunResult result = RunSession(build, "0\r\n1\r\n3\r\n4\r\n5\r\n7\r\n-1\r\n6\r\n");
  EXPECT_EQ(result.output, Encode(build, Banner() + Menu() + Menu() + kAskThreeSides + Report345() + Menu() +
                                             Menu() + Menu()));
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.errors, "");
}

INSTANTIATE_FOR_BOTH_BUILDS(MenuTest);

}  // namespace
}  // namespace testing_support
