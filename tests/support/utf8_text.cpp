/*
 * CharacterLength judges the one character at the front of a view; the other functions walk a text
 * by calling it again and again, and the last two step one byte past whatever it rejects.
 */
#include "support/utf8_text.h"

#include <cstdint>

namespace testing_support {

std::size_t CharacterLength(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t least = 0;  // the shortest form's smallest code point
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1Fu, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0Fu, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  // A character cut off by the end is refused here, before the loop reads its trail bytes.
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto trail = static_cast<unsigned char>(bytes[i]);
    if ((trail & 0xC0) != 0x80) return 0;
    code = code << 6 | (trail & 0x3Fu);
  }
  // C0 80 decodes to 0, below the two-byte least of 0x80, and ED A0 80 to the surrogate 0xD800:
  // both give 0.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string Utf8Shown(std::string_view bytes) {
  std::string shown;
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(bytes);
    shown += length == 0 ? std::string_view("\xEF\xBF\xBD") : bytes.substr(0, length);
    bytes.remove_prefix(length == 0 ? 1 : length);
  }
  return shown;
}

std::string_view Utf8Start(std::string_view bytes, std::size_t most) {
  std::size_t end = 0;
  while (end < bytes.size()) {
    const std::size_t length = CharacterLength(bytes.substr(end));
    const std::size_t step = length == 0 ? 1 : length;
    // With `most` 4, two three-byte characters yield 3 bytes, as 3 + 3 exceeds 4.
    if (end + step > most) break;
    end += step;
  }
  return bytes.substr(0, end);
}

}  // namespace testing_support
