// The text of a real in the report. The first rounding works on the exact
// binary value with integer arithmetic, so its digits are exact; the x87 unit
// is only asked to compare.
#include "numbers/real_format.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace numbers {

using x87::Extended;
namespace {

using Wide = unsigned __int128;

constexpr std::size_t kFieldWidth = 6;
constexpr int kDecimalsBelowTen = 17;
constexpr int kSignificantDigits = 18;
constexpr int kExtendedExponentBias = 16383;
constexpr int kSignificandBits = 64;

// 10^0 to 10^38, all that fit in 128 bits.
constexpr auto kPowersOfTen = [] {
  std::array<Wide, 39> powers{};
  Wide power = 1;
  for (Wide& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

constexpr Wide PowerOfTen(int exponent) { return kPowersOfTen[static_cast<std::size_t>(exponent)]; }

// The value as significand * 2^exponent, read from its 80 bits.
struct Binary {
  std::uint64_t significand = 0;
  int exponent = 0;
  bool negative = false;
  bool special = false;  // infinity or NaN
};

Binary Decompose(Extended value) {
  unsigned char bytes[sizeof(Extended)];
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

// floor(log2 of the value) for a nonzero significand.
int BinaryMagnitude(const Binary& binary) {
  return (kSignificandBits - 1 - __builtin_clzll(binary.significand)) + binary.exponent;
}

// floor(e * log10 2) for 0 <= e < 2^16, with log10 2 to 64 bits.
int DecimalMagnitudeOfPowerOfTwo(int e) {
  return static_cast<int>((static_cast<Wide>(e) * 0x4D104D427DE7FBCCULL) >> 64);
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

// The value times 10^scale rounded to an integer, ties to even, for a value
// below 2^120 and a scale that leaves fewer than 20 digits.
Wide ScaledInteger(const Binary& binary, int scale) {
  Wide numerator = binary.significand;
  Wide denominator = 1;
  if (scale >= 0) {
    numerator *= PowerOfTen(scale);
  } else {
    denominator = PowerOfTen(-scale);
  }
  if (binary.exponent >= 0) {
    numerator <<= binary.exponent;
  } else if (-binary.exponent < 128) {
    denominator <<= -binary.exponent;
  } else {
    return 0;  // below 2^-64, times at most 10^17: nearer to 0 than to 1
  }
  return RoundedQuotient(numerator, denominator);
}

// The same for a value of 2^120 or more and a negative scale, on a number of
// 32-bit limbs large enough for the whole extended range.
Wide ScaledIntegerOfHugeValue(const Binary& binary, int scale) {
  constexpr int kLimbs = (kExtendedExponentBias + kSignificandBits) / 32 + 2;
  std::uint32_t limbs[kLimbs] = {};
  const int limb_shift = binary.exponent / 32;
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
  // dropped, and the last division's remainder decides the rounding.
  int digits = -scale;
  bool dropped = false;
  while (digits > 9) {
    dropped = divide(1000000000) != 0 || dropped;
    digits -= 9;
  }
  const auto last_divisor = static_cast<std::uint32_t>(PowerOfTen(digits));
  const std::uint64_t twice_remainder = 2ULL * divide(last_divisor);
  Wide quotient = 0;
  for (int i = used - 1; i >= 0; --i) quotient = quotient << 32 | limbs[i];
  if (twice_remainder > last_divisor ||
      (twice_remainder == last_divisor && (dropped || (quotient & 1) != 0))) {
    ++quotient;
  }
  return quotient;
}

class TextBuilder {
 public:
  void Append(char c) { text_.bytes[text_.size++] = c; }
  void Append(std::string_view part) {
    for (const char c : part) Append(c);
  }
  void AppendDigits(Wide number, int min_digits) {
    char digits[40];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + static_cast<int>(number % 10));
      number /= 10;
    } while (number != 0 || count < min_digits);
    while (count > 0) Append(digits[--count]);
  }
  // Right-aligns the text in the field; a longer text stays whole.
  RealText Aligned() {
    if (text_.size < kFieldWidth) {
      const std::size_t pad = kFieldWidth - text_.size;
      std::memmove(text_.bytes + pad, text_.bytes, text_.size);
      std::memset(text_.bytes, ' ', pad);
      text_.size = kFieldWidth;
    }
    return text_;
  }

 private:
  RealText text_;
};

int DigitCount(Wide number) {
  int count = 1;
  while (number >= 10) number /= 10, ++count;
  return count;
}

// " d.dE+dddd": two significant digits, half away from zero.
RealText ExponentForm(const Binary& binary) {
  const int decimal_magnitude = DecimalMagnitudeOfPowerOfTwo(BinaryMagnitude(binary));
  const int scale = kSignificantDigits - 1 - decimal_magnitude;
  const Wide digits = ScaledIntegerOfHugeValue(binary, scale);
  const int count = DigitCount(digits);
  Wide leading = digits / PowerOfTen(count - 3);
  int exponent = count - 1 - scale;
  leading = leading / 10 + (leading % 10 >= 5 ? 1 : 0);
  if (leading == 100) leading = 10, ++exponent;

  TextBuilder text;
  text.Append(binary.negative ? '-' : ' ');
  text.AppendDigits(leading / 10, 1);
  text.Append('.');
  text.AppendDigits(leading % 10, 1);
  text.Append('E');
  text.Append(exponent < 0 ? '-' : '+');
  text.AppendDigits(static_cast<Wide>(exponent < 0 ? -exponent : exponent), 4);
  return text.Aligned();
}

RealText FixedForm(const Binary& binary, Extended magnitude) {
  int scale = kDecimalsBelowTen;
  if (magnitude >= 10) {
    scale = kSignificantDigits - 1 - DecimalMagnitudeOfPowerOfTwo(BinaryMagnitude(binary));
  }
  const Wide digits = ScaledInteger(binary, scale);

  Wide whole = 0;
  Wide hundredths = 0;
  if (magnitude >= 1e15L) {
    // No second rounding: the digits stand, places past them are zeros.
    if (scale >= 2) {
      whole = digits / PowerOfTen(scale);
      hundredths = digits / PowerOfTen(scale - 2) % 100;
    } else {
      whole = digits / PowerOfTen(scale > 0 ? scale : 0) * PowerOfTen(scale < 0 ? -scale : 0);
      hundredths = scale == 1 ? digits % 10 * 10 : 0;
    }
  } else {
    const Wide dropped = PowerOfTen(scale - 2);
    Wide rounded = digits / dropped;
    if (digits % dropped >= dropped / 2) ++rounded;
    whole = rounded / 100;
    hundredths = rounded % 100;
  }

  TextBuilder text;
  if (binary.negative) text.Append('-');
  text.AppendDigits(whole, 1);
  text.Append('.');
  text.AppendDigits(hundredths, 2);
  return text.Aligned();
}

}  // namespace

RealText FormatReal(Extended value) {
  const Binary binary = Decompose(value);
  if (binary.special) {
    TextBuilder text;
    if ((binary.significand << 1) != 0) {
      text.Append("Nan");
    } else {
      text.Append(binary.negative ? "-Inf" : "+Inf");
    }
    return text.Aligned();
  }
  const Extended magnitude = binary.negative ? -value : value;  // no fault: a sign change
  constexpr Extended kExponentFormFrom = 0x1p120L;
  if (magnitude >= kExponentFormFrom) return ExponentForm(binary);
  return FixedForm(binary, magnitude);
}

}  // namespace numbers
