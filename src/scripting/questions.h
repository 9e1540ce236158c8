// A script's question read from its fields and answered as a record, or by
// the dialogue's own asking and printed report.
#pragma once

#include <span>
#include <string_view>

#include "scripting/kind.h"
#include "scripting/record.h"
#include "scripting/script_system.h"

namespace scripting {

/// A value as a script gives it: one whole operand in the dialogue's syntax,
/// nothing before or after its number; an empty one is not a number.
std::optional<long double> ParseOperand(std::string_view text);

/// What is wrong with `fields` as a question (a kind and three values), in
/// English; empty when nothing is. Sets `kind` when the first field is one.
std::string_view CheckQuestion(std::span<const std::string_view> fields, std::optional<Kind>& kind,
                               std::size_t count);

/// Reads and stores the three values of a question whose kind and count are
/// right, in the order the dialogue asks for them, solves the question and
/// records how it came out, the page's figures drawn as it goes: the first
/// value that is not a number, or the first fault (a value beyond the
/// double range faults at its store), is recorded, and the next question
/// computes as if the run had just started.
void AnswerInRecord(Kind kind, std::span<const std::string_view, 3> values, Record& record);

/// Asks the dialogue's own asking for the question's values, served from
/// memory with the prompts muted, and prints its report as the dialogue
/// does: its bytes, and its failure report, are the dialogue's.
void AnswerAsDialogue(Kind kind, std::span<const std::string_view, 3> values, ScriptSystem& system);

}  // namespace scripting
