#include "numbers/decimal_digits.h"

#include <cstring>

namespace numbers::detail {
namespace {

constexpr int kExtendedExponentBias = 16383;
constexpr int kSignificandBits = 64;
constexpr int kLargestBinaryMagnitude = kExtendedExponentBias;

// floor(log2 of the value) for a nonzero significand.
int BinaryMagnitude(const Binary& binary) {
  TRIANGLE_CHECK(binary.significand != 0);
  return (kSignificandBits - 1 - __builtin_clzll(binary.significand)) + binary.exponent;
}

// floor(e * log10 2) for 0 <= e <= 16383, from log10 2 rounded down to 64
// bits: e * log10 2 * 2^64 lies between e * kLog10Of2 and e * kLog10Of2 + e,
// so the floor is exact wherever adding e to the fraction bits does not carry,
// which holds for every e of the range (checked below; the nearest carry,
// at e = 13301, is still 2^48 away).
constexpr std::uint64_t kLog10Of2 = 0x4D104D427DE7FBCCULL;
constexpr int DecimalMagnitudeOfPowerOfTwo(int e) {
  TRIANGLE_CHECK(e >= 0 && e <= kLargestBinaryMagnitude);
  return static_cast<int>((static_cast<Wide>(e) * kLog10Of2) >> 64);
}
constexpr bool DecimalMagnitudeIsExact(int e) {
  const auto fraction = static_cast<std::uint64_t>(static_cast<Wide>(e) * kLog10Of2);
  return fraction <= UINT64_MAX - static_cast<std::uint64_t>(e);
}
static_assert(
    [] {
      for (int e = 0; e <= kLargestBinaryMagnitude; ++e) {
        if (!DecimalMagnitudeIsExact(e)) return false;
      }
      return true;
    }(),
    "floor(e * log10 2) must be exact for every binary magnitude an extended value has");

// numerator / 2^shift rounded to nearest, ties to even, for a numerator below
// 2^127.
Wide RoundedShift(Wide numerator, int shift) {
  TRIANGLE_CHECK(numerator >> 127 == 0 && shift >= 0);
  if (shift == 0) return numerator;
  if (shift >= 128) return 0;
  const Wide quotient = numerator >> shift;
  const bool half_bit = ((numerator >> (shift - 1)) & 1) != 0;
  const bool bits_below_half = (numerator & ((Wide{1} << (shift - 1)) - 1)) != 0;
  return quotient + (half_bit && (bits_below_half || (quotient & 1) != 0) ? 1 : 0);
}

// numerator / denominator rounded to nearest, ties to even.
Wide RoundedQuotient(Wide numerator, Wide denominator) {
  Wide quotient = numerator / denominator;
  const Wide twice_remainder = 2 * (numerator % denominator);
  if (twice_remainder > denominator || (twice_remainder == denominator && (quotient & 1) != 0)) {
    ++quotient;
  }
  return quotient;
}

// How the part a division drops compares with half the divisor.
enum class Dropped { kNothing, kBelowHalf, kHalf, kAboveHalf };

struct Truncated {
  Wide quotient = 0;
  Dropped dropped = Dropped::kNothing;
};

// floor(value / 10^digits) for a value of 2^120 or more, on a number of 32-bit
// limbs large enough for the whole extended range.
Truncated TruncatedQuotientOfHugeValue(const Binary& binary, int digits) {
  constexpr int kLimbs = (kExtendedExponentBias + kSignificandBits) / 32 + 2;
  TRIANGLE_CHECK(BinaryMagnitude(binary) >= 120 && digits > 0);
  std::uint32_t limbs[kLimbs] = {};
  const int limb_shift = binary.exponent / 32;
  TRIANGLE_CHECK(limb_shift + 3 <= kLimbs);
  const int bit_shift = binary.exponent % 32;
  const Wide shifted = static_cast<Wide>(binary.significand) << bit_shift;
  for (int i = 0; i < 3; ++i) limbs[limb_shift + i] = static_cast<std::uint32_t>(shifted >> (32 * i));
  int used = limb_shift + 3;

  auto divide = [&](std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = used - 1; i >= 0; --i) {
      const std::uint64_t current = remainder << 32 | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    while (used > 0 && limbs[used - 1] == 0) --used;
    return static_cast<std::uint32_t>(remainder);
  };

  // Nine digits at a time; their remainders only tell whether anything was
  // dropped, and the last division's remainder places it against the half.
  bool dropped = false;
  while (digits > 9) {
    dropped = divide(1000000000) != 0 || dropped;
    digits -= 9;
  }
  const auto last_divisor = static_cast<std::uint32_t>(SmallPowerOfTen(digits));
  const std::uint64_t twice_remainder = 2ULL * divide(last_divisor);
  Truncated truncated;
  for (int i = used - 1; i >= 0; --i) truncated.quotient = truncated.quotient << 32 | limbs[i];
  if (twice_remainder > last_divisor || (twice_remainder == last_divisor && dropped)) {
    truncated.dropped = Dropped::kAboveHalf;
  } else if (twice_remainder == last_divisor) {
    truncated.dropped = Dropped::kHalf;
  } else if (twice_remainder != 0 || dropped) {
    truncated.dropped = Dropped::kBelowHalf;
  }
  return truncated;
}

// The truncated quotient with `more` further digits dropped, rounded to
// nearest, ties to even.
Wide Rounded(const Truncated& truncated, int more) {
  Dropped dropped = truncated.dropped;
  Wide quotient = truncated.quotient;
  if (more > 0) {
    const Wide divisor = PowerOfTen(more);
    const Wide remainder = quotient % divisor;
    quotient /= divisor;
    const Wide half = divisor / 2;
    if (remainder != half) {
      dropped = remainder < half ? Dropped::kBelowHalf : Dropped::kAboveHalf;
    } else if (dropped != Dropped::kNothing) {
      dropped = Dropped::kAboveHalf;
    } else {
      dropped = Dropped::kHalf;
    }
  }
  if (dropped == Dropped::kAboveHalf || (dropped == Dropped::kHalf && (quotient & 1) != 0)) ++quotient;
  return quotient;
}

// A scaled integer, which is at most 10^19 and so fits the 64 bits it is
// returned in.
std::uint64_t Narrowed(Wide scaled) {
  TRIANGLE_CHECK(scaled <= PowerOfTen(kLargestSmallPower));
  return static_cast<std::uint64_t>(scaled);
}

}  // namespace

Binary Decompose(x87::Extended value) {
  unsigned char bytes[sizeof(x87::Extended)];
  std::memcpy(bytes, &value, sizeof bytes);
  Binary binary;
  std::memcpy(&binary.significand, bytes, sizeof binary.significand);
  const int sign_and_exponent = bytes[8] | bytes[9] << 8;
  const int biased = sign_and_exponent & 0x7FFF;
  binary.negative = (sign_and_exponent & 0x8000) != 0;
  binary.special = biased == 0x7FFF;
  binary.exponent = (biased == 0 ? 1 : biased) - kExtendedExponentBias - (kSignificandBits - 1);
  return binary;
}

// At most 19 digits are at most 10^19 once rounded, below 2^64. With scale
// >= 0 the denominator is a power of two: significand * 10^scale < 2^64 *
// 10^17 < 2^121 is shifted right.
std::uint64_t ScaledInteger(const Binary& binary, int scale) {
  TRIANGLE_CHECK(binary.significand == 0 || BinaryMagnitude(binary) < 120);
  if (scale >= 0) {
    TRIANGLE_CHECK(scale <= 17);
    const Wide numerator = static_cast<Wide>(binary.significand) * SmallPowerOfTen(scale);
    if (binary.exponent >= 0) {
      TRIANGLE_CHECK(numerator <= PowerOfTen(kLargestSmallPower) >> binary.exponent);
      return static_cast<std::uint64_t>(numerator << binary.exponent);
    }
    return Narrowed(RoundedShift(numerator, -binary.exponent));
  }
  Wide numerator = binary.significand;
  Wide denominator = PowerOfTen(-scale);
  if (binary.exponent >= 0) {
    numerator <<= binary.exponent;
  } else {
    TRIANGLE_CHECK(binary.exponent > -64);  // a value of 10^18 or more
    denominator <<= -binary.exponent;
  }
  return Narrowed(RoundedQuotient(numerator, denominator));
}

// The scale that leaves 18 significant digits of a value from 10 to 2^120, or
// 19 when its leading digits are 10 to 15. Both are decided on the integer
// part, as the bounds 10^m and 16 * 10^(m-1) are integers.
int SignificantScale(const Binary& binary) {
  TRIANGLE_CHECK(binary.exponent > -64 && BinaryMagnitude(binary) < 120);  // 10 or more, below 2^120
  const Wide whole = binary.exponent >= 0 ? static_cast<Wide>(binary.significand) << binary.exponent
                                          : binary.significand >> -binary.exponent;
  TRIANGLE_CHECK(whole >= 10);
  // 10^estimate <= 2^b <= value < 2^(b+1) < 2 * 10^(estimate+1)
  int magnitude = DecimalMagnitudeOfPowerOfTwo(BinaryMagnitude(binary));
  if (whole >= PowerOfTen(magnitude + 1)) ++magnitude;
  const int count = whole < 16 * PowerOfTen(magnitude - 1) ? 19 : 18;
  return count - 1 - magnitude;
}

int DigitCount(std::uint64_t number) {
  int count = 1;
  while (count < 20 && number >= SmallPowerOfTen(count)) ++count;
  return count;
}

// For a value of 2^120 or more: 10^estimate <= value < 2 * 10^(estimate+1),
// so the value over 10^(estimate-18) has 19 or 20 digits and fits in 128
// bits.
ExponentDigits TwoSignificantDigits(const Binary& binary) {
  TRIANGLE_CHECK(BinaryMagnitude(binary) >= 120);
  const int estimate = DecimalMagnitudeOfPowerOfTwo(BinaryMagnitude(binary));
  const Truncated truncated = TruncatedQuotientOfHugeValue(binary, estimate - 18);
  const int extra = truncated.quotient >= PowerOfTen(19) ? 1 : 0;
  const int magnitude = estimate + extra;
  // floor(value / 10^(magnitude-1)): the leading two digits of the exact value.
  const Wide leading_two = truncated.quotient / PowerOfTen(17 + extra);
  const int count = leading_two < 16 ? 19 : 18;
  const auto digits = static_cast<std::uint64_t>(Rounded(truncated, 19 + extra - count));

  // 18 digits of 99...9.5 carry to a 19th.
  const int digit_count = DigitCount(digits);
  ExponentDigits two{digits / SmallPowerOfTen(digit_count - 3), magnitude + digit_count - count};
  two.leading = two.leading / 10 + (two.leading % 10 >= 5 ? 1 : 0);
  if (two.leading == 100) two.leading = 10, ++two.exponent;
  return two;
}

}  // namespace numbers::detail
