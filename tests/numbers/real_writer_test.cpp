// The report's writer of doubles against the exact writer: below 10^15 it
// takes a shorter way, which must give the same bytes for every double.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "numbers/real_format.h"

namespace numbers {
namespace {

std::string Written(double value) {
  char text[kRealTextRoom];
  return {text, WriteReal(text, value)};
}

std::string Exact(double value) { return std::string(FormatReal(value).View()); }

// Counts the doubles, out of `count` drawn by `draw`, that the two writers
// write differently, and shows the first few.
template <typename Draw>
int Mismatches(int count, Draw draw) {
  int mismatches = 0;
  for (int i = 0; i < count; ++i) {
    const double value = draw();
    if (Written(value) != Exact(value) && ++mismatches <= 5) {
      ADD_FAILURE() << std::hexfloat << value << ": \"" << Written(value) << "\", exactly \"" << Exact(value)
                    << '"';
    }
  }
  return mismatches;
}

// The edges of the short way and of its rounding rule, one step either side.
TEST(RealWriterTest, WritesWhatTheExactWriterWritesAtTheEdges) {
  const double edges[] = {
      0.0,
      0.005,
      0.015,
      0.995,
      1.005,
      2.675,
      9.995,
      9.999999999999998,
      10.0,
      10.005,
      15.995,
      16.0,
      99.995,
      1e14,
      1.6e14,
      1.5999999999999998e14,
      999999999999999.9,
      1e15,
      0x1p49,
      0x1p50,
      123456.785,
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::min(),
      0x1p-10,
      0x1p-11,
      0x1p-12,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
  };
  for (const double edge : edges) {
    for (const double value : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, HUGE_VAL)}) {
      EXPECT_EQ(Written(value), Exact(value)) << std::hexfloat << value;
      EXPECT_EQ(Written(-value), Exact(-value)) << std::hexfloat << -value;
    }
  }
}

// Random doubles below 10^15 in every binade, and every bit pattern.
TEST(RealWriterTest, WritesWhatTheExactWriterWritesForRandomDoubles) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> binade(-80, 50);
  std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
  EXPECT_EQ(Mismatches(300000,
                       [&] {
                         const auto bits =
                             (static_cast<std::uint64_t>(1023 + binade(random)) << 52) | fraction(random);
                         const auto value = std::bit_cast<double>(bits);
                         return (random() & 1) != 0 ? -value : value;
                       }),
            0);
  EXPECT_EQ(Mismatches(100000, [&] { return std::bit_cast<double>(random()); }), 0);
}

// Values at and next to the halves of hundredths, and next to the halves of
// the first rounding's last place, where the two roundings decide. Their
// magnitudes spread over every power of two up to 10^12, as a few steps of a
// small value's last place reach the first rounding's half, and of a large
// one's do not.
TEST(RealWriterTest, WritesWhatTheExactWriterWritesNearTies) {
  std::mt19937_64 random(15);
  std::uniform_int_distribution<std::int64_t> hundredths(0, 99999999999999);
  std::uniform_int_distribution<int> bits(1, 47);
  std::uniform_int_distribution<int> steps(-3, 3);
  EXPECT_EQ(Mismatches(300000,
                       [&] {
                         const std::int64_t below = std::int64_t{1} << bits(random);
                         double value = (static_cast<double>(hundredths(random) % below) + 0.5) / 100;
                         for (int step = steps(random); step != 0; step += step < 0 ? 1 : -1) {
                           value = std::nextafter(value, step < 0 ? 0.0 : HUGE_VAL);
                         }
                         return value;
                       }),
            0);
}

}  // namespace
}  // namespace numbers
