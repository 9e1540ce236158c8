// Which tokens are whole numbers and reals, and the values they stand for.
// Expected doubles are written as hexadecimal literals, worked out from the
// exact decimal values, so that no decimal conversion is trusted twice.
#include "numbers/number_syntax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "support/number_tokens.h"

namespace numbers {

using testing_support::kNotReals;
using testing_support::kNotWholeNumbers;
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Halfway between DBL_MAX and 2^1024: the smallest magnitude whose store to a
// double rounds beyond the double range and so overflows.
constexpr long double kFirstOverflowing = 0x1.fffffffffffff8p1023L;

// The longest real token taken; its last digit decides the rounding.
constexpr std::string_view kLongestReal = "9007199254740993.00000000000000000000000000000000000000000000001";
static_assert(kLongestReal.size() == kRealTokenSize);
static_assert(testing_support::kTooLongReal.size() == kRealTokenSize + 1);

struct WholeCase {
  std::string_view token;
  std::int32_t value;
};

constexpr WholeCase kWholeNumbers[] = {
    {"0", 0},
    {"+0", 0},
    {"-0", 0},
    {"7", 7},
    {"+7", 7},
    {"-7", -7},
    {"00000000000000000000000000000007", 7},
    {"2147483647", 2147483647},
    {"+2147483647", 2147483647},
    {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"-002147483648", std::numeric_limits<std::int32_t>::min()},
    {"$0", 0},
    {"$1f", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"$abcdef", 0xABCDEF},
    {"$ABCDEF", 0xABCDEF},
    {"0x7FFFFFFF", 2147483647},
    {"$80000000", std::numeric_limits<std::int32_t>::min()},
    {"$80000001", -2147483647},
    {"$FFFFFFFF", -1},
    {"0xffffffff", -1},
    {"x00000000FFFFFFFE", -2},
};

TEST(ParseWholeNumberTest, ReadsDecimalAndHexadecimalNumbers) {
  for (const auto& [token, value] : kWholeNumbers) {
    EXPECT_EQ(ParseWholeNumber(token), std::optional<std::int32_t>(value)) << "token \"" << token << '"';
  }
}

TEST(ParseWholeNumberTest, RefusesEverythingElse) {
  for (const std::string_view token : kNotWholeNumbers) {
    EXPECT_EQ(ParseWholeNumber(token), std::nullopt) << "token \"" << token << '"';
  }
}

struct RealCase {
  std::string_view token;
  double value;
};

constexpr RealCase kReals[] = {
    // The syntax; a minus sign before zero gives negative zero.
    {"0", 0.0},
    {"+0", 0.0},
    {"-0", -0.0},
    {"-0.000", -0.0},
    {".", 0.0},
    {"+.", 0.0},
    {"-.", -0.0},
    {"e5", 0.0},
    {"E5", 0.0},
    {"-e5", -0.0},
    {".e-7", 0.0},
    {".5", 0.5},
    {"-.5", -0.5},
    {"5.", 5.0},
    {"+5.", 5.0},
    {"007", 7.0},
    {"1.5", 1.5},
    {"12.5e-1", 1.25},
    {"2.5E2", 250.0},
    {"1e+3", 1000.0},
    {"-5.e1", -50.0},
    {"1E-3", 0x1.0624dd2f1a9fcp-10},
    {"1e0000000000000000000000000000000000005", 100000.0},
    {"100000000000000000000e-20", 1.0},
    {"0.00000000000000000001e20", 1.0},

    // Correct rounding, every digit taking part.
    {"0.1", 0x1.999999999999ap-4},
    {"1e23", 0x1.52d02c7e14af6p+76},
    {"8.589973e9", 0x1.00004b04p+33},
    {"9.82e-6", 0x1.4981285e98e79p-17},               // rounded through 64 bits first, one unit off
    {"9007199254740992e22", 0x1.0f0cf064dd592p+126},  // 2^53 and 10^22: both still exact
    {"9007199254740992e-22", 0x1.e392010175ee6p-21},
    {"9007199254740993", 0x1p53},                     // halfway: to even
    {"18446744077419103230", 0x1.00000000dd1b4p+64},  // 20 digits, which wrap 64 bits to a small number
    {"1844674407.7419103230", 0x1.b7cdfd9ef7b75p+30},
    {"9007199254740993.0000000001", 0x1.0000000000001p53},  // just above halfway
    {kLongestReal, 0x1.0000000000001p53},
    {"1.00000000000000011102230246251565404236316680908203125", 1.0},  // 1 + 2^-53 exactly
    {"1.00000000000000011102230246251565404236316680908203126", 0x1.0000000000001p0},
    {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
    {"2.2250738585072012e-308", 0x1p-1022},
    {"1.7976931348623157e308", 0x1.fffffffffffffp1023},
    {"1.7976931348623158e308", 0x1.fffffffffffffp1023},  // below halfway to 2^1024
    {"-1.7976931348623158e308", -0x1.fffffffffffffp1023},

    // Below the smallest double: subnormal or zero, without error.
    {"1e-310", 0x0.012688b70e62bp-1022},
    {"4.9406564584124654e-324", 0x1p-1074},
    {"3e-324", 0x1p-1074},
    {"2.4703282292062328e-324", 0x1p-1074},  // above half of 2^-1074
    {"-2.4703282292062328e-324", -0x1p-1074},
    {"2.4703282292062327e-324", 0.0},  // below half of 2^-1074
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"1e-5119", 0.0},

    // No nonzero digit: zero with the token's sign, whatever the exponent.
    {"0e5120", 0.0},
    {"-0e9999", -0.0},
    {".e9999", 0.0},
    {"e5120", 0.0},
    {"-000.000e99999999999999999999", -0.0},

    // Decimal exponent 5120 or more: infinity with the token's sign; -5120
    // or less: zero.
    {"1e5120", kInfinity},
    {"-1e5120", -kInfinity},
    {"0.00001e5125", kInfinity},
    {"1e99999999999999999999", kInfinity},
    {"-1e99999999999999999999", -kInfinity},
    {"0.0e5120", 0.0},  // decimal exponent 5119
    {"1e-5120", 0.0},
    {"-1e-5120", -0.0},
    {"1e-99999999999999999999", 0.0},
};

// Tokens whose value lies beyond the double range without reaching the
// exponent limit: they come back beyond it, so that storing them faults.
struct BeyondCase {
  std::string_view token;
  bool negative;
};

constexpr BeyondCase kBeyondDoubles[] = {
    {"1.7976931348623159e308", false},  // above halfway to 2^1024
    {"-1.7976931348623159e308", true},
    {"1e309", false},
    {"1e5119", false},
    {"-1e5119", true},
    {"10e5118", false},
    {"0.1e5120", false},  // decimal exponent 5119
    {"-0.1e5120", true},
    {"0.000001e5125", false},
};

TEST(ParseRealTest, ReadsTheCorrectlyRoundedDouble) {
  for (const auto& [token, value] : kReals) {
    const std::optional<long double> parsed = ParseReal(token);
    if (!parsed) {
      ADD_FAILURE() << "token \"" << token << "\" refused";
      continue;
    }
    const auto stored = static_cast<double>(*parsed);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(stored), std::bit_cast<std::uint64_t>(value))
        << "token \"" << token << "\": got " << std::hexfloat << stored << ", want " << value;
    EXPECT_EQ(*parsed, static_cast<long double>(stored))
        << "token \"" << token << "\" is not a double: " << std::hexfloat << *parsed;
  }
}

