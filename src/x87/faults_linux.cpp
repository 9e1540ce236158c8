// Arithmetic faults on Linux. The unit's exceptions are unmasked: the faulting
// instruction raises SIGFPE at the next x87 instruction (every store to a
// double waits for the unit), and the handler passes it on with the address
// the unit recorded.
#include <ucontext.h>

#include <csignal>
#include <cstdint>

#include "x87/control_word.h"
#include "x87/faults.h"
#include "x87/recovery.h"

namespace x87 {
namespace {

ArithmeticFaultHandler fault_handler = nullptr;
RecoveryPoint* recovery_point = nullptr;
RecoveredFault* recovered_fault = nullptr;
struct sigaction previous_action {};
sigset_t previous_mask{};
stack_t previous_signal_stack{};
std::uint16_t previous_control_word = 0;

// The handler runs on a stack of its own: the signal's frame alone holds the
// processor's whole register state (some 3 KiB with AVX-512), which a session
// running close to its stack limit has no room for. 64 KiB holds that frame
// and the report with room to spare.
alignas(16) char signal_stack[64 * 1024];

// Lets SIGFPE through; returns the mask before.
sigset_t UnblockArithmeticSignal() {
  sigset_t arithmetic_signal;
  sigemptyset(&arithmetic_signal);
  sigaddset(&arithmetic_signal, SIGFPE);
  sigset_t before;
  sigprocmask(SIG_UNBLOCK, &arithmetic_signal, &before);
  return before;
}

// Only the unit's own exceptions are faults of the computation; a SIGFPE sent
// by another process (si_code 0 or below) or an integer trap is not.
bool FaultOf(const siginfo_t& info, ArithmeticFault& fault) {
  switch (info.si_code) {
    case FPE_FLTDIV: fault = ArithmeticFault::kZeroDivide; return true;
    case FPE_FLTOVF: fault = ArithmeticFault::kOverflow; return true;
    case FPE_FLTINV:
    case FPE_FLTSUB: fault = ArithmeticFault::kInvalidOp; return true;
    default: return false;
  }
}

void OnArithmeticSignal(int signal, siginfo_t* info, void* context) {
  ArithmeticFault fault{};
  if (!FaultOf(*info, fault)) {
    // The default action: the signal is blocked while this handler runs and
    // is delivered again, undisturbed, as soon as it returns.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigaction(signal, &default_action, nullptr);
    std::raise(signal);
    return;
  }
  // The unit's record of the last instruction it ran is the faulting one:
  // the instruction pointer of the FXSAVE area the kernel saves (Intel 64 and
  // IA-32 Architectures Software Developer's Manual, Vol. 1, 10.5.1 "FXSAVE
  // Area", bytes 8 to 15 in 64-bit mode), which the C library calls rip.
  const auto* machine = &static_cast<ucontext_t*>(context)->uc_mcontext;
  std::uintptr_t location = machine->fpregs != nullptr ? machine->fpregs->rip : 0;
  if (location == 0) location = static_cast<std::uintptr_t>(machine->gregs[REG_RIP]);
  if (recovery_point != nullptr) {
    *recovered_fault = {fault, location};
    siglongjmp(*recovery_point, 1);  // leaves SIGFPE blocked, as it is in here
  }
  fault_handler(fault, location);
}

}  // namespace

void TrapArithmeticFaults(ArithmeticFaultHandler handler) {
  fault_handler = handler;
  struct sigaction action {};
  action.sa_sigaction = OnArithmeticSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  stack_t own_stack{};
  own_stack.ss_sp = signal_stack;
  own_stack.ss_size = sizeof signal_stack;
  sigaltstack(&own_stack, &previous_signal_stack);
  sigaction(SIGFPE, &action, &previous_action);
  // A parent may have started the program with SIGFPE blocked, which would
  // turn the first fault into a silent death.
  previous_mask = UnblockArithmeticSignal();
  previous_control_word = detail::LoadTrappingControlWord();
}

void RecoverFaultsAt(RecoveryPoint* point, RecoveredFault* recovered) {
  recovery_point = point;
  recovered_fault = recovered;
}

void ResumeAfterFault() {
  detail::ResetUnit(detail::kTrappingControlWord);
  UnblockArithmeticSignal();
}

void ReleaseArithmeticFaults() {
  recovery_point = nullptr;
  detail::ResetUnit(previous_control_word);
  // A harness's run that a fault ended has left the handler by a jump, with
  // SIGFPE still blocked as it is while the handler runs.
  sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
  sigaction(SIGFPE, &previous_action, nullptr);
  sigaltstack(&previous_signal_stack, nullptr);
  fault_handler = nullptr;
}

}  // namespace x87
