// Standard output through its 128-byte buffer.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/io_error.h"
#include "console/system.h"

namespace console {

class OutputStream {
 public:
  static constexpr std::size_t kBufferSize = 128;

  /// An empty buffer over `system`'s standard output; a refused write leaves
  /// its error in `pending`.
  void Begin(System& system, IoError& pending);

  /// Appends bytes to the buffer; each time it fills, its 128 bytes go out.
  /// A refused write drops the bytes of that attempt.
  void Write(std::string_view bytes) {
    if (bytes.size() < kBufferSize - used_) {
      // An empty view may hold no pointer at all, which memcpy must not see.
      if (bytes.empty()) return;
      std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
      return;
    }
    WriteFillingBlocks(bytes);
  }

  /// Ends an output statement: on a console the buffer goes out at once; on
  /// a file or pipe it waits until it is full. Standard output is examined
  /// the first time this matters.
  void EndStatement() {
    if (used_ != 0 && IsConsole()) WriteOut();
  }

  /// Writes out whatever the buffer holds.
  void WriteOut();

 private:
  void WriteFillingBlocks(std::string_view bytes);
  void Examine();

  bool IsConsole() {
    if (device_ == Device::kUnexamined) Examine();
    return device_ == Device::kConsole;
  }

  System* system_ = nullptr;
  IoError* pending_ = nullptr;
  char buffer_[kBufferSize] = {};
  std::size_t used_ = 0;
  enum class Device { kUnexamined, kConsole, kFileOrPipe } device_ = Device::kUnexamined;
};

}  // namespace console
