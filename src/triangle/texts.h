// The prompts, labels and messages of the solving dialogue, in the build's encoding.
#pragma once

#include <string_view>

namespace texts {
#define TEXT(name, utf8) extern const std::string_view name;
#include "triangle/texts.def"
#undef TEXT
}  // namespace texts
