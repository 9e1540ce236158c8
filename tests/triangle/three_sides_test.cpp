// Choice 1, three sides, and the report every choice ends in: whole sessions
// through the built program, from the menu answer to the exit status.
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
      {"SampleReport", "1\r\n3\r\n4\r\n5\r\n6\r\n", kAskThreeSides + Report345() + Menu()},
      // Negative sides pass: the cosines come from squares and from products of
      // two sides of the same sign, so only the printed sides change.
      {"NegativeSides", "1\r\n-3\r\n-4\r\n-5\r\n6\r\n",
       kAskThreeSides + Report(" 53.13", " 90.00", " 36.87", " -3.00", " -4.00", " -5.00", "  6.00") +
           Menu()},
      // Values of a thousand or more take as many characters as they need.
      {"WideValues", "1\r\n3000\r\n4000\r\n5000\r\n6\r\n",
       kAskThreeSides + Report(" 53.13", " 90.00", " 36.87", "3000.00", "4000.00", "5000.00", "6000000.00") +
           Menu()},
      // cos B = (1 + 4 - 9) / 4 is exactly -1: a degenerate triangle is refused.
      {"DegenerateIsNotATriangle", "1\r\n1\r\n2\r\n3\r\n6\r\n", kAskThreeSides + NotATriangle() + Menu()},
      // A flat triangle whose sides are not exact in binary: AB = BC + CA
      // only in decimal, so cos B rounds to 0.99999999999999967 and passes;
      // cos A then rounds to exactly 1 and the arc cosine divides by zero.
      {"InexactFlatTriangleDividesByZero", "1\r\n108.5\r\n17.1\r\n91.4\r\n6\r\n", kAskThreeSides,
       Fault{"EZeroDivide", kZeroDivide}},
      // cos B = (1 + 1 - 9) / 2 = -3.5.
      {"TooLongSideIsNotATriangle", "1\r\n1\r\n1\r\n3\r\n6\r\n", kAskThreeSides + NotATriangle() + Menu()},
      // cos B = (9 + 16 - 0) / 24 is above 1.
      {"ZeroCaIsNotATriangle", "1\r\n3\r\n4\r\n0\r\n6\r\n", kAskThreeSides + NotATriangle() + Menu()},
      // A zero AB or BC makes the divisor of cos B zero; the numerator
      // AB^2 + BC^2 - CA^2 decides the fault: -9 / 0 and -16 / 0 divide a
      // nonzero value, 0 / 0 (the two other sides equal) is invalid. Nothing
      // after the fault is read or printed.
      {"ZeroAbDividesByZero", "1\r\n0\r\n4\r\n5\r\n6\r\n", kAskThreeSides, Fault{"EZeroDivide", kZeroDivide}},
      {"ZeroBcDividesByZero", "1\r\n3\r\n0\r\n5\r\n6\r\n", kAskThreeSides, Fault{"EZeroDivide", kZeroDivide}},
      {"ZeroAbOverZeroIsInvalid", "1\r\n0\r\n4\r\n4\r\n6\r\n", kAskThreeSides,
       Fault{"EInvalidOp", kInvalidOp}},
      {"ZeroBcOverZeroIsInvalid", "1\r\n3\r\n0\r\n3\r\n6\r\n", kAskThreeSides,
       Fault{"EInvalidOp", kInvalidOp}},
      // The angles are fine (cos B = cos A = 0.5), but the area,
      // sin B * (1e200 * 1e200) / 2, fits only the extended range and
      // overflows when it is stored, before the report's first line.
      {"HugeAreaOverflowsBeforeTheReport", "1\r\n1e200\r\n1e200\r\n1e200\r\n6\r\n", kAskThreeSides,
       Fault{"EOverflow", kOverflow}},
      // Beyond the double range the answer faults as it is stored: the
      // later prompts never appear.
      {"SideBeyondDoubleRangeOverflowsAtItsPrompt", "1\r\n1e309\r\n4\r\n5\r\n6\r\n", "辺 AB ? ",
       Fault{"EOverflow", kOverflow}},
      // 1e5120 reads as infinity, which stores without a fault. As AB it makes
      // cos B infinity over infinity, an invalid operation after the last
      // prompt; as CA it makes cos B = (25 - inf) / 24 = -inf, which stores
      // quietly and is refused like any cosine beyond -1.
      {"InfiniteAbIsInvalid", "1\r\n1e5120\r\n4\r\n5\r\n6\r\n", kAskThreeSides,
       Fault{"EInvalidOp", kInvalidOp}},
      {"InfiniteCaIsNotATriangle", "1\r\n3\r\n4\r\n1e5120\r\n6\r\n",
       kAskThreeSides + NotATriangle() + Menu()},
      // The record lives on from one choice to the next; every member the
      // second choice reads is set anew, so the sample comes out unchanged.
      {"ChoiceAfterChoice", "5\r\n30\r\n60\r\n10\r\n1\r\n3\r\n4\r\n5\r\n6\r\n",
       kAskOtherSide + Report(" 30.00", " 60.00", " 90.00", " 20.00", " 10.00", " 17.32", " 86.60") + Menu() +
           kAskThreeSides + Report345() + Menu()},
  };
}

class ThreeSidesTest : public ::testing::TestWithParam<Build> {};

TEST_P(ThreeSidesTest, SessionsPrintExactlyTheirOutput) { ExpectSessions(GetParam(), Sessions()); }

INSTANTIATE_FOR_BOTH_BUILDS(ThreeSidesTest);

}  // namespace
}  // namespace testing_support
