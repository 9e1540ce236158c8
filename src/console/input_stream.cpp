/*
 * Refills the buffer once Peek finds no byte to give, and makes the end of input lasting.
 */
#include "console/input_stream.h"

namespace console {

void InputStream::Begin(System& system, IoError& pending) {
  system_ = &system;
  pending_ = &pending;
  next_ = 0;
  filled_ = 0;
  ended_ = false;
}

int InputStream::PeekAtBufferEnd() {
  if (next_ < filled_) {  // a 0x1A byte: the end of input
    ended_ = true;
    // Dropping 0x1A and what follows empties the buffer, so later calls stop at ended_.
    filled_ = next_;
    return -1;
  }
  if (ended_) return -1;
  const Transfer read = system_->Read(reinterpret_cast<char*>(buffer_), kStreamBufferSize);
  if (read.error.code != 0) *pending_ = read.error;
  if (read.count == 0) {
    ended_ = true;
    return -1;
  }
  next_ = 0;
  filled_ = read.count;
  return Peek();
}

}  // namespace console
