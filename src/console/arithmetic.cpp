// Extended-precision arithmetic on the x87 unit. Faults are the unit's own
// exceptions, unmasked: the faulting instruction raises SIGFPE at the next
// x87 instruction, and the handler turns it into the failure report. Every
// store to a double waits for the unit, so no fault outlives its step.
#include "console/arithmetic.h"

#include <ucontext.h>

#include <csignal>
#include <cstdint>
#include <string_view>

#include "console/failure_report.h"
#include "console/texts.h"

namespace console {
namespace {

// x87 control word: all exceptions masked but invalid operation (bit 0),
// zero divide (bit 2) and overflow (bit 3); 64-bit precision; round to nearest.
constexpr std::uint16_t kControlWord = 0x037F & ~(0x0001 | 0x0004 | 0x0008);

// x87 status word condition bit C2: the operand of fsin or fcos was out of range.
constexpr std::uint16_t kOperandOutOfRange = 0x0400;

void OnArithmeticFault(int /*signal*/, siginfo_t* info, void* context) {
  // The unit's record of the last instruction it ran is the faulting one.
  const auto* machine = &static_cast<ucontext_t*>(context)->uc_mcontext;
  std::uintptr_t location = machine->fpregs != nullptr ? machine->fpregs->rip : 0;
  if (location == 0) location = static_cast<std::uintptr_t>(machine->gregs[REG_RIP]);

  switch (info->si_code) {
    case FPE_FLTDIV:
    case FPE_INTDIV: ReportFailure(kZeroDivide, location, texts::ZeroDivide);
    case FPE_FLTOVF: ReportFailure(kOverflow, location, texts::Overflow);
    default: ReportFailure(kInvalidOp, location, texts::InvalidOp);
  }
}

}  // namespace

void EnableArithmeticFaults() {
  struct sigaction action {};
  action.sa_sigaction = OnArithmeticFault;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, nullptr);

  const std::uint16_t control_word = kControlWord;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(control_word));
}

double ToDouble(Extended value) {
  double stored = 0;
  asm volatile("fstpl %0\n\tfwait" : "=m"(stored) : "t"(value) : "st");
  return stored;
}

Extended Sine(Extended x) {
  Extended result = 0;
  std::uint16_t status = 0;
  asm("fsin\n\tfnstsw %1" : "=t"(result), "=a"(status) : "0"(x));
  return (status & kOperandOutOfRange) != 0 ? 0.0L : result;
}

Extended Cosine(Extended x) {
  Extended result = 0;
  std::uint16_t status = 0;
  asm("fcos\n\tfnstsw %1" : "=t"(result), "=a"(status) : "0"(x));
  return (status & kOperandOutOfRange) != 0 ? 0.0L : result;
}

Extended ArcTangent2(Extended y, Extended x) {
  Extended result = 0;
  asm("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
  return result;
}

Extended SquareRoot(Extended x) {
  Extended result = 0;
  asm("fsqrt" : "=t"(result) : "0"(x));
  return result;
}

}  // namespace console
