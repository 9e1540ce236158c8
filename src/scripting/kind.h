// A question's kind as a script names it: by the letters of what it gives
// (sss, sas, ssa, asa, aas) or by the menu's number.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "triangle/question.h"

namespace scripting {

struct Kind {
  triangle::Choice choice = triangle::Choice::kThreeSides;
  /// Named by its letters, whose order its values come in; a number takes
  /// them in the menu's order (they differ only for ssa, choice 3).
  bool named = false;
};

/// "sss", "sas", "ssa", "asa" or "aas" in any case, or exactly one digit from
/// 1 to 5; anything else is no kind.
std::optional<Kind> ParseKind(std::string_view text);

/// The kind's name: "sss" to "aas".
std::string_view NameOf(triangle::Choice choice);

/// Where the value typed at `typed` (0 to 2) goes in the question, whose
/// values are in the menu's order.
std::size_t PromptIndex(Kind kind, std::size_t typed);

/// Where the question's value at `named` (0 to 2) in the order of the kind's
/// name stands in the question.
std::size_t PromptIndexOfNamed(triangle::Choice choice, std::size_t named);

}  // namespace scripting
