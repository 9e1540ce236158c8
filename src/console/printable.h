// Text from outside the program (a file name, an argument) as it may be shown.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace console {

/// Copies `text` into `buffer`, cut to its size, with each control character
/// written as one '?': a control character could start a forged line or reach
/// the terminal as an escape sequence. Those are the bytes below 0x20 and
/// 0x7F, and in the UTF-8 program also U+0080 to U+009F (0xC2 0x80 to 0xC2
/// 0x9F; U+009B is an 8-bit CSI). In CP932 the bytes 0x80 to 0x9F lead
/// Japanese characters and stay. Returns the copy.
std::string_view Printable(std::string_view text, std::span<char> buffer);

/// A piece of text from outside as standard error shows it, and how many of
/// the text's bytes it stands for.
struct ShownPiece {
  std::string_view shown;
  std::size_t taken = 0;
};

/// Copies the longest start of `text` that fits in `buffer` in whole
/// characters, as Printable does, and also with each byte that is not valid
/// text of the program's encoding written as '?' (UTF-8: the well-formed
/// sequences of Unicode's table 3-7; CP932: ASCII, the half-width katakana
/// 0xA1 to 0xDF, and a lead byte 0x81 to 0x9F or 0xE0 to 0xFC with a trail
/// byte 0x40 to 0x7E or 0x80 to 0xFC), so that a terminal is never handed
/// bytes it cannot show.
ShownPiece ValidText(std::string_view text, std::span<char> buffer);

}  // namespace console
