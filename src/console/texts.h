// The texts of the failure report and its messages, in the build's encoding.
#pragma once

#include <string_view>

namespace texts {
#define TEXT(name, utf8) extern const std::string_view name;
#include "console/texts.def"
namespace utf8 {
#include "console/texts.def"  // NOLINT(readability-duplicate-include): the same table, as UTF-8
}  // namespace utf8
#undef TEXT
}  // namespace texts
