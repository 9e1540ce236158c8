// UTF-8 text handed over in pieces: where a piece may end without cutting a
// character in two.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

/// The length of the longest start of `bytes` that does not end inside a
/// UTF-8 character: all of `bytes`, unless its last one to three bytes begin a
/// character whose other bytes are still to come. A character's length is
/// read from its first byte alone (110xxxxx: 2 bytes, 1110xxxx: 3,
/// 11110xxx: 4), so bytes that are not UTF-8 are held back no more than that.
constexpr std::size_t CompleteUtf8Prefix(std::string_view bytes) {
  const std::size_t size = bytes.size();
  // A character is at most 4 bytes long, so its first byte is at most 3
  // bytes before the end when it is cut.
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its first byte is further back
    const std::size_t length = byte >= 0xF8 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

}  // namespace console
