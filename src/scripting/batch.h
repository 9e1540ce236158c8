// A batch: questions one a line, from each file in turn or from standard
// input, each answered as it is read.
#pragma once

#include "scripting/script.h"
#include "scripting/script_system.h"

namespace scripting {

/// Answers every question of the script's files in its format; whether all
/// were answered: false when a file could not be read, or a line was no
/// question, or a question could not be read or faulted.
bool AnswerBatch(const Script& script, ScriptSystem& out);

}  // namespace scripting
