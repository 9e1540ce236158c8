// Going on after a fault: each fault comes back to the recovery point with
// its own name, and the next computation traps as the first did.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <csignal>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/extended_precision.h"
#include "x87/x87.h"

namespace x87 {
namespace {

Extended Opaque(Extended value) {
  volatile Extended kept = value;
  return kept;
}

[[noreturn]] void FaultReachedTheHandler(ArithmeticFault /*fault*/, std::uintptr_t /*location*/) { _exit(3); }

struct Step {
  std::function<void()> compute;
  ArithmeticFault fault;
};

// The recovery point's state lives outside the frame the jump returns to.
RecoveryPoint point;
RecoveredFault recovered;

// Runs `step` under a recovery point; whether a fault came back.
bool FaultedAtRecoveryPoint(const std::function<void()>& step) {
  if (X87_SET_RECOVERY_POINT(point) != 0) {
    ResumeAfterFault();
    return true;
  }
  step();
  return false;
}

std::uint16_t ControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

// Exits 0 when every step's fault came back with its name, twice over, and
// the unit and SIGFPE are as the trap set them after each; a code that names
// what went wrong otherwise.
[[noreturn]] void RunSteps(const std::vector<Step>& steps) {
  TrapArithmeticFaults(FaultReachedTheHandler);
  RecoverFaultsAt(&point, &recovered);
  const std::uint16_t trapping = ControlWord();
  for (int round = 0; round < 2; ++round) {
    for (const Step& step : steps) {
      if (!FaultedAtRecoveryPoint(step.compute)) _exit(10);
      if (recovered.fault != step.fault) _exit(11);
      if (recovered.location == 0) _exit(12);
      if (ControlWord() != trapping) _exit(13);
      sigset_t blocked;
      sigprocmask(SIG_BLOCK, nullptr, &blocked);
      if (sigismember(&blocked, SIGFPE) != 0) _exit(14);
      if (ToDouble(Opaque(1) / Opaque(4)) != 0.25) _exit(15);
    }
  }
  // Given back to the handler, a fault reaches it again.
  RecoverFaultsAt(nullptr, nullptr);
  ToDouble(Opaque(1) / Opaque(0));
  _exit(16);
}

TEST(RecoveryTest, EachFaultComesBackWithItsNameAndTheNextTrapsAgain) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  const std::vector<Step> steps = {
      {[] { ToDouble(Opaque(1) / Opaque(0)); }, ArithmeticFault::kZeroDivide},
      {[] { ToDouble(Opaque(0) / Opaque(0)); }, ArithmeticFault::kInvalidOp},
      {[] { ToDouble(SquareRoot(Opaque(-1))); }, ArithmeticFault::kInvalidOp},
      {[] { ToDouble(Opaque(1e309L)); }, ArithmeticFault::kOverflow},
      {[] { ToDouble(Opaque(LDBL_MAX) * 2); }, ArithmeticFault::kOverflow},
      // A fault that leaves values on the register stack, then one more.
      {[] { ToDouble(Opaque(2) * (Opaque(3) + Opaque(1) / Opaque(0))); }, ArithmeticFault::kZeroDivide},
  };
  EXPECT_EXIT(RunSteps(steps), ::testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace x87
