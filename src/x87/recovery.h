// Going on after a fault: a computation that a fault stops can go back to a
// point set before it, where the next one starts under the same trap as the
// first, instead of ending the run.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define X87_SET_RECOVERY_POINT(point) __builtin_setjmp(point)
#else
#include <csetjmp>
// Without the signal mask: saving it costs a system call per point; the one
// signal the mask changes for, SIGFPE, is unblocked by ResumeAfterFault.
#define X87_SET_RECOVERY_POINT(point) sigsetjmp(point, 0)
#endif

#include "x87/faults.h"

namespace x87 {

/// Where a computation goes back to: set with X87_SET_RECOVERY_POINT(point),
/// which gives 0 when it is set and nonzero when a fault comes back to it. It
/// belongs to a frame that stays live as long as it is armed.
#if defined(_WIN32)
using RecoveryPoint = void* [5];
#else
using RecoveryPoint = sigjmp_buf;
#endif

/// The fault that came back to the recovery point.
struct RecoveredFault {
  ArithmeticFault fault = ArithmeticFault::kInvalidOp;
  std::uintptr_t location = 0;
};

/// From now on, under the trap of TrapArithmeticFaults, a fault is recorded
/// in `recovered` and goes back to `point` instead of reaching the handler;
/// a null `point` gives the faults back to the handler. Whatever the
/// computation keeps across the jump must live outside the frames it leaves.
void RecoverFaultsAt(RecoveryPoint* point, RecoveredFault* recovered);

/// After a fault came back to the recovery point: the unit reset, its
/// register stack emptied, under the trapping control word again, and the
/// next fault trapped as the first was.
void ResumeAfterFault();

}  // namespace x87
