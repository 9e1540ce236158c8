#include "scripting/kind.h"

#include <cstddef>

namespace scripting {
namespace {

using triangle::Choice;

constexpr std::string_view kNames[5] = {"sss", "sas", "ssa", "asa", "aas"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view text, std::string_view name) {
  if (text.size() != name.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Lower(text[i]) != name[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Kind> ParseKind(std::string_view text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '5')
    return Kind{static_cast<Choice>(text[0] - '0'), false};
  for (int i = 0; i < 5; ++i) {
    if (SameIgnoringCase(text, kNames[i])) return Kind{static_cast<Choice>(i + 1), true};
  }
  return std::nullopt;
}

std::string_view NameOf(Choice choice) { return kNames[static_cast<int>(choice) - 1]; }

// Choice 3 asks B, BC, CA; its name, ssa, gives BC, CA, B. The others ask in
// the order of their names.
std::size_t PromptIndexOfNamed(Choice choice, std::size_t named) {
  if (choice != Choice::kTwoSidesOneAngle) return named;
  return (named + 1) % 3;
}

std::size_t PromptIndex(Kind kind, std::size_t typed) {
  return kind.named ? PromptIndexOfNamed(kind.choice, typed) : typed;
}

}  // namespace scripting
