// The text of a real in the report: right-aligned in 6 characters with 2
// decimals, its digits from two roundings (17 decimal places, or 18
// significant digits, 19 for leading digits 10 to 15, ties to even; then half
// away from zero to 2 decimals), the plain digits from 10^15 on, the exponent
// form from 2^120 on, and the texts of the infinities and NaN.
#include "numbers/real_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/extended_precision.h"

namespace numbers {

using x87::Extended;
namespace {

struct Case {
  const char* name;
  Extended value;
  std::string_view text;
};

std::string Format(Extended value) { return std::string(FormatReal(value).View()); }

void ExpectTexts(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Format(c.value), c.text) << c.name;
}

// The double nearest to a decimal, as the report's doubles reach the format.
constexpr Extended Double(double value) { return value; }

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// The first rounding lifts a value just below a half to the half itself,
// which the second rounding then takes away from zero; a single rounding of
// the exact value to 2 places goes the other way.
TEST(RealFormatTest, RoundsTwiceWhereOneRoundingGoesTheOtherWay) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  struct TwoRoundings {
    const char* name;
    Extended value;
    std::string_view text;
    const char* one_rounding;  // the exact value rounded once, ties to even
  };
  const TwoRoundings cases[] = {
      // 0.99499999999999999555...: 17 places give 0.99500000000000000.
      {"double 0.995", Double(0.995), "  1.00", "  0.99"},
      // 0.01499999999999999944...
      {"double 0.015", Double(0.015), "  0.02", "  0.01"},
      // 0.04499999999999999833...
      {"double 0.045", Double(0.045), "  0.05", "  0.04"},
      // Exact halves go away from zero, not to even.
      {"0.125", 0.125L, "  0.13", "  0.12"},
      {"-0.125", -0.125L, " -0.13", " -0.12"},
      {"12.125", 12.125L, " 12.13", " 12.12"},
      // 10.0249999999999999996...: 19 digits give 10.02500000000000000.
      {"extended 10.025", 10.025L, " 10.03", " 10.02"},
      // 100.004999999999999997...: 19 digits give 100.0050000000000000.
      {"extended 100.005", 100.005L, "100.01", "100.00"},
      // 1000000000000.00499999523...: 19 digits give 1000000000000.005000.
      {"extended 1e12 + 0.005", 1000000000000.005L, "1000000000000.01", "1000000000000.00"},
      // From 10^15 on the digits past the second decimal are dropped.
      {"1e15 + 0.375", 1e15L + 0.375L, "1000000000000000.37", "1000000000000000.38"},
      // 29499999999999999997...: 18 digits give 2.95000000000000000E37.
      {"double 2.95e37", Double(2.95e37), " 3.0E+0037", "2.9E+37"},
      // 67499999999999999957...
      {"double 6.75e49", Double(6.75e49), " 6.8E+0049", "6.7E+49"},
  };
  for (const TwoRoundings& c : cases) {
    EXPECT_EQ(Format(c.value), c.text) << c.name;
    char once[64];
    std::snprintf(once, sizeof once, std::fabs(c.value) < 0x1p120L ? "%6.2Lf" : "%.1LE", c.value);
    EXPECT_STREQ(once, c.one_rounding) << c.name << ": the case no longer tells the two roundings apart";
  }
}

TEST(RealFormatTest, RoundsToTwoDecimals) {
  ExpectTexts({
      {"0", 0.0L, "  0.00"},
      {"-12.25", -12.25L, "-12.25"},
      // The sign stays when the value rounds to zero, and on zero itself.
      {"double -0.001", Double(-0.001), " -0.00"},
      {"negative zero", -0.0L, " -0.00"},
      // 1.00499999999999989...: 17 places keep the 4.
      {"double 1.005", Double(1.005), "  1.00"},
      // 2.67499999999999982...
      {"double 2.675", Double(2.675), "  2.67"},
      // 9.99499999999999921...
      {"double 9.995", Double(9.995), "  9.99"},
      // 0.00500000000000000010...
      {"double 0.005", Double(0.005), "  0.01"},
      {"double -0.005", Double(-0.005), " -0.01"},
      {"double 0.0025", Double(0.0025), "  0.00"},
      {"double 0.004999", Double(0.004999), "  0.00"},
      {"double 0.994999", Double(0.994999), "  0.99"},
      // 0.9999999999999999999 in extended: 17 places give 1.00000000000000000.
      {"extended 0.9999999999999999999", 0.9999999999999999999L, "  1.00"},
      {"smallest subnormal double", Double(std::numeric_limits<double>::denorm_min()), "  0.00"},
      {"negative smallest subnormal double", -Double(std::numeric_limits<double>::denorm_min()), " -0.00"},
      {"smallest normal extended", std::numeric_limits<Extended>::min(), "  0.00"},
      {"smallest subnormal extended", std::numeric_limits<Extended>::denorm_min(), "  0.00"},
  });
}

