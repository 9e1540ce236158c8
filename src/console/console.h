// The console dialogue: output statements, number input, labelled reals, the
// failure report and the extended-precision arithmetic whose faults end the run.
#pragma once

#include "console/arithmetic.h"      // IWYU pragma: export
#include "console/failure_report.h"  // IWYU pragma: export
#include "console/labelled_real.h"   // IWYU pragma: export
#include "console/number_input.h"    // IWYU pragma: export
#include "console/statements.h"      // IWYU pragma: export
