// The dialogue's texts, in the build's encoding: the banner and the menu,
// the prompts, the report's labels and the refusal.
#pragma once

#include <string_view>

namespace texts {
#define TEXT(name, utf8) extern const std::string_view name;
#include "dialogue/menu_texts.def"
#include "dialogue/texts.def"
#undef TEXT
}  // namespace texts
