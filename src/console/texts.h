// The texts of the failure report and its messages, in the build's encoding.
#pragma once

#include <string_view>

namespace texts {
#define TEXT(name, utf8) extern const std::string_view name;
#include "console/texts.def"
#undef TEXT

/// Whether the texts are UTF-8 bytes (the UTF-8 program) rather than CP932.
extern const bool kTextsAreUtf8;
}  // namespace texts
