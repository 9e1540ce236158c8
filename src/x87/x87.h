// The x87 arithmetic: the 80-bit extended type and pi, the unit's own
// instructions, and the faults that stop a computation.
#pragma once

#include "x87/extended.h"      // IWYU pragma: export
#include "x87/faults.h"        // IWYU pragma: export
#include "x87/instructions.h"  // IWYU pragma: export
#include "x87/recovery.h"      // IWYU pragma: export
