// One question asked of a built program both ways: in the dialogue, its
// answers typed after the menu's choice, and on the command line, as
// KIND V1 V2 V3. The dialogue's run is cut to the bytes it writes for the
// question alone, which the command line's text must equal.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/dialogue.h"

namespace testing_support {

/// A question as the command line asks it: the kind as typed ("ssa", "SSA"
/// or "3") and its three values in that kind's order.
struct Question {
  std::string kind;
  std::array<std::string, 3> values;
};

/// The menu's choice, 1 to 5, of a kind typed by its name ("sss", "sas",
/// "ssa", "asa", "aas" in any case) or by the choice's digit.
int ChoiceOf(std::string_view kind);

/// A menu choice's name, "sss" to "aas".
std::string_view KindName(int choice);

/// Where the value typed at `typed` (0 to 2) stands among the menu's
/// prompts: a kind typed by name takes its values in the order of its
/// letters, one typed as a digit in the menu's order. They differ for choice
/// 3 alone, which asks B, BC, CA and is named ssa: BC, CA, B.
std::size_t MenuPlace(std::string_view kind, std::size_t typed);

/// The question's values in the order of the menu's prompts, and in the
/// order of its kind's name.
std::array<std::string, 3> InMenuOrder(const Question& question);
std::array<std::string, 3> InNameOrder(const Question& question);

/// The question as a test names it: "ssa 10 6 30".
std::string Describe(const Question& question);

/// The prompts of a menu choice, one by one.
std::array<std::string, 3> PromptsOf(int choice);

/// Runs the dialogue on the choice, each of the three answers (in the menu's
/// order) on a line of its own and then 6, each line ended by a CR, and cuts
/// its output to the question's own bytes: those after the last prompt it
/// showed and before the next menu, or to the end when the run ends without
/// one (the failure report, its location as written). A run that does not
/// show the banner, the menu and the choice's prompts in their order fails
/// the test and comes back whole.
RunResult AskDialogue(Build build, int choice, const std::array<std::string, 3>& answers);

/// Runs the program on the command line's question, `options` (such as
/// "--format=json") before it.
RunResult AskCommandLine(Build build, const Question& question, const std::vector<std::string>& options = {});

}  // namespace testing_support
