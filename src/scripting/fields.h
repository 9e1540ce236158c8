// A question's line as fields: a KIND and three values, apart by blanks and
// tabs, or by commas as a spreadsheet writes them.
#pragma once

#include <cstddef>
#include <string_view>

namespace scripting {

/// The most fields of a line that are kept, one more than a question has,
/// so that a caller can tell too many from enough.
inline constexpr std::size_t kKeptFields = 5;

struct Fields {
  std::size_t count = 0;                // every field of the line
  std::string_view field[kKeptFields];  // the first of them, views into the line
};

/// A line holding a comma is split at each comma, with the blanks and tabs
/// around each field dropped: "sss, 3 ,,5" has four fields, the third empty,
/// and a line of n commas n + 1 empty fields. Any other line is split at
/// runs of blanks and tabs, so that a line of nothing else has no field. A
/// field in double quotes loses one pair of them; with commas a quoted
/// field may hold a comma ("1,5" is one field). Every other byte is a
/// field's own.
Fields SplitFields(std::string_view line);

/// Whether a line is no question: empty, only blanks and tabs, or with "#"
/// as its first byte that is neither.
bool IsSkipped(std::string_view line);

/// Whether none of the kept fields reads as a number, as a header line of
/// names such as "kind,a,b,c" does.
bool IsHeader(const Fields& fields);

}  // namespace scripting