// A carry adds a digit before the point; a longer text is never cut.
TEST(RealFormatTest, WidensTheFieldForLongerTexts) {
  ExpectTexts({
      {"180: the field exactly", 180.0L, "180.00"},
      {"double 9.999", Double(9.999), " 10.00"},
      // 99.9950000000000045...
      {"double 99.995", Double(99.995), "100.00"},
      // 999.9950000000000045...
      {"double 999.995", Double(999.995), "1000.00"},
      {"double -999.995", Double(-999.995), "-1000.00"},
      {"1000", 1000.0L, "1000.00"},
      // -12345.6779999999998835...
      {"double -12345.678", Double(-12345.678), "-12345.68"},
  });
}

TEST(RealFormatTest, WritesTheDigitsThemselvesFromTenToTheFifteen) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  ExpectTexts({
      // Below 10^15 the second rounding still applies.
      {"1e15 - 0.125", 1e15L - 0.125L, "999999999999999.88"},
      {"1e15 - 0.0625", 1e15L - 0.0625L, "999999999999999.94"},
      // 18 digits of 999999999999999.99993896484375 carry to 10^15.
      {"1e15 - 2^-14", 1e15L - 0x1p-14L, "1000000000000000.00"},
      {"1e15", 1e15L, "1000000000000000.00"},
      {"1e15 + 0.125", 1e15L + 0.125L, "1000000000000000.12"},
      {"2^51 + 0.5", 0x1p51L + 0.5L, "2251799813685248.50"},
      {"2^50 + 0.25", 1125899906842624.25L, "1125899906842624.25"},
      // 12345678901234567.8896484375: 19 digits leave two decimals
      {"extended 12345678901234567.89", 12345678901234567.89L, "12345678901234567.89"},
      // 123456789012345678.8984375: 19 digits leave one decimal
      {"extended 123456789012345678.9", 123456789012345678.9L, "123456789012345678.90"},
      {"1e17", 1e17L, "100000000000000000.00"},
      {"double 123456789012345678", Double(123456789012345678.0), "123456789012345680.00"},
      {"2^59 + 1", 576460752303423489.0L, "576460752303423489.00"},
      {"10^18 + 1", 1000000000000000001.0L, "1000000000000000001.00"},
      // 18 digits: the last digit becomes a zero, rounded...
      {"2345678901234567896", 2345678901234567896.0L, "2345678901234567900.00"},
      // ...ties to even.
      {"9223372036854775805", 9223372036854775805.0L, "9223372036854775800.00"},
      {"9223372036854775815", 9223372036854775815.0L, "9223372036854775820.00"},
      // The largest values below 2^120, as double and as extended.
      {"double 2^120 - 2^67", Double(0x1p120 - 0x1p67), "1329227995784915725000000000000000000.00"},
      {"-(2^120 - 2^67)", -(0x1p120L - 0x1p67L), "-1329227995784915725000000000000000000.00"},
      {"extended 2^120 - 2^56", 0x1p120L - 0x1p56L, "1329227995784915873000000000000000000.00"},
  });
}

