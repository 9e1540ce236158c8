/*
 * Probes the processor's long double arithmetic with one sum that needs 64 significand bits.
 */
#include "support/extended_precision.h"

namespace testing_support {

bool HasRealExtendedPrecision() {
  // volatile keeps the compiler from working out the sum itself, which would test the compiler and
  // not the processor.
  volatile long double one = 1;
  volatile long double tiny = 0x1p-63L;
  // 1 + 2^-63 needs bits 0 to -63, 64 in all; with 53 bits it rounds to 1 and the difference below
  // is 0.
  const long double sum = one + tiny;
  return sum - one == tiny;
}

}  // namespace testing_support
