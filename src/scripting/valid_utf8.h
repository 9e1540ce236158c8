// Bytes from outside (a file name, a line of a batch) as valid UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace scripting {

/// U+FFFD, which stands for each byte that is not part of a valid sequence.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// The length of the valid UTF-8 sequence (Unicode's table 3-7) that `bytes`
/// starts with; 0 when its first byte starts none.
std::size_t ValidSequenceLength(std::string_view bytes);

/// Calls `character` with each valid sequence of `bytes`, and with
/// kReplacementCharacter for each byte of no valid sequence, in order.
template <typename Character>
void ForEachCharacter(std::string_view bytes, Character&& character) {
  while (!bytes.empty()) {
    const std::size_t length = ValidSequenceLength(bytes);
    if (length == 0) {
      character(kReplacementCharacter);
      bytes.remove_prefix(1);
    } else {
      character(std::string_view(bytes.data(), length));
      bytes.remove_prefix(length);
    }
  }
}

/// The start of `bytes` cut to at most `most` bytes, on a character's end.
std::string_view CutOnCharacter(std::string_view bytes, std::size_t most);

}  // namespace scripting
