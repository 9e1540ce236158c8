#include "dialogue/ask.h"

#include <string_view>

#include "check/one_copy.h"
#include "console/console.h"
#include "dialogue/texts.h"

namespace dialogue {
namespace {

using triangle::Choice;

// The prompts of each choice from 1 to 5, in its order; the texts' own
// addresses, so the table is constant.
constexpr const std::string_view* kPrompts[5][3] = {
    {&texts::AskSideAB, &texts::AskSideBC, &texts::AskSideCA},
    {&texts::AskSideAB, &texts::AskAngleB, &texts::AskSideBC},
    {&texts::AskAngleB, &texts::AskSideBC, &texts::AskSideCA},
    {&texts::AskAngleB, &texts::AskSideBC, &texts::AskAngleC},
    {&texts::AskAngleA, &texts::AskAngleB, &texts::AskSideBC},
};

}  // namespace

// One copy for every caller, never inlined into one or cloned for its
// arguments: a failure report's code location is then the same whether the
// menu asks or a script does.
TRIANGLE_ONE_COPY triangle::Question AskQuestion(Choice choice, Prompts prompts) {
  const int index = static_cast<int>(choice) - 1;
  triangle::Question question{choice, {}};
  for (int i = 0; i < 3; ++i) {
    console::AskReal(prompts == Prompts::kShown ? *kPrompts[index][i] : std::string_view{},
                     question.given[i]);
  }
  return question;
}

}  // namespace dialogue
