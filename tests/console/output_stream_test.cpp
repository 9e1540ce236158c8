// The output buffer's short copy: its fixed-size moves overlap for every size
// up to the slack, and must still put each byte where it belongs and no byte
// anywhere else.
#include "console/output_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace console {
namespace {

// Every size from 0 to the slack, copied between guard bytes: the copy holds
// each source byte at its place, and the guards on either side stay as they
// were. The source is exactly as long as the size, so that a sanitizer's
// build sees a move that reads past it.
TEST(OutputStreamTest, ShortCopyPutsEveryByteAndNoMore) {
  constexpr std::size_t kGuard = OutputStream::kSlack;
  constexpr char kGuardByte = '\xA5';
  for (std::size_t size = 0; size <= OutputStream::kSlack; ++size) {
    SCOPED_TRACE("size " + std::to_string(size));
    std::vector<char> from(size);
    // Distinct bytes, none of them the guard's: a byte copied to the wrong
    // place, or not at all, shows.
    for (std::size_t i = 0; i < size; ++i) from[i] = static_cast<char>(i + 1);
    std::array<char, kGuard + OutputStream::kSlack + kGuard> to{};
    to.fill(kGuardByte);
    OutputStream::CopyShort(to.data() + kGuard, from.data(), size);
    for (std::size_t at = 0; at < to.size(); ++at) {
      const bool copied = at >= kGuard && at < kGuard + size;
      const char expected = copied ? from[at - kGuard] : kGuardByte;
      ASSERT_EQ(to[at], expected) << (copied ? "copied byte " : "guard byte at ")
                                  << static_cast<long>(at) - static_cast<long>(kGuard);
    }
  }
}

}  // namespace
}  // namespace console
