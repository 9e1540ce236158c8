// Where lines and input end: CR, CR LF and LF line ends, the 0x1A byte, end of
// input at the menu and within a choice, very long lines and over-long tokens.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/dialogue.h"
#include "support/session_table.h"

namespace testing_support {
namespace {

// One input line per answer, and what the whole session prints: every menu
// choice once, then 6.
const std::string_view kSessionAnswers[] = {
    "1", "3",  "4",  "5",   // three sides
    "2", "3",  "90", "4",   // two sides and the angle between them
    "3", "30", "10", "6",   // two sides and another angle: two triangles
    "4", "60", "10", "60",  // two angles and the side between them
    "5", "30", "60", "10",  // two angles and another side
    "6",
};

std::string SessionOutput() {
  return Banner() + Menu() + kAskThreeSides + Report345() + Menu() + kAskIncludedAngle + Report345() +
         Menu() + kAskOtherAngle +
         Report(" 56.44", " 30.00", " 93.56", " 11.98", " 10.00", "  6.00", " 29.94") +
         Report("123.56", " 30.00", " 26.44", "  5.34", " 10.00", "  6.00", " 13.36") + Menu() +
         kAskIncludedSide + Report(" 60.00", " 60.00", " 60.00", " 10.00", " 10.00", " 10.00", " 43.30") +
         Menu() + kAskOtherSide +
         Report(" 30.00", " 60.00", " 90.00", " 20.00", " 10.00", " 17.32", " 86.60") + Menu();
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class LineEndTest : public ::testing::TestWithParam<Build> {};

TEST_P(LineEndTest, EveryKindOfLineEndCarriesAWholeSession) {
  const Build build = GetParam();
  struct LineEnds {
    std::string_view name;
    std::string_view first;   // after even-numbered lines
    std::string_view second;  // after odd-numbered lines
  };
  const LineEnds kinds[] = {
      {"CR LF", "\r\n", "\r\n"}, {"CR", "\r", "\r"},        {"LF", "\n", "\n"},
      {"mixed", "\r", "\n"},     {"LF CR", "\n\r", "\n\r"}, {"CR CR LF", "\r\r\n", "\r\r\n"},
  };
  for (const LineEnds& kind : kinds) {
    // The same answers bare and followed by what the discard must pass over:
    // words, and a NUL byte, which ends no line, with a letter behind it.
    for (const std::string_view rest :
         {std::string_view(), std::string_view(" rest of the line"), std::string_view(" \0x", 3)}) {
      SCOPED_TRACE(std::string(kind.name) + ", each answer followed by " +
                   ::testing::PrintToString(std::string(rest)));
      std::string input;
      for (std::size_t i = 0; i < std::size(kSessionAnswers); ++i) {
        input += std::string(kSessionAnswers[i]) + std::string(rest) +
                 std::string(i % 2 == 0 ? kind.first : kind.second);
      }
      const RunResult result = RunSession(build, input);
      EXPECT_EQ(result.output, Encode(build, SessionOutput()));
      EXPECT_EQ(result.exit_status, 0);
      EXPECT_EQ(result.errors, "");
    }
  }
}

TEST_P(LineEndTest, ByteOneAEndsInputForGood) {
  const Build build = GetParam();
  const std::string end = "\x1a";
  ExpectSessions(
      build,
      {
          // The menu's read meets the end before any token: the run ends.
          {"before the first answer", end + "1\r\n3\r\n4\r\n5\r\n6\r\n", ""},
          {"after a whole line", "0\r\n" + end + "1\r\n3\r\n4\r\n5\r\n", Menu()},
          {"in a later block", Repeated("0\r\n", 60) + end + "1\r\n3\r\n4\r\n5\r\n", Repeated(Menu(), 60)},
          // Met while the rest of the line is discarded.
          {"in the rest of a line", "0 junk" + end + "\r\n1\r\n3\r\n4\r\n5\r\n", Menu()},
          // BC and CA read as 0: the cosine of B is 9 / ((2 × 3) × 0).
          {"after side AB", "1\r\n3\r\n" + end + "4\r\n5\r\n6\r\n", kAskThreeSides,
           Fault{"EZeroDivide", kZeroDivide}},
          {"ending the token of side AB", "1\r\n3" + end + "\r\n4\r\n5\r\n6\r\n", kAskThreeSides,
           Fault{"EZeroDivide", kZeroDivide}},
          // All three sides read as 0: the cosine of B is 0 / 0.
          {"ending the menu answer", "1" + end + "\r\n3\r\n4\r\n5\r\n6\r\n", kAskThreeSides,
           Fault{"EInvalidOp", kInvalidOp}},
          // B = 30, BC = CA = 0: the altitude is 0, so is the first solution
          // AB, and the choice says the data form no triangle; then the
          // menu's read ends the run.
          {"after angle B of choice 3", "3\r\n30\r\n" + end + "10\r\n6\r\n6\r\n",
           kAskOtherAngle + NotATriangle() + Menu()},
          // B = 60, BC = C = 0: A = 120, and the sine rule gives two sides of 0.
          {"after angle B of choice 4", "4\r\n60\r\n" + end + "10\r\n60\r\n6\r\n",
           kAskIncludedSide + Report("120.00", " 60.00", "  0.00", "  0.00", "  0.00", "  0.00", "  0.00") +
               Menu()},
      });
}

TEST_P(LineEndTest, EndOfInputAtTheMenuEndsTheRunNormally) {
  const Build build = GetParam();
  ExpectSessions(
      build, {
                 {"empty input", "", ""},
                 {"only empty lines", "\r\n\n\r\r\n", ""},
                 {"6 without a line end", "6", ""},
                 {"0 without a line end", "0", Menu()},
                 {"choice 1 without a final line end", "1\n3\n4\n5", kAskThreeSides + Report345() + Menu()},
                 {"choice 1 with a final CR", "1\r3\r4\r5\r", kAskThreeSides + Report345() + Menu()},
                 // CA reads as 0: the cosine of B is 25 / 24, not a triangle.
                 {"within choice 1", "1\r\n3\r\n4\r\n", kAskThreeSides + NotATriangle() + Menu()},
                 // The menu answer's line fills the first 128-byte read; the
                 // next read brings only AB's line, and the one after it the
                 // end. BC and CA read as 0, not as the "xab" the first read
                 // left in the buffer behind those 2 bytes: the cosine of B
                 // is 9 / ((2 × 3) × 0).
                 {"after a refill within choice 1", "1 xab" + std::string(122, ' ') + "\n3\n", kAskThreeSides,
                  Fault{"EZeroDivide", kZeroDivide}},
             });
}

TEST_P(LineEndTest, VeryLongLinesAreDiscardedWhole) {
  const Build build = GetParam();
  constexpr std::size_t kMiB = 1 << 20;
  std::string junk;
  while (junk.size() < kMiB) junk += "junk 12345 \t\x80\xff\x01 ";
  ExpectSessions(
      build,
      {
          {"junk after a menu answer", "0 " + junk + "\r\n6\r\n", Menu()},
          {"digits after a menu answer", "0 " + std::string(kMiB, '7') + "\r\n6\r\n", Menu()},
          // One token of a million zeros: cut after 32 bytes, reads as 0.
          {"a menu answer of a million zeros", std::string(kMiB, '0') + "\r\n6\r\n", Menu()},
          {"junk after a side", "1\r\n3 " + junk + "\n4\r5\r\n6\r\n", kAskThreeSides + Report345() + Menu()},
          {"a million empty lines", std::string(kMiB, '\n') + "6\n", ""},
      });
}

TEST_P(LineEndTest, RealLongerThan64BytesIsNotANumber) {
  const std::string zeros(63, '0');
  const Fault not_a_number{kInOutError, kNotANumber};
  ExpectSessions(
      GetParam(),
      {
          // 63 zeros and 3 make 64 bytes: AB is 3.
          {"64 bytes", "1\r\n" + zeros + "3\r\n4\r\n5\r\n6\r\n", kAskThreeSides + Report345() + Menu()},
          {"64 bytes and the rest of the line", "1\r\n" + zeros + "3 9\r\n4\r\n5\r\n6\r\n",
           kAskThreeSides + Report345() + Menu()},
          // A 65th byte above 32 makes the token no number, whatever
          // its first 64 bytes would read as.
          {"digit after 64 bytes", "1\r\n" + zeros + "39\r\n4\r\n5\r\n6\r\n", "辺 AB ? ", not_a_number},
          {"letters after 64 bytes", "1\r\n0." + zeros.substr(2) + "3junk\r\n4\r\n5\r\n6\r\n", "辺 AB ? ",
           not_a_number},
          {"exponent after 64 bytes", "1\r\n1." + std::string(62, '0') + "e300\r\n4\r\n5\r\n6\r\n",
           "辺 AB ? ", not_a_number},
      });
}

INSTANTIATE_FOR_BOTH_BUILDS(LineEndTest);

}  // namespace
}  // namespace testing_support
