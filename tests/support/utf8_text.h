// UTF-8 as the tests read it, decoded by code point and apart from the
// program's own tables, so that what the program writes is checked against
// a second reading.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

/// The length of the well-formed character that `bytes` starts with: its
/// code point is no surrogate, at most U+10FFFF and written in its shortest
/// form. 0 when the first byte starts none.
std::size_t CharacterLength(std::string_view bytes);

/// Whether all of `bytes` is well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

/// `bytes` with each byte that starts no well-formed character replaced by
/// U+FFFD.
std::string Utf8Shown(std::string_view bytes);

/// The longest start of `bytes` of at most `most` bytes that ends between
/// two characters, a byte of no character counting as one.
std::string_view Utf8Start(std::string_view bytes, std::size_t most);

}  // namespace testing_support