TEST(RealFormatTest, WritesTheExponentFormFromTwoToThe120) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  ExpectTexts({
      {"2^120", 0x1p120L, " 1.3E+0036"},
      {"-2^120", -0x1p120L, "-1.3E+0036"},
      {"1.25e37 in extended", 1.25e37L, " 1.3E+0037"},
      // 12499999999999999718...: 19 digits keep the 4s.
      {"double 1.25e37", Double(1.25e37), " 1.2E+0037"},
      {"double 1.15e37", Double(1.15e37), " 1.2E+0037"},
      // 41499999999999999915...: 18 digits keep the 9s, as what they drop,
      // 0.157... of their last place, is below the half.
      {"double 4.15e37", Double(4.15e37), " 4.1E+0037"},
      {"double 1e100", Double(1e100), " 1.0E+0100"},
      {"double -1e100", Double(-1e100), "-1.0E+0100"},
      // 9.96 rounds to 10: the exponent takes the carry.
      {"double 9.96e40", Double(9.96e40), " 1.0E+0041"},
      {"double 9.95e40", Double(9.95e40), " 1.0E+0041"},
      // 1349999999999999999592...: 19 digits carry through the run of 9s to
      // 1.350000000000000000, which the second rounding takes up.
      {"extended just below 1.35e36", 0x820011C6C14B2EA3p57L, " 1.4E+0036"},
      {"largest double", Double(std::numeric_limits<double>::max()), " 1.8E+0308"},
      {"extended 1e4000", 1e4000L, " 1.0E+4000"},
      {"largest extended", std::numeric_limits<Extended>::max(), " 1.2E+4932"},
      {"most negative extended", std::numeric_limits<Extended>::lowest(), "-1.2E+4932"},
  });
}

// From 10 on the first rounding keeps 19 significant digits when the exact
// value's leading digits are 10 to 15, 18 otherwise; each row also shows the
// first rounding with the other count, which would print otherwise.
TEST(RealFormatTest, KeepsNineteenDigitsOnlyForLeadingTenToFifteen) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  struct DigitCount {
    const char* name;
    Extended value;
    int digits;
    std::string_view text;
    const char* other_count;  // printf's first rounding with the other count
  };
  const DigitCount cases[] = {
      // 16099999999999998951424
      {"double 1.61e22", Double(1.61e22), 18, "16099999999999999000000.00", "1.609999999999999895e+22"},
      {"2^60", 0x1p60L, 19, "1152921504606846976.00", "1.15292150460684698e+18"},
      {"1234567890123456789", 1234567890123456789.0L, 19, "1234567890123456789.00",
       "1.23456789012345679e+18"},
      // 147573952589676412928
      {"2^67", 0x1p67L, 19, "147573952589676412900.00", "1.47573952589676413e+20"},
      // 18446744073709551615
      {"2^64 - 1", 18446744073709551615.0L, 18, "18446744073709551600.00", "1.844674407370955162e+19"},
      // 625999999999999945474048
      {"double 6.26e23", Double(6.26e23), 18, "625999999999999945000000.00", "6.259999999999999455e+23"},
      // Either side of 16 * 10^19: 159999999999999996928 and 160000000000000003072.
      {"1.6e20 - 3 * 2^10", 1.6e20L - 3072, 19, "159999999999999996900.00", "1.59999999999999997e+20"},
      {"1.6e20 + 3 * 2^10", 1.6e20L + 3072, 18, "160000000000000003000.00", "1.600000000000000031e+20"},
      // 17499999999999999974944...: 18 digits give 1.75000000000000000E56,
      // which the second rounding takes away from zero.
      {"double 1.75e56", Double(1.75e56), 18, " 1.8E+0056", "1.749999999999999997e+56"},
      // 14499999999999999994698...: 19 digits keep the 9s.
      {"4 ulp below extended 1.45e40", 0xaa7259ad6d195520p70L, 19, " 1.4E+0040", "1.45000000000000000e+40"},
  };
  for (const DigitCount& c : cases) {
    EXPECT_EQ(Format(c.value), c.text) << c.name;
    char other[64];
    std::snprintf(other, sizeof other, "%.*Le", c.digits == 19 ? 17 : 18, c.value);
    EXPECT_STREQ(other, c.other_count) << c.name;
  }
}

TEST(RealFormatTest, WritesInfinitiesAndNaN) {
  ExpectTexts({
      {"positive infinity", kInfinity, "  +Inf"},
      {"negative infinity", -kInfinity, "  -Inf"},
      {"NaN", kNaN, "   Nan"},
      {"NaN with the sign bit", std::copysign(kNaN, -1.0L), "   Nan"},
      {"signalling NaN", std::numeric_limits<Extended>::signaling_NaN(), "   Nan"},
  });
}

// The slow reference: the C library prints the first rounding exactly (ties
// to even); the second rounding, the dropped decimals and the exponent form
// are done on that decimal text.

// digits * 10^exponent
struct DecimalText {
  std::string digits;
  int exponent = 0;
};

