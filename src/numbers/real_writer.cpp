// The text of a double in the report, the short way for values below 10^14.
//
// With u = 10^(scale - 2), the two roundings give floor(100 v + 1/2 + 1/(2u)):
// the first rounding (ties to even) reaches k u - u/2, from where the second
// goes up to k, exactly when 10^scale v >= k u - u/2 - 1/2, because k u - u/2
// is even for u >= 100. For a double, 100 v is a 60-bit whole number A over
// 2^s, so the hundredths are A >> s, plus one when the fraction A / 2^s
// leaves is at least (u - 1) / (2u), compared in 64-bit fixed point. Larger
// values, where u may be 10, and infinities and NaN take the exact writer's
// way.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "check/check.h"
#include "numbers/decimal_digits.h"
#include "numbers/integer_text.h"
#include "numbers/real_format.h"

namespace numbers {
namespace {

using detail::SmallPowerOfTen;
using detail::Wide;

constexpr std::uint64_t kShortWayBelow = 100000000000000;  // 10^14
constexpr int kDoubleFractionBits = 52;
constexpr int kDoubleExponentBias = 1023;
constexpr int kDoubleSpecial = 0x7FF;
constexpr int kLargestShortWayMagnitude = 46;  // 2^46 < 10^14 < 2^47
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// For u = 10^j, 2 <= j <= 17: the least 64-bit fraction F with
// F / 2^64 >= (u - 1) / (2u).
constexpr auto kRoundUpFrom = [] {
  std::array<std::uint64_t, kDecimalsBelowTen + 1> from{};
  for (int j = 2; j <= kDecimalsBelowTen; ++j) {
    const Wide u = SmallPowerOfTen(j);
    const Wide numerator = (u - 1) << 64;
    from[static_cast<std::size_t>(j)] = static_cast<std::uint64_t>((numerator + 2 * u - 1) / (2 * u));
  }
  return from;
}();

static_assert(
    [] {
      for (std::size_t j = 3; j < kRoundUpFrom.size(); ++j) {
        if (kRoundUpFrom[j] < kRoundUpFrom[j - 1]) return false;
      }
      return kRoundUpFrom.back() <= kHalf;
    }(),
    "the bounds must grow with u and stay at most one half");

// The sign, the whole part and two decimals, right-aligned in the field.
std::size_t PutFixed(char* out, bool negative, std::uint64_t hundredths) {
  const std::uint64_t whole = hundredths / 100;
  // Below 1000 (100 with a sign), the text fills the field at most.
  std::size_t field = kFieldWidth;
  if (hundredths >= (negative ? 10000U : 100000U)) {
    field = (negative ? 1 : 0) + static_cast<std::size_t>(detail::DigitCount(whole)) + 3;
  }
  std::memset(out, ' ', 8);  // the field's blanks, and two bytes of room
  // The remainder is taken from its quotient: the compilers would divide
  // once more for it.
  char* next = out + field - 2;
  PutDigitPair(next, hundredths - whole * 100);
  *--next = '.';
  next = PutDigitsBefore(next, whole);
  if (negative) *--next = '-';
  return field;
}

// The exact writer's text, copied; apart, so that its frame stays off the
// short way.
[[gnu::noinline]] std::size_t WriteRealExactly(char* out, double value) {
  const RealText text = FormatReal(value);
  std::memcpy(out, text.bytes, text.size);
  return text.size;
}

}  // namespace

std::size_t WriteReal(char* out, double value) {
  static_assert(kRealTextRoom >= 8);
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>(bits >> kDoubleFractionBits) & kDoubleSpecial;
  if (biased > kDoubleExponentBias + kLargestShortWayMagnitude) return WriteRealExactly(out, value);
  // Below 2^-11, zero and subnormals included, 100 v + 1/2 + 1/(2u) < 1.
  if (biased < kDoubleExponentBias - 11) return PutFixed(out, negative, 0);

  // value = significand / 2^shift, with 6 <= shift <= 63. Below 10^14 the
  // first rounding keeps at least 4 decimals: u >= 100.
  const std::uint64_t significand =
      (bits & ((std::uint64_t{1} << kDoubleFractionBits) - 1)) | std::uint64_t{1} << kDoubleFractionBits;
  const int shift = kDoubleExponentBias + kDoubleFractionBits - biased;
  TRIANGLE_CHECK(shift >= 6 && shift <= 63);
  const std::uint64_t whole = significand >> shift;
  if (whole >= kShortWayBelow) return WriteRealExactly(out, value);

  // 100 v = hundred / 2^shift, with hundred below 2^60; the fraction it
  // leaves, in 64-bit fixed point, takes the hundredths up from (u - 1)/(2u)
  // on. That bound lies from 99/200 to 1/2: only between them does u matter.
  const std::uint64_t hundred = significand * 100;
  const std::uint64_t dropped = hundred << (64 - shift);
  std::uint64_t hundredths = hundred >> shift;
  if (dropped >= kHalf) {
    ++hundredths;
  } else if (dropped >= kRoundUpFrom[2]) {
    // The first rounding's scale, as the exact writer takes it.
    const int scale =
        whole < 10 ? kDecimalsBelowTen : detail::SignificantScale(detail::Binary{significand, -shift});
    const auto places = static_cast<std::size_t>(scale - 2);
    TRIANGLE_CHECK(places >= 2 && places < kRoundUpFrom.size());
    if (dropped >= kRoundUpFrom[places]) ++hundredths;
  }
  return PutFixed(out, negative, hundredths);
}

}  // namespace numbers
