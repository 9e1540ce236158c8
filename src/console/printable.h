// Text from outside the program (a file name, an argument) as it may be shown.
#pragma once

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

}  // namespace console
