// Text from outside the program as it may be shown.
#include "console/printable.h"

#include <cstddef>

#include "console/encoding.h"

namespace console {

std::string_view Printable(std::string_view text, std::span<char> buffer) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < text.size() && size < buffer.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1_control = texts::kTextsAreUtf8 && byte == 0xC2 && i + 1 < text.size() &&
                            static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                            static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c1_control) ++i;
    buffer[size++] = byte < 0x20 || byte == 0x7F || c1_control ? '?' : text[i];
  }
  return {buffer.data(), size};
}

}  // namespace console
