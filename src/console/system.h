// What the dialogue asks of the operating system: standard input and output,
// whether output goes to a console, and the page file its drawings go to. The
// program's platform layer is one implementation; a harness that runs the
// dialogue in its own process gives its own.
#pragma once

#include <cstddef>

#include "console/io_error.h"

namespace console {

/// The size of both stream buffers: standard input is read in blocks of at
/// most this many bytes, and standard output written from a buffer this big.
inline constexpr std::size_t kStreamBufferSize = 128;

/// The outcome of one read or write: the bytes moved, or the error that
/// stopped it.
struct Transfer {
  std::size_t count = 0;
  IoError error;
};

class System {
 public:
  constexpr System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  /// Reads at most `size` bytes of standard input, waiting for at least one.
  /// A count of 0 without an error is the end of input.
  virtual Transfer Read(char* buffer, std::size_t size) = 0;

  /// Writes at least one of `size` bytes to standard output, or fails.
  virtual Transfer Write(const char* bytes, std::size_t size) = 0;

  /// Whether standard output is a console (a character device), asked once.
  virtual bool OutputIsConsole() = 0;

  /// Writes out what the system itself has gathered of standard output, when
  /// the stream writes out its buffer; a system that gathers nothing has
  /// nothing to do.
  virtual IoError Flush() { return {}; }

  /// Writes at least one of `size` bytes to the drawing's page, or fails with
  /// the system's own error code (not the dialogue's I/O code). Asked only of
  /// a run that has a page; a system without one takes every byte.
  virtual Transfer WritePage(const char* /*bytes*/, std::size_t size) { return {size, {}}; }

  /// Cuts the page back to its first `size` bytes, so that a figure that
  /// could not be written whole leaves nothing of itself; whatever comes of it.
  virtual void CutPage(std::size_t /*size*/) {}

  /// Writes at least one of `size` bytes to standard error, or fails.
  virtual Transfer WriteError(const char* /*bytes*/, std::size_t size) { return {size, {}}; }

 protected:
  // Never deleted through this face, so the destructor needs no virtual
  // slot, and the program no deleting destructor.
  ~System() = default;
};

}  // namespace console
