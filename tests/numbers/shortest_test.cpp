// The shortest decimal of a double: its short way for values of at most two
// decimals writes what std::to_chars writes, byte for byte.
#include "numbers/shortest.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace numbers {
namespace {

std::string Shortest(double value) {
  char out[kShortestRoom];
  return {out, WriteShortest(out, value)};
}

std::string Reference(double value) {
  char out[64];
  const std::to_chars_result written = std::to_chars(out, out + sizeof out, value);
  return {out, static_cast<std::size_t>(written.ptr - out)};
}

TEST(ShortestTest, ValuesAsTheyReadBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1.9999, "1.9999"},
      {1e-150, "1e-150"},
      {29.999999999999996, "29.999999999999996"},
      {-0.0, "-0"},
      {0, "0"},
      {0.05, "0.05"},
      {0.5, "0.5"},
      {-12.25, "-12.25"},
      {10, "10"},
      {99999, "99999"},
      {100000, "1e+05"},  // shorter than its six digits
      {120000, "120000"},
      {100000.5, "100000.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {9999999999999.99, "9999999999999.99"},
      {1e13, "1e+13"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Shortest(value), text);
  }
}

// Every k / 100 from -2,000,000 to 2,000,000 with its neighbours on either
// side, and random ones up to 10^15 hundredths: the short way's text is
// std::to_chars's own.
TEST(ShortestTest, HundredthsAreWrittenAsToCharsWritesThem) {
  const auto check = [](double value) {
    const std::string shortest = Shortest(value), reference = Reference(value);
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
