// Where the batch reader's bytes come from: a file, standard input, or a
// test's own bytes.
#pragma once

#include <cstddef>

#include "console/system.h"

namespace scripting {

class ByteSource {
 public:
  /// Reads at most `size` bytes, waiting for at least one. A count of 0
  /// without an error is the end of input; a nonzero error code is a failed
  /// read, whatever the count says.
  virtual console::Transfer Read(char* buffer, std::size_t size) = 0;

 protected:
  // Never deleted through this face, so the destructor needs no virtual slot.
  ~ByteSource() = default;
};

}  // namespace scripting
