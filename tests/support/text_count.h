// How often a piece of text stands in another, for tests that count lines,
// figures or records in what a program wrote.
#pragma once

#include <cstddef>
#include <string_view>

namespace testing_support {

/// How many times `piece` stands in `text`, overlapping ones included.
inline std::size_t Count(std::string_view text, std::string_view piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

}  // namespace testing_support
