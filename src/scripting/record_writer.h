// A question's record as JSON Lines or as CSV rows, both UTF-8.
#pragma once

#include "scripting/record.h"
#include "scripting/script_system.h"

namespace scripting {

/// How the answers are written: as the dialogue's text, as JSON Lines, or
/// as CSV.
enum class Format { kText, kJson, kCsv };

/// One JSON object on a line of its own (RFC 8259): file, line, kind, given,
/// result, fault and message or error and text (a file that cannot be read
/// has no line and no text), solutions; keys without a value are left out,
/// but solutions, which may be empty.
void WriteJsonRecord(const Record& record, ScriptSystem& out);

/// The record in `format` (JSON or CSV), then the end of a piece: on a
/// console it shows at once.
void WriteRecord(const Record& record, Format format, ScriptSystem& out);

/// The CSV header line (RFC 4180, CR LF).
void WriteCsvHeader(ScriptSystem& out);

/// One row per solution, or one with empty solution and values when there is
/// none.
void WriteCsvRows(const Record& record, ScriptSystem& out);

}  // namespace scripting
