#include "console/output_stream.h"

#include <algorithm>

namespace console {

void OutputStream::Begin(System& system, IoError& pending) {
  system_ = &system;
  pending_ = &pending;
  used_ = 0;
  device_ = Device::kUnexamined;
}

// Writes the bytes, as many calls as the system needs; a refused call drops
// the rest and leaves its error pending.
void OutputStream::WriteBytes(const char* bytes, std::size_t size) {
  while (size > 0) {
    const Transfer written = system_->Write(bytes, size);
    if (written.error.code != 0) {
      *pending_ = written.error;
      return;
    }
    bytes += written.count;
    size -= written.count;
  }
}

void OutputStream::WriteOut() {
  const std::size_t size = used_;
  used_ = 0;
  WriteBytes(buffer_, size);
  if (const IoError error = system_->Flush(); error.code != 0 && pending_->code == 0) *pending_ = error;
}

// The first 128 bytes go out; what a short write put in the slack moves to
// the front, as one move of the whole slack.
void OutputStream::WriteFullBlock() {
  WriteBytes(buffer_, kStreamBufferSize);
  used_ -= kStreamBufferSize;
  std::memcpy(buffer_, buffer_ + kStreamBufferSize, kSlack);
}

void OutputStream::WriteFillingBlocks(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t part = std::min(bytes.size(), kStreamBufferSize - used_);
    std::memcpy(buffer_ + used_, bytes.data(), part);
    used_ += part;
    bytes.remove_prefix(part);
    if (used_ == kStreamBufferSize) WriteOut();
  }
}

// Standard output is examined at the first statement's end; from then on a
// file or pipe makes statements end without coming here.
void OutputStream::EndConsoleStatement() {
  if (device_ == Device::kUnexamined) {
    device_ = system_->OutputIsConsole() ? Device::kConsole : Device::kFileOrPipe;
  }
  if (device_ == Device::kConsole && used_ != 0) WriteOut();
}

}  // namespace console
