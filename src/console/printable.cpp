// Text from outside the program as it may be shown.
#include "console/printable.h"

#include <cstddef>

namespace console {

std::string_view Printable(std::string_view text, std::span<char> buffer) {
  std::size_t size = 0;
  for (const char c : text) {
    if (size == buffer.size()) break;
    const auto byte = static_cast<unsigned char>(c);
    buffer[size++] = byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  return {buffer.data(), size};
}

}  // namespace console
