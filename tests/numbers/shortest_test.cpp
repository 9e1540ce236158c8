// The shortest decimal of a double: a table of texts, and random doubles
// against a slow search for the fewest digits that read back, with printf's
// correctly rounded digits and strtod; its short way for values of at most
// two decimals writes what std::to_chars writes, byte for byte.
#include "numbers/shortest.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace numbers {
namespace {

std::string Shortest(double value) {
  char text[kShortestRoom];
  return {text, WriteShortest(text, value)};
}

std::string ToCharsText(double value) {
  char out[64];
  const std::to_chars_result written = std::to_chars(out, out + sizeof out, value);
  return {out, static_cast<std::size_t>(written.ptr - out)};
}

struct Case {
  double value;
  std::string_view text;
};

TEST(ShortestTest, WritesTheTable) {
  constexpr Case kCases[] = {
      {1.9999, "1.9999"},
      {1e-150, "1e-150"},
      {29.999999999999996, "29.999999999999996"},
      {30.0, "30"},
      {0.0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {-12.5, "-12.5"},
      {0.001, "0.001"},
      // Scientific where it is shorter; the fixed form on a tie.
      {0.0001, "1e-04"},
      {123456.0, "123456"},
      {1e15, "1e+15"},
      {1e21, "1e+21"},
      {1.5e300, "1.5e+300"},
      // A large whole number in the fixed form is written to its last unit.
      {123456789012345680000.0, "123456789012345683968"},
      {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 rounds to 2^53
      // The largest double, the smallest normal, the subnormals.
      {DBL_MAX, "1.7976931348623157e+308"},
      {-DBL_MAX, "-1.7976931348623157e+308"},
      {DBL_MIN, "2.2250738585072014e-308"},
      {-DBL_MIN, "-2.2250738585072014e-308"},               // the longest text: 24 bytes
      {0x0.fffffffffffffp-1022, "2.225073858507201e-308"},  // the largest subnormal
      {DBL_TRUE_MIN, "5e-324"},
      {-DBL_TRUE_MIN, "-5e-324"},
      {2 * DBL_TRUE_MIN, "1e-323"},
      {0x1.8p-1070, "1.2e-322"},  // 24 times the smallest
  };
  for (const Case& c : kCases) EXPECT_EQ(Shortest(c.value), c.text) << std::hexfloat << c.value;
  EXPECT_EQ(Shortest(-DBL_MIN).size(), kShortestRoom);
}

// The shortest text of `value` as a slow search finds it: the fewest
// significant digits whose correctly rounded scientific text reads back, and
// the length of that text or of the same digits in the fixed form, whichever
// is shorter. A fixed form of a whole number is written to its last unit.
struct Reference {
  std::string digits;  // the significant digits, without a point
  int exponent = 0;    // of the first digit
  std::size_t scientific_length = 0;
  std::size_t fixed_length = 0;
};

Reference SlowShortest(double value) {
  Reference reference;
  for (int precision = 1; precision <= 17; ++precision) {
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
    if (std::bit_cast<std::uint64_t>(std::strtod(text, nullptr)) != std::bit_cast<std::uint64_t>(value)) {
      continue;
    }
    const std::string_view written(text, static_cast<std::size_t>(length));
    const std::size_t e = written.find('e');
    for (const char c : written.substr(0, e)) {
      if (c >= '0' && c <= '9') reference.digits += c;
    }
    reference.exponent = std::atoi(text + e + 1);
    break;
  }
  const std::size_t sign = std::signbit(value) ? 1 : 0;
  const auto count = static_cast<int>(reference.digits.size());
  const int exponent = reference.exponent;
  reference.scientific_length =
      sign + reference.digits.size() + (count > 1 ? 1 : 0) + 2 + (std::abs(exponent) >= 100 ? 3 : 2);
  if (exponent < 0) {
    reference.fixed_length = sign + 2 + static_cast<std::size_t>(-exponent - 1) + reference.digits.size();
  } else if (count <= exponent + 1) {
    reference.fixed_length = sign + static_cast<std::size_t>(exponent) + 1;
  } else {
    reference.fixed_length = sign + reference.digits.size() + 1;
  }
  return reference;
}

// The significant digits of a text, without sign, point, exponent and the
// zeros before the first nonzero digit.
std::string DigitsOf(std::string_view text) {
  std::string digits;
  for (const char c : text.substr(0, text.find('e'))) {
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  }
  return digits;
}

// Whether `value`'s text reads back to it and is no longer than the slow
// search's, in the form that search says is the shorter one.
::testing::AssertionResult IsShortest(double value) {
  const std::string text = Shortest(value);
  const double read = std::strtod(text.c_str(), nullptr);
  if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(value)) {
    return ::testing::AssertionFailure() << '"' << text << "\" reads back as " << std::hexfloat << read;
  }
  const Reference reference = SlowShortest(value);
  const bool fixed = reference.fixed_length <= reference.scientific_length;
  const std::size_t length = fixed ? reference.fixed_length : reference.scientific_length;
  if (text.size() != length || fixed != (text.find('e') == std::string::npos)) {
    return ::testing::AssertionFailure()
           << '"' << text << "\": the shortest is " << length << " bytes, "
           << (fixed ? "fixed" : "scientific") << ", digits " << reference.digits;
  }
  // The same digits, but where the fixed form writes a whole number out.
  const bool whole = fixed && text.find('.') == std::string::npos;
  if (!whole && DigitsOf(text) != reference.digits) {
    return ::testing::AssertionFailure() << '"' << text << "\": the shortest digits are " << reference.digits;
  }
  return ::testing::AssertionSuccess();
}

TEST(ShortestTest, SlowSearchAgreesWithTheTable) {
  // The reference itself, on texts of each form.
  const Reference large = SlowShortest(123456789012345680000.0);
  EXPECT_EQ(large.digits, "12345678901234568");
  EXPECT_EQ(large.fixed_length, 21U);
  EXPECT_EQ(large.scientific_length, 22U);
  const Reference small = SlowShortest(-0.0001);
  EXPECT_EQ(small.digits, "1");
  EXPECT_EQ(small.fixed_length, 7U);
  EXPECT_EQ(small.scientific_length, 6U);
  for (const double value : {1.9999, 1e-150, 29.999999999999996, -0.0, 1e21, DBL_MAX, DBL_TRUE_MIN, 0.0001}) {
    EXPECT_TRUE(IsShortest(value));
  }
}

// Every bit pattern, the report's kind of values (up to 1000 with a few
// decimals, and their computed results), and large whole numbers, whose
// fixed form competes with the scientific one.
TEST(ShortestTest, RandomDoublesAreShortestAndReadBack) {
  std::mt19937_64 random(20261219);
  int failures = 0;
  const auto check = [&](double value) {
    if (!std::isfinite(value)) return;
    const ::testing::AssertionResult result = IsShortest(value);
    if (!result && ++failures <= 5) ADD_FAILURE() << std::hexfloat << value << ": " << result.message();
  };
  for (int i = 0; i < 20000; ++i) check(std::bit_cast<double>(random()));
  std::uniform_int_distribution<int> hundredths(1, 100000);
  for (int i = 0; i < 20000; ++i) {
    const double typed = hundredths(random) / 100.0;
    check(typed);
    check(std::sqrt(typed) * 7.0 / 3.0);
  }
  std::uniform_int_distribution<int> binade(40, 80);
  for (int i = 0; i < 10000; ++i) {
    const double whole = std::ldexp(static_cast<double>(random() >> 11), binade(random) - 53);
    check(std::floor(whole));
    check(-std::floor(whole));
  }
  EXPECT_EQ(failures, 0);
}

// Every k / 100 from -20,000 to 20,000 with its neighbours on either side,
// and random ones up to 10^13: the short way's text is std::to_chars's own.
TEST(ShortestTest, HundredthsAreWrittenAsToCharsWritesThem) {
  const auto check = [](double value) {
    const std::string shortest = Shortest(value), reference = ToCharsText(value);
    if (shortest != reference) ADD_FAILURE() << reference << " written " << shortest;
    return shortest == reference;
  };
  for (long k = -2000000; k <= 2000000; ++k) {
    const double value = static_cast<double>(k) / 100;
    if (!check(value) || !check(std::nextafter(value, -1e300)) || !check(std::nextafter(value, 1e300))) break;
  }
  std::mt19937_64 random(20270103);
  for (int n = 0; n < 200000; ++n) {
    const auto k = static_cast<long long>(random() % 2000000000000000) - 1000000000000000;
    const double value = static_cast<double>(k) / 100;
    const long long whole_thousands = k / 100000 * 1000;  // an integer that ends in zeros
    if (!check(value) || !check(static_cast<double>(whole_thousands))) break;
  }
}

}  // namespace
}  // namespace numbers
