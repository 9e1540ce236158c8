// The encoding of the build's texts: the one thing about them that the
// console's layers need beside the texts themselves.
#pragma once

namespace texts {

/// Whether the texts are UTF-8 bytes (the UTF-8 program) rather than CP932.
/// On a Windows console, UTF-8 texts are written as UTF-16; in a file name
/// shown beside them, UTF-8's C1 control characters are control characters.
extern const bool kTextsAreUtf8;

}  // namespace texts
