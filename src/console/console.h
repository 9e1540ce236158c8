// The console dialogue: its statements (lines, labelled reals, asking for
// numbers), how a run starts and ends, and the failure report that ends it
// on any failure.
#pragma once

#include "console/run.h"         // IWYU pragma: export
#include "console/statements.h"  // IWYU pragma: export
