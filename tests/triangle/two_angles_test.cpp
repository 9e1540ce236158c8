// Choices 4 and 5, two angles and a side: whole sessions through the built
// program, from the menu answer to the exit status.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/dialogue.h"
#include "support/session_table.h"

namespace testing_support {
namespace {

std::vector<Session> Sessions() {
  return {
      // Choice 4. A = pi - B - C with the extended pi leaves the sides
      // at 9.999999999999996, written 10.00.
      {"IncludedEquilateral", "4\r\n60\r\n10\r\n60\r\n6\r\n",
       kAskIncludedSide + Report(" 60.00", " 60.00", " 60.00", " 10.00", " 10.00", " 10.00", " 43.30") +
           Menu()},
      // Angles summing past 180 are taken as they are: A is negative and so
      // are the sides opposite B and C, and the area with them.
      {"IncludedAnglesBeyondHalfTurn", "4\r\n100\r\n10\r\n100\r\n6\r\n",
       kAskIncludedSide + Report("-20.00", "100.00", "100.00", "-28.79", " 10.00", "-28.79", "-141.78") +
           Menu()},
      // B and C are both the double nearest pi/2, whose sum is the double
      // nearest pi, so A is the gap between the extended pi and that double,
      // exactly 565 * 2^-62. Its sine is itself and sin B rounds to 1, so both
      // sides are 10 / A = 2^63 / 113 = 81622761388095359.4 rounded to a
      // double (a multiple of 16), and the area is ten times one side over 2.
      {"IncludedAnglesMakingAHalfTurn", "4\r\n90\r\n10\r\n90\r\n6\r\n",
       kAskIncludedSide +
           Report("  0.00", " 90.00", " 90.00", "81622761388095360.00", " 10.00", "81622761388095360.00",
                  "408113806940476800.00") +
           Menu()},
      // Here C is the double nearest pi and A again 565 * 2^-62, so the side
      // over sin A is 1000 * 2^62 / 565. The unit's sine of C reduces with its
      // own 66-bit pi and gives 564.75 * 2^-62, not the true 564.77 * 2^-62:
      // AB = 1000 * 564.75 / 565 = 999.5575 (the true sine would give 999.59).
      {"IncludedZeroAndHalfTurn", "4\r\n0\r\n1000\r\n180\r\n6\r\n",
       kAskIncludedSide + Report("  0.00", "  0.00", "180.00", "999.56", "1000.00", "  0.00", "  0.00") +
           Menu()},

      // Choice 5.
      {"OtherSideRightTriangle", "5\r\n30\r\n60\r\n10\r\n6\r\n",
       kAskOtherSide + Report(" 30.00", " 60.00", " 90.00", " 20.00", " 10.00", " 17.32", " 86.60") + Menu()},
      // sin A is exactly 0: the side over it divides by zero.
      {"OtherSideZeroAngleDividesByZero", "5\r\n0\r\n60\r\n10\r\n6\r\n", kAskOtherSide,
       Fault{"EZeroDivide", kZeroDivide}},
      // A side with no nonzero digit is zero, however large its exponent:
      // the sine rule then makes every side zero, with the sign of BC.
      {"ZeroDigitsWithHugeExponentAreZero", "4\r\n60\r\n0e5120\r\n60\r\n6\r\n",
       kAskIncludedSide + Report(" 60.00", " 60.00", " 60.00", "  0.00", "  0.00", "  0.00", "  0.00") +
           Menu()},
      {"NegativeZeroDigitsWithHugeExponentAreNegativeZero", "4\r\n60\r\n-0e9999\r\n60\r\n6\r\n",
       kAskIncludedSide + Report(" 60.00", " 60.00", " 60.00", " -0.00", " -0.00", " -0.00", "  0.00") +
           Menu()},
  };
}

class TwoAnglesTest : public ::testing::TestWithParam<Build> {};

TEST_P(TwoAnglesTest, SessionsPrintExactlyTheirOutput) { ExpectSessions(GetParam(), Sessions()); }

INSTANTIATE_FOR_BOTH_BUILDS(TwoAnglesTest);

}  // namespace
}  // namespace testing_support
