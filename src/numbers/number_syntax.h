// The syntax of typed numbers: whole numbers for the menu, reals for sides
// and angles. A token is the run of bytes above 32 that an answer starts with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace numbers {

/// The longest tokens the readers take: a whole number is cut after 32 bytes;
/// a real that runs on past 64 bytes is not a number.
inline constexpr std::size_t kWholeTokenSize = 32;
inline constexpr std::size_t kRealTokenSize = 64;

/// A decimal number with an optional sign in the signed 32-bit range, or a
/// hexadecimal one ("$", "x", "X", "0x" or "0X" and up to FFFFFFFF, taken as
/// the 32-bit pattern). Anything else is not a number.
std::optional<std::int32_t> ParseWholeNumber(std::string_view token);

/// An optional sign, digits with at most one ".", an optional exponent
/// ("E" or "e", an optional sign, digits); both digit runs may be absent.
/// The value is the decimal correctly rounded to a double. Without a nonzero
/// digit it is zero with the token's sign, whatever the exponent; otherwise a
/// decimal exponent of 5120 or more gives infinity, one of -5120 or less zero. A value beyond
/// the double range comes back beyond it (at most the extended maximum), so
/// that storing it into a double faults. Tokens longer than kRealTokenSize
/// are refused.
std::optional<long double> ParseReal(std::string_view token);

/// A plain number at the start of some bytes: its length and value; a length
/// of 0 when the bytes do not start with one.
template <typename Value>
struct PlainNumber {
  std::size_t size = 0;
  Value value = 0;
};

/// The usual answers, parsed where they lie: at the start of `bytes`, an
/// optional "-" and 1 to 9 digits, or for a real 1 to 19 digits with at most
/// one "." among them, worth at most 2^53 without the point; followed within
/// `bytes` by a byte from 0 to 32. The value is the one the parsers above
/// give (a real's is a double exactly). Anything else, which they then read,
/// has a length of 0.
PlainNumber<std::int32_t> ParsePlainWholeNumber(std::string_view bytes);
PlainNumber<double> ParsePlainReal(std::string_view bytes);

}  // namespace numbers
