// Runs of the dialogue inside the harness's own process: a run that an
// arithmetic fault ends leaves the process as it found it, and the next run
// faults and is reported the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "support/dialogue.h"
#include "support/extended_precision.h"
#include "support/memory_system.h"
#include "x87/x87.h"

namespace console {
namespace {

using testing_support::Build;
using testing_support::Encode;
using testing_support::MaskLocation;
using testing_support::MemorySystem;

void DivideByZero() {
  WriteLine("dividing");
  volatile double zero = 0;
  const x87::Extended one = 1;
  x87::ToDouble(one / zero);
  WriteLine("not reached");
}

TEST(RunInProcessTest, RunsEndedByAFaultFollowOneAnother) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  const std::string expected =
      Encode(Build::kCp932, "dividing\r\n" + testing_support::FailureReport("console_tests", "EZeroDivide",
                                                                            "0 による浮動小数点数除算"));
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    MemorySystem system;
    EXPECT_EQ(RunInProcess(DivideByZero, system), 1);
    EXPECT_EQ(MaskLocation(Build::kCp932, system.output), expected);
  }
  // The process computes as before the runs: the division is masked again,
  // and SIGFPE, blocked while the fault's handler ran, is not blocked.
  volatile double zero = 0;
  EXPECT_TRUE(std::isinf(1.0 / zero));
  sigset_t blocked;
  ASSERT_EQ(sigprocmask(SIG_BLOCK, nullptr, &blocked), 0);
  EXPECT_EQ(sigismember(&blocked, SIGFPE), 0);
}

// The start of the test program's image, and the instruction that the
// dialogue below divides by zero with.
extern "C" const char __executable_start[];          // NOLINT(bugprone-reserved-identifier)
extern "C" const char run_test_faulting_division[];  // NOLINT(readability-identifier-naming)

// Divides 1 by 0 at a labelled instruction; the store after it delivers the
// fault. Kept out of line so that the label is defined once.
__attribute__((noinline)) void DivideByZeroAtTheLabel() {
  WriteLine("dividing");
  asm volatile(
      "fldz\n\t"
      "fld1\n\t"
      ".globl run_test_faulting_division\n"
      "run_test_faulting_division:\n\t"
      "fdiv %%st(1), %%st\n\t"
      "fstp %%st(0)\n\t"
      "fstp %%st(0)\n\t"
      "fwait" ::
          : "st", "st(1)");
  WriteLine("not reached");
}

TEST(RunInProcessTest, ReportLocatesTheFaultingInstruction) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  MemorySystem system;
  EXPECT_EQ(RunInProcess(DivideByZeroAtTheLabel, system), 1);
  const auto offset = static_cast<std::uint64_t>(run_test_faulting_division - __executable_start);
  EXPECT_EQ(testing_support::ReportedLocation(Build::kCp932, system.output), offset) << system.output;
}

void SolveNothing() { WriteLine("solved"); }

std::uint16_t ControlWord() {
  std::uint16_t control_word = 0;
  asm volatile("fnstcw %0" : "=m"(control_word));
  return control_word;
}

// A run that ends normally keeps its output and status, and leaves the
// process computing as before: the unit's control word (a division by zero
// in long double gives infinity, not a fault) and the SIGFPE action.
TEST(RunInProcessTest, NormalRunLeavesTheProcessAsItFoundIt) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGFPE, nullptr, &before), 0);
  const std::uint16_t control_word = ControlWord();

  MemorySystem system;
  EXPECT_EQ(RunInProcess(SolveNothing, system), 0);
  EXPECT_EQ(system.output, "solved\r\n");

  ASSERT_EQ(ControlWord(), control_word);
  volatile x87::Extended zero = 0;
  EXPECT_TRUE(std::isinf(x87::Extended{1} / zero));
  struct sigaction after {};
  ASSERT_EQ(sigaction(SIGFPE, nullptr, &after), 0);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  constexpr int kHandlerFlags = SA_SIGINFO | SA_ONSTACK;  // the C library adds flags of its own
  EXPECT_EQ(after.sa_flags & kHandlerFlags, before.sa_flags & kHandlerFlags);
}

}  // namespace
}  // namespace console
