// Text from outside the program (a file name, an argument) as it may be shown.
#pragma once

#include <span>
#include <string_view>

namespace console {

/// Copies `text` into `buffer`, cut to its size, with each byte below 0x20 and
/// the byte 0x7F written as '?': a control byte could start a forged line or
/// reach the terminal as an escape sequence. Returns the copy.
std::string_view Printable(std::string_view text, std::span<char> buffer);

}  // namespace console
