// Choices 2 and 3, two sides and an angle: whole sessions through the built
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
      // Choice 2: the third side from the cosine rule, then as choice 1.
      {"IncludedRightAngle", "2\r\n3\r\n90\r\n4\r\n6\r\n", kAskIncludedAngle + Report345() + Menu()},
      // CA comes out a hair below 3 and the angles a hair off 60 degrees.
      {"IncludedEquilateral", "2\r\n3\r\n60\r\n3\r\n6\r\n",
       kAskIncludedAngle + Report(" 60.00", " 60.00", " 60.00", "  3.00", "  3.00", "  3.00", "  3.90") +
           Menu()},
      // An angle of 0 makes CA exactly 2 and cos A exactly -1: the arc cosine
      // divides -1 by the square root of 0.
      {"IncludedZeroAngleDividesByZero", "2\r\n3\r\n0\r\n5\r\n6\r\n", kAskIncludedAngle,
       Fault{"EZeroDivide", kZeroDivide}},
      // B is about 8.7e27 radians, beyond 2^63, where the sine and cosine
      // count as 0: CA is sqrt(9 + 16) and the area 0. C = pi - A - B is -B
      // to the last bit; both come back as the double
      // 500000000000000009942312419328 degrees, written to 18 digits.
      {"IncludedAngleBeyondSineRange", "2\r\n3\r\n5e29\r\n4\r\n6\r\n",
       kAskIncludedAngle +
           Report(" 53.13", "500000000000000010000000000000.00", "-500000000000000010000000000000.00",
                  "  3.00", "  4.00", "  5.00", "  0.00") +
           Menu()},

      // Choice 3: AB = e + d and AB = e - d, e = BC cos B, d = sqrt(CA^2 - h^2)
      // with the altitude h = BC sin B (here just below 5).
      {"OtherAngleTwoSolutions", "3\r\n30\r\n10\r\n6\r\n6\r\n",
       kAskOtherAngle + Report(" 56.44", " 30.00", " 93.56", " 11.98", " 10.00", "  6.00", " 29.94") +
           Report("123.56", " 30.00", " 26.44", "  5.34", " 10.00", "  6.00", " 13.36") + Menu()},
      // e - d is negative: the second solution is dropped without a word.
      {"OtherAngleOneSolution", "3\r\n30\r\n10\r\n12\r\n6\r\n",
       kAskOtherAngle + Report(" 24.62", " 30.00", "125.38", " 19.57", " 10.00", " 12.00", " 48.92") +
           Menu()},
      {"OtherAngleBelowAltitude", "3\r\n30\r\n10\r\n4\r\n6\r\n", kAskOtherAngle + NotATriangle() + Menu()},
      // CA = 9 exceeds the altitude 8.66, but e + d = -5 + 2.45 is negative:
      // neither solution lies on the side of B that AB goes out to.
      {"OtherAngleObtuseShortSide", "3\r\n120\r\n10\r\n9\r\n6\r\n", kAskOtherAngle + NotATriangle() + Menu()},
      // sin of the double nearest pi/6 puts h = 4.999999999999999 just below
      // CA = 5, so d is about 9.4e-8: two reports of the right triangle that
      // agree to the last printed digit.
      {"OtherAngleRightTriangleTwice", "3\r\n30\r\n10\r\n5\r\n6\r\n",
       kAskOtherAngle + Report(" 90.00", " 30.00", " 60.00", "  8.66", " 10.00", "  5.00", " 21.65") +
           Report(" 90.00", " 30.00", " 60.00", "  8.66", " 10.00", "  5.00", " 21.65") + Menu()},
      // sin of the double nearest pi/2 rounds to 1, so h = CA and d = 0, and
      // e = 10 cos B is about 6.1e-16: one report of a flat triangle, the
      // second being the same one. C is the residue of pi minus two such
      // angles, about 1.2e-16.
      {"OtherAngleAltitudeExactly", "3\r\n90\r\n10\r\n10\r\n6\r\n",
       kAskOtherAngle + Report(" 90.00", " 90.00", "  0.00", "  0.00", " 10.00", " 10.00", "  0.00") +
           Menu()},
      {"OtherAngleObtuseLongSide", "3\r\n150\r\n10\r\n20\r\n6\r\n",
       kAskOtherAngle + Report(" 14.48", "150.00", " 15.52", " 10.70", " 10.00", " 20.00", " 26.76") +
           Menu()},
  };
}

class TwoSidesTest : public ::testing::TestWithParam<Build> {};

TEST_P(TwoSidesTest, SessionsPrintExactlyTheirOutput) { ExpectSessions(GetParam(), Sessions()); }

INSTANTIATE_FOR_BOTH_BUILDS(TwoSidesTest);

}  // namespace
}  // namespace testing_support
