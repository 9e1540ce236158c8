// The arithmetic faults: the unit's setting that makes invalid operations,
// division by zero and overflow stop the computation, and the handler that
// receives them.
#pragma once

#include <cstdint>

namespace x87 {

enum class ArithmeticFault { kZeroDivide, kInvalidOp, kOverflow };

/// Receives a fault and the address of the instruction that raised it; never
/// returns to the faulting step.
using ArithmeticFaultHandler = void (*)(ArithmeticFault fault, std::uintptr_t location);

/// Sets 64-bit precision with rounding to nearest, unmasks invalid operation,
/// division by zero and overflow (underflow, denormals and inexact results
/// stay silent), and sends each fault the unit raises to `handler`. Any other
/// arithmetic signal or exception keeps the system's default handling.
void TrapArithmeticFaults(ArithmeticFaultHandler handler);

/// Puts back the control word and the fault handling that were in force
/// before TrapArithmeticFaults, for a harness that runs the dialogue in its
/// own process and goes on computing afterwards.
void ReleaseArithmeticFaults();

}  // namespace x87
