// Arithmetic faults on Windows. The unit's exceptions are unmasked: the
// faulting instruction raises its exception at the next x87 instruction
// (every store to a double waits for the unit), and a vectored exception
// handler, which sees it before any other, passes it on with the address the
// unit recorded.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "x87/control_word.h"
#include "x87/faults.h"
#include "x87/recovery.h"

namespace x87 {
namespace {

ArithmeticFaultHandler fault_handler = nullptr;
void* vectored_handler = nullptr;
std::uint16_t previous_control_word = 0;
RecoveryPoint* recovery_point = nullptr;
RecoveredFault* recovered_fault = nullptr;

// Only the unit's own exceptions are faults of the computation. A stack
// check is the unit's invalid operation on its register stack.
bool FaultOf(DWORD code, ArithmeticFault& fault) {
  switch (code) {
    case EXCEPTION_FLT_DIVIDE_BY_ZERO: fault = ArithmeticFault::kZeroDivide; return true;
    case EXCEPTION_FLT_OVERFLOW: fault = ArithmeticFault::kOverflow; return true;
    case EXCEPTION_FLT_INVALID_OPERATION:
    case EXCEPTION_FLT_STACK_CHECK: fault = ArithmeticFault::kInvalidOp; return true;
    default: return false;
  }
}

// The unit's record of the last instruction it ran, which is the faulting
// one: in 64-bit mode FXSAVE stores the whole instruction pointer in bytes 8
// to 15 of its area, where the 32-bit layout has the offset and selector
// (Intel 64 and IA-32 Architectures Software Developer's Manual, Vol. 1,
// 10.5.1 "FXSAVE Area", the layout of FXSAVE with REX.W). Windows keeps that
// area as the context's FltSave. The exception's own address is that of the
// x87 instruction after it.
std::uintptr_t FaultingInstruction(const EXCEPTION_POINTERS& exception) {
  std::uint64_t address = 0;
  const CONTEXT& context = *exception.ContextRecord;
  if ((context.ContextFlags & CONTEXT_FLOATING_POINT) == CONTEXT_FLOATING_POINT) {
    static_assert(offsetof(XMM_SAVE_AREA32, ErrorOffset) == 8);
    std::memcpy(&address, &context.FltSave.ErrorOffset, sizeof address);
  }
  if (address != 0) return static_cast<std::uintptr_t>(address);
  return reinterpret_cast<std::uintptr_t>(exception.ExceptionRecord->ExceptionAddress);
}

// Where a recovered fault resumes: on the faulting thread's stack, outside
// the exception's dispatch, it goes back to the recovery point.
[[noreturn]] void ReturnToRecoveryPoint() { __builtin_longjmp(*recovery_point, 1); }

// The faulting thread resumes in ReturnToRecoveryPoint, as if called there,
// below the faulting frame, on a clean unit: the trapping control word, no
// exception pending, the register stack empty (the abridged tag word).
LONG ResumeAtRecoveryPoint(CONTEXT& context) {
  context.FltSave.ControlWord = detail::kTrappingControlWord;
  context.FltSave.StatusWord = 0;
  context.FltSave.TagWord = 0;
  constexpr DWORD64 kBelowTheFrame = 128;
  context.Rsp = ((context.Rsp - kBelowTheFrame) & ~DWORD64{15}) - 8;  // aligned as after a call
  context.Rip = reinterpret_cast<DWORD64>(&ReturnToRecoveryPoint);
  return EXCEPTION_CONTINUE_EXECUTION;
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
  ArithmeticFault fault{};
  if (!FaultOf(exception->ExceptionRecord->ExceptionCode, fault)) return EXCEPTION_CONTINUE_SEARCH;
  const std::uintptr_t location = FaultingInstruction(*exception);
  if (recovery_point != nullptr) {
    *recovered_fault = {fault, location};
    return ResumeAtRecoveryPoint(*exception->ContextRecord);
  }
  // The handler never goes back to the faulting step; the report runs on a
  // clean unit, with no exception left pending to fault again.
  asm volatile("fninit");
  fault_handler(fault, location);
  return EXCEPTION_CONTINUE_SEARCH;  // not reached: the handler ends the run
}

}  // namespace

void TrapArithmeticFaults(ArithmeticFaultHandler handler) {
  fault_handler = handler;
  vectored_handler = AddVectoredExceptionHandler(1, OnException);
  previous_control_word = detail::LoadTrappingControlWord();
}

void RecoverFaultsAt(RecoveryPoint* point, RecoveredFault* recovered) {
  recovery_point = point;
  recovered_fault = recovered;
}

void ResumeAfterFault() { detail::ResetUnit(detail::kTrappingControlWord); }

void ReleaseArithmeticFaults() {
  recovery_point = nullptr;
  detail::ResetUnit(previous_control_word);
  if (vectored_handler != nullptr) RemoveVectoredExceptionHandler(vectored_handler);
  vectored_handler = nullptr;
  fault_handler = nullptr;
}

}  // namespace x87