TEST(ParseRealTest, ValueBeyondDoubleRangeComesBackBeyondIt) {
  for (const auto& [token, negative] : kBeyondDoubles) {
    const std::optional<long double> parsed = ParseReal(token);
    if (!parsed) {
      ADD_FAILURE() << "token \"" << token << "\" refused";
      continue;
    }
    EXPECT_TRUE(std::isfinite(*parsed)) << "token \"" << token << '"';
    EXPECT_GE(std::fabs(*parsed), kFirstOverflowing) << "token \"" << token << '"';
    EXPECT_EQ(std::signbit(*parsed), negative) << "token \"" << token << '"';
  }
}

TEST(ParseRealTest, RefusesEverythingElse) {
  for (const std::string_view token : kNotReals) {
    EXPECT_EQ(ParseReal(token), std::nullopt) << "token \"" << token << '"';
  }
}

// What the plain parsers must give for `bytes`: the token that starts them,
// when a byte from 0 to 32 follows it within them and it has the plain form,
// with the value the token parsers give it; a length of 0 for anything else.
template <typename Value>
PlainNumber<Value> ExpectedPlain(std::string_view bytes, bool real) {
  const auto separator =
      std::find_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
  const auto size = static_cast<std::size_t>(separator - bytes.begin());
  if (size == bytes.size()) return {};
  const std::string_view token = bytes.substr(0, size);
  const std::string_view unsigned_part = token.substr(token.starts_with('-') ? 1 : 0);
  const std::size_t points =
      static_cast<std::size_t>(std::count(unsigned_part.begin(), unsigned_part.end(), '.'));
  const std::size_t digits = unsigned_part.size() - points;
  if (digits == 0 ||
      unsigned_part.find_first_not_of(real ? "0123456789." : "0123456789") != std::string_view::npos)
    return {};
  if (real) {
    if (points > 1 || digits > 19) return {};
    std::string without_point(unsigned_part);
    std::erase(without_point, '.');
    if (std::stoull(without_point) > (std::uint64_t{1} << 53)) return {};
    return {size, static_cast<Value>(*ParseReal(token))};
  }
  if (digits > 9) return {};
  return {size, static_cast<Value>(*ParseWholeNumber(token))};
}

