// The batch face: questions read from files or standard input, one a line.
#pragma once

#include "scripting/byte_source.h"  // IWYU pragma: export
#include "scripting/fields.h"       // IWYU pragma: export
#include "scripting/line_reader.h"  // IWYU pragma: export
