// The report's line idiom: a label, a real in its field, a suffix.
#pragma once

#include <string_view>

namespace console {

/// Writes label, value (field of 6, 2 decimals), suffix and a line end as one
/// statement, then runs the console check.
void WriteLabelledReal(std::string_view label, double value, std::string_view suffix);

}  // namespace console
