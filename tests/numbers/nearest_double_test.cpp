// The double nearest to a decimal's digits and power of ten. Hard cases are
// checked against hexadecimal literals worked out from the exact values;
// pseudo-random decimals against strtod.
#include "numbers/nearest_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace numbers::detail {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
  std::string_view digits;
  long exponent;
  double value;
};

constexpr Case kHardCases[] = {
    // Exactly halfway between two doubles: to the even one; any digit beyond
    // the halfway point, however far, rounds up.
    {"9007199254740993", 0, 0x1p53},
    {"9007199254740995", 0, 0x1.0000000000002p53},
    {"9007199254740994999999999999999999999999999999999999999999999999", -48, 0x1.0000000000001p53},
    {"9007199254740993000000000000000000000000000000000000000000000001", -48, 0x1.0000000000001p53},
    {"11417981541647680316116887983825362587765178368", 0, 0x1p153},  // (2^53 + 1) 2^100
    {"11417981541647682851418088440284165581171589120", 0, 0x1.0000000000002p153},
    {"7812500000000000867361737988403547205962240695953369140625", -60, 0x1p-7},  // (2^53 + 1) 2^-60
    {"7812500000000000867361737988403547205962240695953369140625000001", -66, 0x1.0000000000001p-7},
    {"7812500000000002602085213965210641617886722087860107421875", -60, 0x1.0000000000002p-7},
    {"314159265358979323846264338327950288419716939937510582097494", -59, 0x1.921fb54442d18p+1},

    // The top of the range: DBL_MAX, and around halfway from it to 2^1024.
    {"17976931348623157", 292, DBL_MAX},
    {"17976931348623158", 292, DBL_MAX},
    {"1797693134862315807937289714053034150799341327100378269361737789", 245, DBL_MAX},
    {"1797693134862315807937289714053034150799341327100378269361737790", 245, kInfinity},
    {"17976931348623159", 292, kInfinity},
    {"1", 308, 0x1.1ccf385ebc8ap1023},
    {"1", 309, kInfinity},
    {"9999999999999999999999999999999999999999999999999999999999999999", 245, kInfinity},
    {"1", 99999, kInfinity},

    // The bottom: DBL_MIN, the largest subnormal and halfway between them.
    {"22250738585072014", -324, DBL_MIN},
    {"22250738585072011", -324, 0x0.fffffffffffffp-1022},
    {"2225073858507201136057409796709131975934819546351645648023426109", -371, 0x0.fffffffffffffp-1022},
    {"2225073858507201136057409796709131975934819546351645648023426110", -371, DBL_MIN},
    {"1", -310, 0x0.012688b70e62bp-1022},

    // The smallest subnormal, around half of it, and around 1.5 times it.
    {"49406564584124654", -340, 0x1p-1074},
    {"2470328229206232720882843964341106861825299013071623822127928412", -387, 0.0},
    {"2470328229206232720882843964341106861825299013071623822127928413", -387, 0x1p-1074},
    {"7410984687618698162648531893023320585475897039214871466383785237", -387, 0x1p-1074},
    {"7410984687618698162648531893023320585475897039214871466383785238", -387, 0x1p-1073},
    {"3", -324, 0x1p-1074},
    {"1", -324, 0.0},
    {"9999999999999999999999999999999999999999999999999999999999999999", -388, 0.0},
    {"1", -99999, 0.0},

    // Trailing zeros count for nothing but their place.
    {"1000000000000000000000000000000000000000000000000000000000000000", -63, 1.0},
    {"5000000000000000000000000000000000000000000000000000000000000000", -64, 0.5},
};

TEST(NearestDoubleTest, RoundsHardCasesToTheNearestDouble) {
  for (const auto& [digits, exponent, value] : kHardCases) {
    const double nearest = NearestDouble(digits, exponent);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(nearest), std::bit_cast<std::uint64_t>(value))
        << digits << "e" << exponent << ": got " << std::hexfloat << nearest << ", want " << value;
  }
}

// A decimal as digits, the first nonzero, and the power of ten of the last.
struct Decimal {
  std::string digits;
  long exponent = 0;
};

// Any count of digits up to the most, the leading one's power of ten reaching
// past both ends of the double range.
Decimal RandomDigits(std::mt19937_64& random) {
  std::uniform_int_distribution<std::size_t> count_of(1, kMostDecimalDigits);
  std::uniform_int_distribution<long> leading_power_of(-345, 330);
  std::uniform_int_distribution<int> digit_of(0, 9);
  Decimal decimal;
  decimal.digits += static_cast<char>('1' + digit_of(random) % 9);
  const std::size_t count = count_of(random);
  while (decimal.digits.size() < count) decimal.digits += static_cast<char>('0' + digit_of(random));
  decimal.exponent = leading_power_of(random) - static_cast<long>(count) + 1;
  return decimal;
}

// A random positive double, or the point halfway to the next one (exact in
// long double), written with 1 to 64 significant digits: round trips, exact
// ties and decimals within a hair of a tie.
Decimal RandomNearDouble(std::mt19937_64& random) {
  std::uniform_int_distribution<std::uint64_t> bits_of(1, std::bit_cast<std::uint64_t>(DBL_MAX) - 1);
  std::uniform_int_distribution<int> count_of(1, static_cast<int>(kMostDecimalDigits));
  const std::uint64_t bits = bits_of(random);
  auto value = static_cast<long double>(std::bit_cast<double>(bits));
  if (random() % 2 != 0) value = (value + static_cast<long double>(std::bit_cast<double>(bits + 1))) / 2;
  char text[96];
  std::snprintf(text, sizeof text, "%.*Le", count_of(random) - 1, value);
  Decimal decimal;
  const std::string_view written(text);
  const std::size_t e = written.find('e');
  for (const char c : written.substr(0, e)) {
    if (c != '.') decimal.digits += c;
  }
  decimal.exponent = std::strtol(text + e + 1, nullptr, 10) - static_cast<long>(decimal.digits.size()) + 1;
  return decimal;
}

TEST(NearestDoubleTest, AgreesWithStrtodOnPseudoRandomDecimals) {
  constexpr int kDecimals = 200000;
  std::mt19937_64 random(20240601);
  int disagreements = 0;
  for (int i = 0; i < kDecimals; ++i) {
    const Decimal decimal = i % 2 == 0 ? RandomDigits(random) : RandomNearDouble(random);
    const std::string text = decimal.digits + "e" + std::to_string(decimal.exponent);
    const double expected = std::strtod(text.c_str(), nullptr);
    const double nearest = NearestDouble(decimal.digits, decimal.exponent);
    if (std::bit_cast<std::uint64_t>(nearest) == std::bit_cast<std::uint64_t>(expected)) continue;
    if (++disagreements <= 5) {
      ADD_FAILURE() << text << ": got " << std::hexfloat << nearest << ", strtod gives " << expected;
    }
  }
  EXPECT_EQ(disagreements, 0) << "of " << kDecimals;
}

}  // namespace
}  // namespace numbers::detail
