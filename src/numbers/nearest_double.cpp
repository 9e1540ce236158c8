// The decimal is taken as a quotient of two whole numbers, scaled by a power
// of two so that the quotient's whole part has 56 or 57 bits: that whole part
// and whether anything remains decide the rounding exactly.
#include "numbers/nearest_double.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "check/check.h"
#include "numbers/decimal_digits.h"

namespace numbers::detail {
namespace {

// The exponents a caller may give: within ±100000, the header says.
constexpr long kLargestExponent = 100000;

// Where the leading digit's power of ten alone decides. From 10^309 on a
// value lies beyond 2^1024 (about 1.8e308), so beyond halfway from the
// largest double to 2^1024; below 10^-324 it lies below 2^-1075 (about
// 2.47e-324), half the smallest subnormal. Between these the quotient decides.
constexpr long kFirstOverflowingPower = 309;
constexpr long kLastVanishingPower = -325;

// Bits of the dividend beyond those of the divisor: the quotient's whole
// part then lies in [2^55, 2^57), found one bit at a time in 57 steps.
constexpr long kBitsBeyondDivisor = 56;
constexpr long kQuotientBits = 57;

// The double's layout.
constexpr long kSignificandBits = 53;
constexpr long kFractionBits = 52;
constexpr long kLowestUnitPower = -1074;  // the smallest subnormal is 2^-1074
constexpr std::uint64_t kInfinityBits = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());

// The bits of 10^k: floor(k log2(10)) + 1 at most, with log2(10) < 3.3219281.
// (In 64 bits: a long may have 32.)
constexpr long PowerOfTenBits(long k) { return static_cast<long>(std::int64_t{k} * 33219281 / 10000000 + 1); }

// The largest numbers met. The leading digit's power lies in [-324, 308], so
// the last digit's power e in [-324 - 63, 308]. For e >= 0 the dividend,
// digits × 10^e, lies below 10^309 before scaling; scaled up it has at most
// 57 bits, or else the divisor (with the shift the division gives it) takes
// no more bits than the dividend. For e < 0 the divisor is 10^-e; scaled, the
// dividend and the shifted divisor have at most 56 bits more than 10^387,
// or else at most the bits of 10^64, the largest digits.
constexpr long kLowestLastPower = kLastVanishingPower + 1 - static_cast<long>(kMostDecimalDigits - 1);
constexpr long kMostBits =
    std::max({PowerOfTenBits(kFirstOverflowingPower), kBitsBeyondDivisor + PowerOfTenBits(-kLowestLastPower),
              PowerOfTenBits(static_cast<long>(kMostDecimalDigits))});
constexpr auto kLimbs = static_cast<std::size_t>((kMostBits + 31) / 32);
static_assert(kLimbs == 42, "1342 bits at most: 10^387 scaled by 2^56");

constexpr std::size_t kDigitsPerLimb = 9;

// 10^0 to 10^9, the powers a 32-bit limb multiplies by.
constexpr std::uint32_t LimbPowerOfTen(std::size_t exponent) {
  TRIANGLE_CHECK(exponent <= kDigitsPerLimb);
  return static_cast<std::uint32_t>(SmallPowerOfTen(static_cast<int>(exponent)));
}

// A whole number of up to kLimbs 32-bit limbs, the lowest first, on the stack.
class WholeNumber {
 public:
  // The limbs from size_ on are left as they are: none is read before it is
  // written.
  explicit WholeNumber(std::uint32_t value) {  // NOLINT(cppcoreguidelines-pro-type-member-init)
    limbs_[0] = value;
    size_ = value != 0 ? 1 : 0;
  }

  static WholeNumber FromDigits(std::string_view digits) {
    WholeNumber number(0);
    while (!digits.empty()) {
      const std::size_t count = std::min(digits.size(), kDigitsPerLimb);
      std::uint32_t chunk = 0;
      for (const char digit : std::string_view(digits.data(), count)) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
      }
      number.MultiplyAdd(LimbPowerOfTen(count), chunk);
      digits.remove_prefix(count);
    }
    return number;
  }

  // this × factor + addend.
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  void MultiplyByPowerOfTen(long power) {
    for (; power >= static_cast<long>(kDigitsPerLimb); power -= static_cast<long>(kDigitsPerLimb)) {
      MultiplyAdd(LimbPowerOfTen(kDigitsPerLimb), 0);
    }
    MultiplyAdd(LimbPowerOfTen(static_cast<std::size_t>(power)), 0);
  }

