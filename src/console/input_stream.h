// Standard input through its 128-byte buffer.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/system.h"

namespace console {

class InputStream {
 public:
  /// An empty buffer over `system`'s standard input; a failed read leaves
  /// its error in `pending`.
  void Begin(System& system, IoError& pending);

  /// The next byte (0 to 255) without consuming it, or -1 once input has
  /// ended. Input ends for good when a read returns no bytes, when a read
  /// fails (its error is left pending) or at a 0x1A byte; nothing after it
  /// is ever seen.
  int Peek() {
    if (next_ < filled_ && buffer_[next_] != kEndOfFileByte) return buffer_[next_];
    return PeekAtBufferEnd();
  }

  /// Consumes the byte Peek returned.
  void Skip() { ++next_; }

  /// Whether Peek can answer without waiting for the system.
  [[nodiscard]] bool HasBufferedByte() const { return next_ < filled_; }

  /// The bytes from the next on that the buffer holds; a 0x1A byte among
  /// them is the end of input, and what follows it must not be consumed.
  [[nodiscard]] std::string_view Buffered() const {
    return {reinterpret_cast<const char*>(buffer_) + next_, filled_ - next_};
  }

  /// Consumes the first `count` bytes Buffered gave.
  void Consume(std::size_t count) { next_ += count; }

 private:
  static constexpr unsigned char kEndOfFileByte = 0x1A;

  int PeekAtBufferEnd();

  System* system_ = nullptr;
  IoError* pending_ = nullptr;
  unsigned char buffer_[kStreamBufferSize] = {};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
};

}  // namespace console
