// Whether this process runs on a real x87 unit: an emulator such as
// valgrind's computes long double with a 53-bit significand and never traps.
#pragma once

namespace testing_support {

/// True when long double arithmetic keeps all 64 significand bits.
bool HasRealExtendedPrecision();

}  // namespace testing_support

/// Skips a test whose expectations need the real x87 unit.
#define SKIP_WITHOUT_REAL_EXTENDED_PRECISION()                                       \
  do {                                                                               \
    if (!::testing_support::HasRealExtendedPrecision()) {                            \
      GTEST_SKIP() << "needs the x87 unit's 80-bit arithmetic and its traps, which " \
                      "this processor emulator does not provide";                    \
    }                                                                                \
  } while (false)