  // Each new limb is made of the two old ones it straddles, from the top
  // down, so that no limb is read after it is overwritten. A top limb past
  // the last one could only be zero, as no number met needs more.
  void ShiftLeft(long bits) {
    TRIANGLE_CHECK(bits >= 0 && BitLength() + bits <= static_cast<long>(32 * kLimbs));
    if (size_ == 0) return;
    const auto whole_limbs = static_cast<std::size_t>(bits / 32);
    const auto rest = static_cast<unsigned>(bits % 32);
    const std::size_t size = std::min(size_ + whole_limbs + (rest != 0 ? 1 : 0), kLimbs);
    const auto old = [&](std::size_t i, std::size_t below) -> std::uint64_t {
      return i >= whole_limbs + below && i - whole_limbs - below < size_ ? limbs_[i - whole_limbs - below]
                                                                         : 0;
    };
    for (std::size_t i = size; i-- > 0;) {
      limbs_[i] = static_cast<std::uint32_t>(((old(i, 0) << 32 | old(i, 1)) << rest) >> 32);
    }
    size_ = size;
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  void HalveDown() {
    for (std::size_t i = 0; i + 1 < size_; ++i) limbs_[i] = (limbs_[i] >> 1) | (limbs_[i + 1] << 31);
    if (size_ == 0) return;
    limbs_[size_ - 1] >>= 1;
    if (limbs_[size_ - 1] == 0) --size_;
  }

  // this - other, other being no larger.
  void Subtract(const WholeNumber& other) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t taken = std::uint64_t{i < other.size_ ? other.limbs_[i] : 0U} + borrow;
      borrow = std::uint64_t{limbs_[i]} < taken ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(std::uint64_t{limbs_[i]} - taken);
    }
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  [[nodiscard]] bool IsLessThan(const WholeNumber& other) const {
    if (size_ != other.size_) return size_ < other.size_;
    for (std::size_t i = size_; i > 0; --i) {
      if (limbs_[i - 1] != other.limbs_[i - 1]) return limbs_[i - 1] < other.limbs_[i - 1];
    }
    return false;
  }

  [[nodiscard]] long BitLength() const {
    if (size_ == 0) return 0;
    return static_cast<long>(32 * (size_ - 1)) + static_cast<long>(std::bit_width(limbs_[size_ - 1]));
  }

  [[nodiscard]] bool IsZero() const { return size_ == 0; }

 private:
  std::array<std::uint32_t, kLimbs> limbs_;
  std::size_t size_ = 0;  // limbs in use, the highest of them nonzero
};

// The whole part of dividend / divisor, which must lie below 2^kQuotientBits;
// the dividend is left holding the remainder.
std::uint64_t Divide(WholeNumber& dividend, WholeNumber divisor) {
  divisor.ShiftLeft(kQuotientBits - 1);
  std::uint64_t quotient = 0;
  for (long bit = kQuotientBits - 1; bit >= 0; --bit) {
    if (!dividend.IsLessThan(divisor)) {
      dividend.Subtract(divisor);
      quotient |= std::uint64_t{1} << bit;
    }
    divisor.HalveDown();
  }
  return quotient;
}

// The double nearest to (quotient + f) × 2^-scale, where 0 <= f < 1, f > 0
// exactly when `inexact`, and the quotient lies in [2^55, 2^57).
double Rounded(std::uint64_t quotient, bool inexact, long scale) {
  TRIANGLE_CHECK(quotient >> (kQuotientBits - 2) != 0 && quotient >> kQuotientBits == 0);
  // Keep 53 bits, or for a subnormal those worth 2^-1074 and more. As the
  // value is at least 10^-324, above 2^-1077, at most 59 bits go.
  const auto width = static_cast<long>(std::bit_width(quotient));
  const long dropped = std::max(width - kSignificandBits, scale + kLowestUnitPower);
  TRIANGLE_CHECK(dropped <= 59);
  const std::uint64_t kept = quotient >> dropped;
  const std::uint64_t rest = quotient & ((std::uint64_t{1} << dropped) - 1);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  const bool up = rest > half || (rest == half && (inexact || (kept & 1) != 0));
  const std::uint64_t significand = kept + (up ? 1 : 0);

  // The value is significand × 2^unit. The exponent field of a double of 53
  // bits is unit + 1075; adding the significand with its leading bit adds the
  // one missing. A subnormal significand (unit -1074) leaves the field 0; a
  // rounding up to the next power of two carries into the field by itself.
  const long unit = dropped - scale;
  const std::uint64_t bits =
      (static_cast<std::uint64_t>(unit - kLowestUnitPower) << kFractionBits) + significand;
  if (bits >= kInfinityBits) return std::numeric_limits<double>::infinity();
  return std::bit_cast<double>(bits);
}

}  // namespace

double NearestDouble(std::string_view digits, long exponent) {
  TRIANGLE_CHECK(!digits.empty() && digits.size() <= kMostDecimalDigits);
  TRIANGLE_CHECK(digits.front() != '0');
  TRIANGLE_CHECK(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
  TRIANGLE_CHECK(exponent >= -kLargestExponent && exponent <= kLargestExponent);
  // Trailing zeros would only make the numbers longer.
  while (digits.back() == '0') {
    digits.remove_suffix(1);
    ++exponent;
  }
  const long leading_power = exponent + static_cast<long>(digits.size()) - 1;
  if (leading_power >= kFirstOverflowingPower) return std::numeric_limits<double>::infinity();
  if (leading_power <= kLastVanishingPower) return 0.0;

  // The value is dividend / divisor × 2^-scale.
  WholeNumber dividend = WholeNumber::FromDigits(digits);
  WholeNumber divisor(1);
  if (exponent >= 0) {
    dividend.MultiplyByPowerOfTen(exponent);
  } else {
    divisor.MultiplyByPowerOfTen(-exponent);
  }
  const long scale = kBitsBeyondDivisor - (dividend.BitLength() - divisor.BitLength());
  if (scale >= 0) {
    dividend.ShiftLeft(scale);
  } else {
    divisor.ShiftLeft(-scale);
  }
  const std::uint64_t quotient = Divide(dividend, divisor);
  return Rounded(quotient, !dividend.IsZero(), scale);
}

}  // namespace numbers::detail
