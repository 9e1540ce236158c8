/*
 * Puts the same question to the program through the dialogue or the command line, and leaves the
 * output that belongs to the answer. A kind is a menu digit or a name, and for choice 3 the two
 * take their values in different orders. MenuPlace holds that difference, and InMenuOrder and
 * InNameOrder both go through it. AskDialogue expects answers in menu order; AskCommandLine passes
 * the values as they were typed.
 */
#include "support/question_runs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace testing_support {
namespace {

constexpr std::string_view kNames[5] = {"sss", "sas", "ssa", "asa", "aas"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// For choice 3 by name, the place among the prompts (B, BC, CA) of each
// typed value (BC, CA, B).
constexpr std::size_t kSsaMenuPlaces[3] = {1, 2, 0};

// Whether `text` starts with `head`; if so, drops it.
bool Consume(std::string& text, std::string_view head) {
  if (!std::string_view(text).starts_with(head)) return false;
  text.erase(0, head.size());
  return true;
}

}  // namespace

int ChoiceOf(std::string_view kind) {
  // A digit is matched before the names; both give a choice from 1 to 5, and other kinds throw.
  if (kind.size() == 1 && kind[0] >= '1' && kind[0] <= '5') return kind[0] - '0';
  std::string lower(kind);
  for (char& c : lower) c = Lower(c);
  for (int i = 0; i < 5; ++i) {
    if (lower == kNames[i]) return i + 1;
  }
  throw std::invalid_argument("no kind: " + std::string(kind));
}

// The choice must be 1 to 5, as it indexes the table unchecked.
std::string_view KindName(int choice) { return kNames[choice - 1]; }

std::size_t MenuPlace(std::string_view kind, std::size_t typed) {
  const bool named = !(kind.size() == 1 && kind[0] >= '1' && kind[0] <= '5');
  // With "ssa" the values 10 6 30 go to places 1, 2 and 0, giving the prompts' order 30 10 6; with
  // "3" the same triangle is typed as 30 10 6 already.
  if (named && ChoiceOf(kind) == 3) return kSsaMenuPlaces[typed];
  return typed;
}

std::array<std::string, 3> InMenuOrder(const Question& question) {
  std::array<std::string, 3> in_menu_order;
  for (std::size_t typed = 0; typed < 3; ++typed) {
    in_menu_order[MenuPlace(question.kind, typed)] = question.values[typed];
  }
  return in_menu_order;
}

std::array<std::string, 3> InNameOrder(const Question& question) {
  const std::array<std::string, 3> in_menu_order = InMenuOrder(question);
  std::array<std::string, 3> in_name_order;
  for (std::size_t named = 0; named < 3; ++named) {
    // Here MenuPlace is read the other way, to fetch and not to store. Kind "3" with 30 10 6 gives
    // places 1, 2, 0, hence 10 6 30.
    in_name_order[named] = in_menu_order[MenuPlace(KindName(ChoiceOf(question.kind)), named)];
  }
  return in_name_order;
}

std::string Describe(const Question& question) {
  std::string text = question.kind;
  for (const std::string& value : question.values) text += " '" + value + "'";
  return text;
}

std::array<std::string, 3> PromptsOf(int choice) {
  const std::string* const asked[5] = {&kAskThreeSides, &kAskIncludedAngle, &kAskOtherAngle,
                                       &kAskIncludedSide, &kAskOtherSide};
  std::string_view rest = *asked[choice - 1];
  std::array<std::string, 3> prompts;
  for (std::string& prompt : prompts) {
    // Each prompt keeps its "? ", so the three joined are the original string; a string with fewer
    // than three would break this loop.
    const std::size_t end = rest.find("? ") + 2;
    prompt = rest.substr(0, end);
    rest.remove_prefix(end);
  }
  return prompts;
}

RunResult AskDialogue(Build build, int choice, const std::array<std::string, 3>& answers) {
  std::string input = std::to_string(choice) + "\r";
  for (const std::string& answer : answers) input += answer + "\r";
  // The 6 quits at the menu that follows the answer, so a run that does not fail comes to an end.
  input += "6\r";
  RunResult result = RunProgram(ProgramCommand(build), input);

  std::string rest = result.output;
  if (!Consume(rest, Encode(build, Banner() + Menu()))) {
    ADD_FAILURE() << "the dialogue did not show the banner and the menu";
    return result;
  }
  for (const std::string& prompt : PromptsOf(choice)) {
    // A run that fails on an answer never shows the later prompts, and what is left is then its
    // failure report.
    if (!Consume(rest, Encode(build, prompt))) break;
  }
  const std::string menu = Encode(build, Menu());
  // No menu follows when the run ended in a failure, and the rest is kept whole. When one does, it
  // must be the last output, and it is cut off.
  if (const std::size_t next_menu = rest.find(menu); next_menu != std::string::npos) {
    if (next_menu + menu.size() != rest.size()) {
      ADD_FAILURE() << "the dialogue wrote more after the menu that follows the question";
      return result;
    }
    rest.erase(next_menu);
  }
  // The output stays in the build's encoding and its code location is not masked.
  result.output = rest;
  return result;
}

RunResult AskCommandLine(Build build, const Question& question, const std::vector<std::string>& options) {
  RunOptions run;
  run.arguments = options;
  // Options go before the kind, and the values follow it.
  run.arguments.push_back(question.kind);
  run.arguments.insert(run.arguments.end(), question.values.begin(), question.values.end());
  return RunProgram(ProgramCommand(build), "", run);
}

}  // namespace testing_support
