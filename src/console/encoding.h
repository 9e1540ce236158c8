// The encoding of the build's texts: the one thing about it that the program
// needs at run time.
#pragma once

namespace texts {

/// Whether the build's texts are UTF-8 (triangle-utf8) rather than CP932
/// (triangle). On a Windows console, UTF-8 texts are written as UTF-16.
extern const bool kUtf8;

}  // namespace texts
