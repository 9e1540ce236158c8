#include "dialogue/ask.h"

#include <string_view>

#include "check/one_copy.h"
#include "console/console.h"
#include "texts/texts.h"

namespace dialogue {
namespace {

using triangle::Choice;

// The prompts of each choice from 1 to 5, in its order, as the texts' names,
// so the table is the same in every language.
using Text = std::string_view texts::Table::*;
constexpr Text kPrompts[5][3] = {
    {&texts::Table::AskSideAB, &texts::Table::AskSideBC, &texts::Table::AskSideCA},
    {&texts::Table::AskSideAB, &texts::Table::AskAngleB, &texts::Table::AskSideBC},
    {&texts::Table::AskAngleB, &texts::Table::AskSideBC, &texts::Table::AskSideCA},
    {&texts::Table::AskAngleB, &texts::Table::AskSideBC, &texts::Table::AskAngleC},
    {&texts::Table::AskAngleA, &texts::Table::AskAngleB, &texts::Table::AskSideBC},
};

}  // namespace

// One copy for every caller, never inlined into one or cloned for its
// arguments: a failure report's code location is then the same whether the
// menu asks or a script does.
TRIANGLE_ONE_COPY triangle::Question AskQuestion(Choice choice, Prompts prompts) {
  const int index = static_cast<int>(choice) - 1;
  const texts::Table& shown = texts::Shown();
  triangle::Question question{choice, {}};
  for (int i = 0; i < 3; ++i) {
    console::AskReal(prompts == Prompts::kShown ? shown.*kPrompts[index][i] : std::string_view{},
                     question.given[i]);
  }
  return question;
}

}  // namespace dialogue
