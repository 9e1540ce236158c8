// Whole numbers as decimal text: a table at each change of digit count and at
// the ends of the ranges, and random values of every length against printf.
#include "numbers/integer_text.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace numbers {
namespace {

// The text, after checking that no byte past it was written.
template <typename Value, typename Write>
std::string Written(Value value, std::size_t room, Write write) {
  char text[32];
  // No decimal text contains '#', so a byte the writer touches beyond its returned size shows up
  // as a changed filler. The buffer is larger than the longest text, 20 characters, which leaves
  // filler to check behind every value.
  std::memset(text, '#', sizeof text);
  const std::size_t size = write(text, value);
  EXPECT_LE(size, room);
  for (std::size_t i = size; i < sizeof text; ++i) EXPECT_EQ(text[i], '#') << "byte " << i << " of " << value;
  return {text, size};
}

std::string Unsigned(std::uint64_t value) { return Written(value, kUnsignedTextRoom, WriteUnsigned); }
std::string Signed(std::int64_t value) { return Written(value, kSignedTextRoom, WriteSigned); }

TEST(IntegerTextTest, WritesUnsignedNumbers) {
  // The last two rows are the smallest and the largest 20-digit values, 20 being the most digits
  // 64 bits can need.
  constexpr struct {
    std::uint64_t value;
    std::string_view text;
  } kCases[] = {
      {0, "0"},
      {7, "7"},
      {9, "9"},
      {10, "10"},
      {42, "42"},
      {99, "99"},
      {100, "100"},
      {101, "101"},
      {999, "999"},
      {1000, "1000"},
      {9999, "9999"},
      {10000, "10000"},
      {1000000007, "1000000007"},
      {9999999999999999999U, "9999999999999999999"},
      {10000000000000000000U, "10000000000000000000"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Unsigned(c.value), c.text);
}

TEST(IntegerTextTest, WritesSignedNumbers) {
  // The minimum has no positive counterpart in 64 bits, so a plain negation would overflow; the
  // row before it is the lowest value that can be negated.
  constexpr struct {
    std::int64_t value;
    std::string_view text;
  } kCases[] = {
      {0, "0"},
      {9, "9"},
      {10, "10"},
      {99, "99"},
      {100, "100"},
      {-1, "-1"},
      {-9, "-9"},
      {-10, "-10"},
      {-99, "-99"},
      {-100, "-100"},
      {-2147483648LL, "-2147483648"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min() + 1, "-9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Signed(c.value), c.text);
}

// Values of every digit count, as printf writes them.
TEST(IntegerTextTest, WritesWhatPrintfWrites) {
  std::mt19937_64 random(20261219);
  for (int i = 0; i < 20000; ++i) {
    // Unshifted 64-bit values nearly all have 19 or 20 digits. A shift by 0 to 63 bits spreads
    // them over the shorter lengths too.
    const std::uint64_t value = random() >> (random() % 64);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%" PRIu64, value);
    EXPECT_EQ(Unsigned(value), expected);
    // Shifting by at least 1 clears the top bit, so the magnitude fits the signed type and its
    // negation cannot overflow. The minimum therefore never occurs here; only the table covers it.
    const auto magnitude = static_cast<std::int64_t>(random() >> (1 + random() % 63));
    const std::int64_t signed_value = (i & 1) != 0 ? -magnitude : magnitude;
    std::snprintf(expected, sizeof expected, "%" PRId64, signed_value);
    EXPECT_EQ(Signed(signed_value), expected);
  }
}

// The digits put before an end, as the report's fields take them.
TEST(IntegerTextTest, PutsDigitsBeforeTheirEnd) {
  char text[24];
  std::memset(text, '#', sizeof text);
  // Twenty bytes lie before the end, exactly enough for the largest value.
  char* const end = text + 20;
  const char* first = PutDigitsBefore(end, 1234567);
  // Seven digits ending at offset 20 start at offset 13, so the next check looks at offset 12.
  EXPECT_EQ(std::string_view(first, static_cast<std::size_t>(end - first)), "1234567");
  EXPECT_EQ(first[-1], '#');
  EXPECT_EQ(*end, '#');
  // The buffer is not refilled: all 20 digits overwrite what the first call left.
  first = PutDigitsBefore(end, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(first, text);
  EXPECT_EQ(std::string_view(text, 20), "18446744073709551615");
}

}  // namespace
}  // namespace numbers
