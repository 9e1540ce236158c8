// Standard input through its 128-byte buffer.
#include "console/input_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "console/io_error.h"

namespace console {
namespace {

constexpr std::size_t kBufferSize = 128;
constexpr unsigned char kEndOfFileByte = 0x1A;

unsigned char buffer[kBufferSize];
std::size_t next = 0;
std::size_t filled = 0;
bool ended = false;

bool Refill() {
  ssize_t count = 0;
  do {
    count = read(STDIN_FILENO, buffer, kBufferSize);
  } while (count < 0 && errno == EINTR);
  if (count < 0) SetSystemError(errno);
  if (count <= 0) {
    ended = true;
    return false;
  }
  next = 0;
  filled = static_cast<std::size_t>(count);
  return true;
}

}  // namespace

int PeekByte() {
  if (next == filled && (ended || !Refill())) return kEndOfInput;
  if (buffer[next] == kEndOfFileByte) {
    ended = true;
    filled = next;
    return kEndOfInput;
  }
  return buffer[next];
}

void SkipByte() { ++next; }

bool HasBufferedByte() { return next < filled; }

void RestartInput() {
  next = 0;
  filled = 0;
  ended = false;
}

}  // namespace console
