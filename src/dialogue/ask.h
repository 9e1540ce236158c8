// Asking a question's three values, in the order its case asks for them.
#pragma once

#include "triangle/question.h"

namespace dialogue {

/// Whether the prompts are written: the dialogue's are; a run that serves
/// the answers itself mutes them.
enum class Prompts { kShown, kMuted };

/// Asks the three values of `choice` with its prompts (or none), storing each
/// answer into the question as it is read (a value beyond the double range
/// faults there); an answer that is not a number ends the run with the
/// failure report.
triangle::Question AskQuestion(triangle::Choice choice, Prompts prompts = Prompts::kShown);

}  // namespace dialogue
