// Numbers as text: the syntax of typed numbers, reading them from a byte
// stream, whole numbers as decimal text, the text of a real in the report and
// the shortest text of a double.
#pragma once

#include "numbers/integer_text.h"   // IWYU pragma: export
#include "numbers/number_reader.h"  // IWYU pragma: export
#include "numbers/number_syntax.h"  // IWYU pragma: export
#include "numbers/real_format.h"    // IWYU pragma: export
#include "numbers/shortest.h"       // IWYU pragma: export
