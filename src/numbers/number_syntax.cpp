#include "numbers/number_syntax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "check/check.h"
#include "numbers/nearest_double.h"

namespace numbers {
namespace {

constexpr long kExponentLimit = 5120;
static_assert(kRealTokenSize <= detail::kMostDecimalDigits, "every digit of a token reaches the conversion");

// Reals whose digits and power of ten are both doubles exactly: at most 19
// significant digits (a 64-bit whole number) worth at most 2^53, and powers
// up to 10^22 (5^22 = 2384185791015625 < 2^53, so 10^22 = 2^22 * 5^22 is
// exact). Their quotient or product is rounded once, to the nearest double,
// as long as double arithmetic is not carried out in the x87 registers.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round each operation once");
constexpr long kGatheredDigits = 19;
constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;
constexpr double kExactPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr long kLargestExactPower = std::size(kExactPowersOfTen) - 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::uint64_t DigitValue(char c) { return static_cast<std::uint64_t>(c - '0'); }

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::int32_t> ParseHexadecimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(std::string_view token) {
  const bool negative = !token.empty() && token.front() == '-';
  if (!token.empty() && (token.front() == '-' || token.front() == '+')) token.remove_prefix(1);
  if (token.empty()) return std::nullopt;
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (const char c : token) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// Most typed reals are short: one exact operation gives them.
double ExactQuotient(std::uint64_t significand, long decimal_exponent) {
  TRIANGLE_CHECK(significand <= kLargestExactWhole);
  TRIANGLE_CHECK(decimal_exponent >= -kLargestExactPower && decimal_exponent <= kLargestExactPower);
  const auto whole = static_cast<double>(significand);
  return decimal_exponent < 0 ? whole / kExactPowersOfTen[-decimal_exponent]
                              : whole * kExactPowersOfTen[decimal_exponent];
}

// A real whose digits, point and ending byte lie in the eight bytes from
// `next`, read as one word: its length from `next` and its value, a length of
// 0 when what is there is not a plain real; none when the word holds too
// little to tell.
std::optional<PlainNumber<double>> ParseShortPlainReal(const char* next) {
  static_assert(std::endian::native == std::endian::little, "the first byte is the word's lowest");
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  constexpr std::uint64_t kPointDigit = '.' ^ '0';
  std::uint64_t word = 0;
  std::memcpy(&word, next, sizeof word);
  const std::uint64_t digits = word ^ (kEachByte * '0');  // a digit's byte is now its value
  // Each byte that is no digit has its top bit set. A byte from 0x8A on
  // carries into the next, so only the marks up to the first such byte hold.
  std::uint64_t marks = ((digits + kEachByte * 0x76) | digits) & (kEachByte * 0x80);
  if (marks == 0) return std::nullopt;
  const int whole = std::countr_zero(marks) / 8;  // the digits before the first mark
  int last = whole;                               // where the number's bytes end
  std::uint64_t kept = digits;                    // its digits, first in the lowest byte
  if (((digits >> (8 * whole)) & 0xFF) == kPointDigit) {
    marks &= marks - 1;  // the point's mark, which carries nothing
    if (marks == 0) return std::nullopt;
    last = std::countr_zero(marks) / 8;
    const std::uint64_t before_point = (std::uint64_t{1} << (8 * whole)) - 1;  // whole is below 7
    kept = (digits & before_point) | ((digits >> 8) & ~before_point);
  }
  const int count = last - (last == whole ? 0 : 1);
  if (count == 0 || static_cast<unsigned char>(next[last]) > ' ') return PlainNumber<double>{};
  // The digits at the top, so that leading zeros fill the bottom, then added
  // up by pairs, fours and eights.
  std::uint64_t number = kept << (8 * (8 - count));  // 1 <= count <= 7
  number = number * 10 + (number >> 8);
  number = ((number & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
            ((number >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
           32;
  return PlainNumber<double>{static_cast<std::size_t>(last), ExactQuotient(number, -(count - whole))};
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view token) {
  const auto is_hex_mark = [](char c) { return c == 'x' || c == 'X'; };
  if (!token.empty() && (token[0] == '$' || is_hex_mark(token[0]))) {
    token.remove_prefix(1);
    return ParseHexadecimal(token);
  }
  if (token.size() >= 2 && token[0] == '0' && is_hex_mark(token[1])) {
    token.remove_prefix(2);
    return ParseHexadecimal(token);
  }
  return ParseDecimal(token);
}

// One pass over the bytes: the sign, at most nine digits, and the byte that
// ends them, which must lie within the bytes.
PlainNumber<std::int32_t> ParsePlainWholeNumber(std::string_view bytes) {
  constexpr std::size_t kPlainDigits = 9;  // below 2^31 whatever they are
  const char* next = bytes.data();
  const char* const end = next + bytes.size();
  const bool negative = next != end && *next == '-';
  if (negative) ++next;
  const char* const start = next;
  const char* const last = static_cast<std::size_t>(end - start) > kPlainDigits ? start + kPlainDigits : end;
  std::int32_t magnitude = 0;
  for (unsigned digit = 0; next != last && (digit = static_cast<unsigned char>(*next) - 48U) < 10; ++next) {
    magnitude = magnitude * 10 + static_cast<std::int32_t>(digit);
  }
  if (next == start || next == end || static_cast<unsigned char>(*next) > ' ') return {};
  return {static_cast<std::size_t>(next - bytes.data()), negative ? -magnitude : magnitude};
}

PlainNumber<double> ParsePlainReal(std::string_view bytes) {
  const char* next = bytes.data();
  const char* const end = next + bytes.size();
  const bool negative = next != end && *next == '-';
  if (negative) ++next;
  if (end - next >= 8) {
    if (const std::optional<PlainNumber<double>> plain = ParseShortPlainReal(next)) {
      if (plain->size == 0) return {};
      return {plain->size + (negative ? 1 : 0), negative ? -plain->value : plain->value};
    }
  }
  // Longer reals, and those near the end of the bytes, a byte at a time.
  const char* const start = next;
  std::uint64_t significand = 0;  // wraps past 19 digits, which are refused below
  const auto take_digits = [&] {
    for (unsigned digit = 0; next != end && (digit = static_cast<unsigned char>(*next) - 48U) < 10; ++next) {
      significand = significand * 10 + digit;
    }
  };
  take_digits();
  const char* const point = next;
  if (next != end && *next == '.') {
    ++next;
    take_digits();
  }
  const bool has_point = next != point;
  const std::ptrdiff_t digits = (next - start) - (has_point ? 1 : 0);
  if (digits == 0 || digits > kGatheredDigits || significand > kLargestExactWhole) return {};
  if (next == end || static_cast<unsigned char>(*next) > ' ') return {};
  const auto decimals = static_cast<long>(has_point ? next - point - 1 : 0);  // at most the 19 digits
  const double magnitude = ExactQuotient(significand, -decimals);
  return {static_cast<std::size_t>(next - bytes.data()), negative ? -magnitude : magnitude};
}

std::optional<long double> ParseReal(std::string_view token) {
  if (token.size() > kRealTokenSize) return std::nullopt;
  std::size_t at = 0;
  auto next_is = [&](auto predicate) { return at < token.size() && predicate(token[at]); };
  auto is_sign = [](char c) { return c == '+' || c == '-'; };

  const bool negative = next_is([](char c) { return c == '-'; });
  if (next_is(is_sign)) ++at;
  if (at == token.size()) return std::nullopt;  // a sign alone

  // The digits before and after the point; from the first nonzero one on,
  // they are the significant digits, kept together, the first 19 of them also
  // gathered as a whole number.
  long fraction_digits = 0;
  long significant_digits = 0;
  std::uint64_t significand = 0;
  std::array<char, kRealTokenSize> digits{};
  auto take_digits = [&](bool fraction) {
    for (; next_is(IsDigit); ++at) {
      if (significant_digits > 0 || token[at] != '0') {
        digits[static_cast<std::size_t>(significant_digits)] = token[at];
        if (++significant_digits <= kGatheredDigits) significand = significand * 10 + DigitValue(token[at]);
      }
      if (fraction) ++fraction_digits;
    }
  };
  take_digits(false);
  if (next_is([](char c) { return c == '.'; })) {
    ++at;
    take_digits(true);
  }

  // The written exponent saturates: only whether it passes the limits matters.
  long written_exponent = 0;
  if (next_is([](char c) { return c == 'E' || c == 'e'; })) {
    ++at;
    const bool negative_exponent = next_is([](char c) { return c == '-'; });
    if (next_is(is_sign)) ++at;
    if (!next_is(IsDigit)) return std::nullopt;
    while (next_is(IsDigit)) {
      written_exponent = std::min(written_exponent * 10 + (token[at] - '0'), 10 * kExponentLimit);
      ++at;
    }
    if (negative_exponent) written_exponent = -written_exponent;
  }
  if (at != token.size()) return std::nullopt;

  // No nonzero digit: zero, whatever the exponent says.
  const long double sign = negative ? -1.0L : 1.0L;
  if (significant_digits == 0) return std::copysign(0.0L, sign);
  const long decimal_exponent = written_exponent - fraction_digits;
  if (decimal_exponent >= kExponentLimit) return std::copysign(HUGE_VALL, sign);
  if (decimal_exponent <= -kExponentLimit) return std::copysign(0.0L, sign);

  if (significant_digits <= kGatheredDigits && significand <= kLargestExactWhole &&
      decimal_exponent >= -kLargestExactPower && decimal_exponent <= kLargestExactPower) {
    const double magnitude = ExactQuotient(significand, decimal_exponent);
    return negative ? -static_cast<long double>(magnitude) : magnitude;
  }

  // Any other decimal: the double nearest to all its digits. One beyond the
  // double range comes back beyond it.
  const double magnitude =
      detail::NearestDouble({digits.data(), static_cast<std::size_t>(significant_digits)}, decimal_exponent);
  if (magnitude > DBL_MAX) return std::copysign(LDBL_MAX, sign);
  return negative ? -static_cast<long double>(magnitude) : magnitude;
}

}  // namespace numbers