void ExpectPlainAsParsed(std::string_view bytes) {
  SCOPED_TRACE(::testing::PrintToString(std::string(bytes)));
  const PlainNumber<double> real = ParsePlainReal(bytes);
  const PlainNumber<double> expected_real = ExpectedPlain<double>(bytes, true);
  EXPECT_EQ(real.size, expected_real.size);
  if (real.size != 0 && expected_real.size != 0) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(real.value), std::bit_cast<std::uint64_t>(expected_real.value));
  }
  const PlainNumber<std::int32_t> whole = ParsePlainWholeNumber(bytes);
  const PlainNumber<std::int32_t> expected_whole = ExpectedPlain<std::int32_t>(bytes, false);
  EXPECT_EQ(whole.size, expected_whole.size);
  if (whole.size != 0 && expected_whole.size != 0) {
    EXPECT_EQ(whole.value, expected_whole.value);
  }
}

// The plain parsers read the usual answers the short way: whatever the bytes,
// they give what the token parsers give, or leave the bytes to them. The
// answers are cut at each length, so that every one is seen with its end
// inside, at and past a word of eight bytes.
TEST(ParsePlainTest, GivesWhatTheTokenParsersGive) {
  using std::string_view_literals::operator""sv;
  const std::string_view answers[] = {
      "523.47\r\n5",
      "-0\r\n",
      "0.5 x",
      ".5\n",
      "5.\n",
      "-.5\t",
      ".\n",
      "-\n",
      "-.\n",
      "1.2.3\n",
      "1e5\n",
      "1234567\r\n",
      "12345678\r\n",
      "1234.567\r\n",
      "123456.7\r\n",
      "1234567.\r\n",
      ".1234567\r\n",
      "-1234567\r\n",
      "9007199254740992 ",
      "9007199254740993 ",
      "1234567890123456789 ",
      "12345678901234567890 ",
      "000000000000000000001 ",
      "3\x8A\x8A\x8A\x8A\x8A\x8A\x8A\n",
      "3.\x8A\x8A\x31\n",
      "\xFF\x31\n",
      "12\x7F\n",
      "1\x1E\n",
      "12\000345678\n"sv,
      "999999999 ",
      "1000000000 ",
      "-999999999 ",
      "--1 ",
      "+1 ",
      "1-\n",
      "0000000.5 ",
  };
  for (const std::string_view answer : answers) {
    for (std::size_t size = 0; size <= answer.size(); ++size) ExpectPlainAsParsed(answer.substr(0, size));
  }
  std::mt19937_64 random(20261219);
  constexpr std::string_view kBytes =
      "0123456789012345678901234567890123456789...--- \r\n\t\0e+x\x8A\xFF\x1E\x7F"sv;
  std::uniform_int_distribution<std::size_t> byte_of(0, kBytes.size() - 1);
  std::uniform_int_distribution<std::size_t> size_of(0, 24);
  for (int run = 0; run < 200000; ++run) {
    std::string bytes(size_of(random), ' ');
    for (char& byte : bytes) byte = kBytes[byte_of(random)];
    ExpectPlainAsParsed(bytes);
  }
}

}  // namespace
}  // namespace numbers
