// Standard output through its 128-byte buffer.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/system.h"

namespace console {

class OutputStream {
 public:
  /// The most bytes one short write may add: the buffer has this much room
  /// behind its 128 bytes, so that a short text, or a whole line, is put in
  /// without being split at the block's end.
  static constexpr std::size_t kSlack = 128;

  /// An empty buffer over `system`'s standard output; a refused write leaves
  /// its error in `pending`.
  void Begin(System& system, IoError& pending);

  /// Appends bytes to the buffer; each time it fills, its 128 bytes go out.
  /// A refused write drops the bytes of that attempt.
  void Write(std::string_view bytes) {
    if (bytes.size() > kSlack) {
      WriteFillingBlocks(bytes);
      return;
    }
    CopyShort(buffer_ + used_, bytes.data(), bytes.size());
    Added(bytes.size());
  }

  /// Lets `writer` put at most kSlack bytes straight into the buffer: it is
  /// called with where they go and returns how many it put there.
  template <typename Writer>
  void WriteInPlace(Writer&& writer) {
    Added(static_cast<Writer&&>(writer)(buffer_ + used_));
  }

  /// Ends an output statement: on a console the buffer goes out at once; on
  /// a file or pipe it waits until it is full. Standard output is examined
  /// the first time this matters.
  void EndStatement() {
    if (device_ != Device::kFileOrPipe) EndConsoleStatement();
  }

  /// Writes out whatever the buffer holds.
  void WriteOut();

  /// Whether standard output is a console; asked only once a statement has
  /// ended, which has examined it.
  [[nodiscard]] bool IsConsole() const { return device_ == Device::kConsole; }

  /// Copies `size` bytes, at most kSlack, with a few fixed-size moves that
  /// overlap where the size is not theirs; nothing outside the bytes is read
  /// or written.
  static void CopyShort(char* to, const char* from, std::size_t size) {
    static_assert(kSlack <= 128);
    if (size >= 16) {
      if (size > 64) {
        std::memcpy(to, from, 64);
        std::memcpy(to + size - 64, from + size - 64, 64);
      } else if (size > 32) {
        std::memcpy(to, from, 32);
        std::memcpy(to + size - 32, from + size - 32, 32);
      } else {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
      }
    } else if (size >= 4) {
      if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
      } else {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
      }
    } else if (size != 0) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
  }

 private:
  // Counts `size` bytes just put behind the used ones; a full block goes out.
  void Added(std::size_t size) {
    used_ += size;
    if (used_ >= kStreamBufferSize) WriteFullBlock();
  }

  void WriteFullBlock();
  void WriteFillingBlocks(std::string_view bytes);
  void WriteBytes(const char* bytes, std::size_t size);
  void EndConsoleStatement();

  System* system_ = nullptr;
  IoError* pending_ = nullptr;
  std::size_t used_ = 0;  // below kStreamBufferSize between writes
  enum class Device { kUnexamined, kConsole, kFileOrPipe } device_ = Device::kUnexamined;
  char buffer_[kStreamBufferSize + kSlack] = {};
};

}  // namespace console
