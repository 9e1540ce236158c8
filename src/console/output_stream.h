// Standard output through its 128-byte buffer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/system.h"

namespace console {

class OutputStream {
 public:
  /// An empty buffer over `system`'s standard output; a refused write leaves
  /// its error in `pending`.
  void Begin(System& system, IoError& pending);

  /// Appends bytes to the buffer; each time it fills, its 128 bytes go out.
  /// A refused write drops the bytes of that attempt.
  void Write(std::string_view bytes) {
    if (bytes.size() < kStreamBufferSize - used_) {
      std::copy(bytes.begin(), bytes.end(), buffer_ + used_);  // an empty text may have no bytes at all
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
  char buffer_[kStreamBufferSize] = {};
  std::size_t used_ = 0;
  enum class Device { kUnexamined, kConsole, kFileOrPipe } device_ = Device::kUnexamined;
};

}  // namespace console