DecimalText Scientific(Extended magnitude, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", places, magnitude);
  const std::string text = buffer;  // d.ddd...e+x
  const std::size_t e = text.find('e');
  return {text.substr(0, 1) + text.substr(2, e - 2), std::atoi(text.c_str() + e + 1) - places};
}

// Whether the exact value's leading digits are 10 to 15. The value is an
// integer times 2^(b-63), b = floor(log2): from b = 63 on an integer below
// 2^(b+1), of at most b/3 + 2 digits; below, an integer below 2^64 times
// 5^(63-b) over 10^(63-b), of at most 20 + (63-b) significant digits. printf
// with that many digits writes the value exactly.
bool LeadsWithTenToFifteen(Extended magnitude) {
  const int b = std::ilogb(magnitude);
  const int places = b >= 63 ? b / 3 + 2 : 20 + (63 - b);
  std::vector<char> text(static_cast<std::size_t>(places) + 16);
  std::snprintf(text.data(), text.size(), "%.*Le", places, magnitude);
  return text[0] == '1' && text[2] <= '5';
}

DecimalText FirstRounding(Extended magnitude) {
  if (magnitude < 10) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Lf", magnitude);
    std::string text = buffer;
    text.erase(text.find('.'), 1);
    return {text, -17};
  }
  return Scientific(magnitude, LeadsWithTenToFifteen(magnitude) ? 18 : 17);
}

// Adds one to a string of decimal digits.
std::string Increment(std::string digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return digits;
    }
    *digit = '0';
  }
  return "1" + digits;
}

std::string Reference(Extended value) {
  const bool negative = std::signbit(value);
  const Extended magnitude = std::fabs(value);
  const DecimalText first = FirstRounding(magnitude);
  const std::string& digits = first.digits;

  if (magnitude >= 0x1p120L) {
    int exponent = first.exponent + static_cast<int>(digits.size()) - 1;
    std::string two = digits.substr(0, 2);
    if (digits[2] >= '5') two = Increment(two);
    if (two.size() == 3) {
      two = "10";
      ++exponent;
    }
    char exponent_text[16];
    std::snprintf(exponent_text, sizeof exponent_text, "%04d", exponent);
    return std::string(negative ? "-" : " ") + two[0] + "." + two[1] + "E+" + exponent_text;
  }

  std::string whole;
  std::string decimals;
  if (magnitude >= 1e15L) {
    if (first.exponent >= 0) {
      whole = digits + std::string(static_cast<std::size_t>(first.exponent), '0');
      decimals = "00";
    } else {
      const std::size_t point = digits.size() - static_cast<std::size_t>(-first.exponent);
      whole = digits.substr(0, point);
      decimals = (digits.substr(point) + "00").substr(0, 2);
    }
  } else {
    std::string padded = digits;
    const auto places = static_cast<std::size_t>(-first.exponent);
    if (padded.size() <= places) padded.insert(0, places + 1 - padded.size(), '0');
    const std::size_t point = padded.size() - places;
    std::string kept = padded.substr(0, point + 2);
    if (padded[point + 2] >= '5') kept = Increment(kept);
    whole = kept.substr(0, kept.size() - 2);
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    decimals = kept.substr(kept.size() - 2);
  }
  std::string text = (negative ? "-" : "") + whole + "." + decimals;
  if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
  return text;
}

class Draw {
 public:
  std::uint64_t Bits() { return bits_(); }
  int Between(int low, int high) {
    return low + static_cast<int>(bits_() % static_cast<std::uint64_t>(high - low + 1));
  }
  Extended Signed(Extended value) { return (bits_() & 1) != 0 ? -value : value; }

 private:
  std::mt19937_64 bits_{0x5EED1234ABCDULL};
};

