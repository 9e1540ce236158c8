// The scripting face: one question on the command line, or a batch of them
// read one a line from files or standard input, answered in the dialogue's
// text, as JSON Lines or as CSV, every value to the last bit.
#pragma once

#include "scripting/batch.h"          // IWYU pragma: export
#include "scripting/byte_source.h"    // IWYU pragma: export
#include "scripting/fields.h"         // IWYU pragma: export
#include "scripting/kind.h"           // IWYU pragma: export
#include "scripting/line_reader.h"    // IWYU pragma: export
#include "scripting/questions.h"      // IWYU pragma: export
#include "scripting/record.h"         // IWYU pragma: export
#include "scripting/record_writer.h"  // IWYU pragma: export
#include "scripting/script.h"         // IWYU pragma: export
#include "scripting/script_system.h"  // IWYU pragma: export
#include "scripting/valid_utf8.h"     // IWYU pragma: export
