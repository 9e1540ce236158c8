/*
 * Makes text fit to show in a caller's buffer, in UTF-8 or CP932 as the build's encoding has it.
 * Printable turns control characters into '?' but does not check that the text is well formed.
 * ValidText measures one character at a time, puts '?' for a byte that starts none, and passes the
 * others through Printable.
 */
#include "console/printable.h"

#include <cstddef>

#include "texts/encoding.h"

namespace console {

// Each step writes one byte for one or two read, so the result is never longer than `text`; a full
// buffer may cut a character in two.
std::string_view Printable(std::string_view text, std::span<char> buffer) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < text.size() && size < buffer.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8; in CP932, C2 is a character of its own.
    const bool c1_control = texts::kTextsAreUtf8 && byte == 0xC2 && i + 1 < text.size() &&
                            static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                            static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c1_control) ++i;
    buffer[size++] = byte < 0x20 || byte == 0x7F || c1_control ? '?' : text[i];
  }
  return {buffer.data(), size};
}

}  // namespace console

namespace console {
namespace {

bool Between(int byte, int low, int high) { return byte >= low && byte <= high; }

// The bytes of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t Utf8CharacterSize(std::string_view text) {
  const auto at = [&](std::size_t i) -> int {
    // -1 lies in no range, so a character cut by the text's end counts as malformed.
    return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
  };
  const int lead = at(0);
  if (lead < 0x80) return 1;
  const auto follows = [&](std::size_t count, int low, int high) {
    if (!Between(at(1), low, high)) return false;
    for (std::size_t i = 2; i <= count; ++i) {
      if (!Between(at(i), 0x80, 0xBF)) return false;
    }
    return true;
  };
  if (Between(lead, 0xC2, 0xDF)) return follows(1, 0x80, 0xBF) ? 2 : 0;
  // The narrower second bytes after E0, ED, F0 and F4 shut out overlong forms, surrogates and
  // values above U+10FFFF.
  if (lead == 0xE0) return follows(2, 0xA0, 0xBF) ? 3 : 0;
  if (lead == 0xED) return follows(2, 0x80, 0x9F) ? 3 : 0;
  if (Between(lead, 0xE1, 0xEF)) return follows(2, 0x80, 0xBF) ? 3 : 0;
  if (lead == 0xF0) return follows(3, 0x90, 0xBF) ? 4 : 0;
  if (lead == 0xF4) return follows(3, 0x80, 0x8F) ? 4 : 0;
  if (Between(lead, 0xF1, 0xF3)) return follows(3, 0x80, 0xBF) ? 4 : 0;
  return 0;
}

// The bytes of the CP932 character at the start of `text`, or 0.
std::size_t Cp932CharacterSize(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80 || Between(lead, 0xA1, 0xDF)) return 1;
  if (!Between(lead, 0x81, 0x9F) && !Between(lead, 0xE0, 0xFC)) return 0;
  if (text.size() < 2) return 0;
  const auto trail = static_cast<unsigned char>(text[1]);
  return Between(trail, 0x40, 0x7E) || Between(trail, 0x80, 0xFC) ? 2 : 0;
}

}  // namespace

ShownPiece ValidText(std::string_view text, std::span<char> buffer) {
  std::size_t taken = 0;
  std::size_t size = 0;
  while (taken < text.size()) {
    // Views made by hand: substr's range check would link the C++ run-time's
    // exception support, and its allocation at start.
    const std::string_view rest(text.data() + taken, text.size() - taken);
    const std::size_t character = texts::kTextsAreUtf8 ? Utf8CharacterSize(rest) : Cp932CharacterSize(rest);
    const std::size_t length = character == 0 ? 1 : character;
    if (size + length > buffer.size()) break;
    if (character == 0) {
      buffer[size++] = '?';
    } else {
      // C2 85 takes two bytes but writes one '?', so `size` and `taken` can differ.
      size += Printable({rest.data(), character}, buffer.subspan(size)).size();
    }
    taken += length;
  }
  return {{buffer.data(), size}, taken};
}

}  // namespace console