std::vector<Extended> OracleValues() {
  Draw draw;
  std::vector<Extended> values;
  auto add = [&](Extended value) { values.push_back(draw.Signed(value)); };

  // Doubles and extended values across the fixed and exponent forms.
  for (int i = 0; i < 50000; ++i) {
    const double significand = 1.0 + static_cast<double>(draw.Bits() >> 12) * 0x1p-52;
    add(std::ldexp(significand, draw.Between(-30, 125)));
  }
  for (int i = 0; i < 25000; ++i) {
    const auto significand = static_cast<Extended>(draw.Bits() | 1ULL << 63);
    add(std::ldexp(significand, draw.Between(-93, 57)));
  }
  // Near a half in the third decimal, x.xx5, below 10^15, as double and as
  // extended, with their neighbours.
  for (int i = 0; i < 12000; ++i) {
    const int integer_digits = draw.Between(0, 15);
    std::uint64_t bound = 100;
    for (int d = 0; d < integer_digits; ++d) bound *= 10;
    const std::uint64_t hundredths = draw.Bits() % bound;
    char text[48];
    std::snprintf(text, sizeof text, "%llu.%02llu5", static_cast<unsigned long long>(hundredths / 100),
                  static_cast<unsigned long long>(hundredths % 100));
    const double near_double = std::strtod(text, nullptr);
    add(std::nextafter(near_double, 0.0));
    add(near_double);
    add(std::nextafter(near_double, 1e300));
    const Extended near_extended = std::strtold(text, nullptr);
    add(std::nextafter(near_extended, 0.0L));
    add(near_extended);
    add(std::nextafter(near_extended, 1e300L));
  }
  // Near powers of ten, near 16 times a power of ten, where the digit count
  // changes, and the borders of the forms.
  auto add_neighbours = [&](const char* lead, int exponent) {
    char text[16];
    std::snprintf(text, sizeof text, "%se%d", lead, exponent);
    Extended below = std::strtold(text, nullptr);
    Extended above = below;
    add(below);
    for (int step = 0; step < 20; ++step) {
      add(below = std::nextafter(below, 0.0L));
      add(above = std::nextafter(above, kInfinity));
    }
    if (exponent > 300) return;
    double below_double = std::strtod(text, nullptr);
    double above_double = below_double;
    add(below_double);
    for (int step = 0; step < 20; ++step) {
      add(below_double = std::nextafter(below_double, 0.0));
      add(above_double = std::nextafter(above_double, 1e300));
    }
  };
  for (int exponent = -3; exponent <= 40; ++exponent) {
    add_neighbours("1", exponent);
    add_neighbours("1.6", exponent);
  }
  for (const int exponent : {56, 308, 4931}) add_neighbours("1.6", exponent);
  for (int step = -2000; step <= 2000; ++step) add(1e15L + step * 0x1p-6L);
  for (int step = -2000; step <= 2000; ++step) add(10.0L + step * 0x1p-58L);
  Extended below_border = 0x1p120L;
  Extended above_border = 0x1p120L;
  for (int step = 0; step < 200; ++step) {
    add(below_border = std::nextafter(below_border, 0.0L));
    add(above_border = std::nextafter(above_border, kInfinity));
  }
  // Ties of the first rounding: 18 decimals below 10, integers of 19 and 20
  // digits ending in 5.
  for (int i = 0; i < 5000; ++i) {
    add(std::ldexp(static_cast<Extended>(draw.Bits() % (10ULL << 18) | 1), -18));
    const std::uint64_t twenty_digits = draw.Bits() / 10 * 10 + 5;
    const std::uint64_t nineteen_digits = (draw.Bits() >> 1) / 10 * 10 + 5;
    add(static_cast<Extended>(twenty_digits));
    add(static_cast<Extended>(nineteen_digits));
  }
  // The far ends of the range.
  for (int i = 0; i < 300; ++i) {
    const auto significand = static_cast<Extended>(draw.Bits() | 1ULL << 63);
    add(std::ldexp(1.0 + static_cast<double>(draw.Bits() >> 12) * 0x1p-52, draw.Between(120, 1023)));
    if (i % 8 == 0) {
      add(std::ldexp(significand, draw.Between(-16510, -64)));
      add(std::ldexp(significand, draw.Between(60, 16320)));
    }
  }
  return values;
}

TEST(RealFormatTest, AgreesWithTheDecimalReference) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  int mismatches = 0;
  std::string examples;
  for (const Extended value : OracleValues()) {
    const std::string expected = Reference(value);
    const std::string actual = Format(value);
    if (actual != expected && ++mismatches <= 10) {
      char shown[96];
      std::snprintf(shown, sizeof shown, "%La (%.25Lg)", value, value);
      examples.append(shown).append(": expected \"").append(expected).append("\", got \"").append(actual) +=
          "\"\n";
    }
  }
  EXPECT_EQ(mismatches, 0) << examples;
}

}  // namespace
}  // namespace numbers
