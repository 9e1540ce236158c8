// The banner and the menu, in the build's encoding.
#pragma once

#include <string_view>

namespace texts {
#define TEXT(name, utf8) extern const std::string_view name;
#include "menu_texts.def"
#undef TEXT
}  // namespace texts
