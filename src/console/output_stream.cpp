// Standard output through its 128-byte buffer.
#include "console/output_stream.h"

#include <algorithm>

namespace console {

void OutputStream::Begin(System& system, IoError& pending) {
  system_ = &system;
  pending_ = &pending;
  used_ = 0;
  device_ = Device::kUnexamined;
}

void OutputStream::WriteOut() {
  const char* next = buffer_;
  std::size_t left = used_;
  used_ = 0;
  while (left > 0) {
    const Transfer written = system_->Write(next, left);
    if (written.error.code != 0) {
      *pending_ = written.error;
      return;
    }
    next += written.count;
    left -= written.count;
  }
}

void OutputStream::WriteFillingBlocks(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t part = std::min(bytes.size(), kStreamBufferSize - used_);
    std::copy_n(bytes.begin(), part, buffer_ + used_);
    used_ += part;
    bytes.remove_prefix(part);
    if (used_ == kStreamBufferSize) WriteOut();
  }
}

void OutputStream::Examine() {
  device_ = system_->OutputIsConsole() ? Device::kConsole : Device::kFileOrPipe;
}

}  // namespace console
