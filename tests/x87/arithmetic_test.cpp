// The x87 arithmetic: the unit's own instructions, the store to double, and
// the faults that end the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "support/extended_precision.h"
#include "x87/x87.h"

namespace x87 {
namespace {

// Keeps the compiler from folding the arithmetic under test.
Extended Opaque(Extended value) {
  volatile Extended kept = value;
  return kept;
}

TEST(ArithmeticTest, SineAndCosineAreTheUnitsInstructions) {
  // fsin reduces by the unit's own 66-bit pi: the sine of the double nearest
  // pi differs from the true value (1.2246467991473531772e-16) in the fifth digit.
  EXPECT_NEAR(static_cast<double>(Sine(Opaque(M_PI))), 1.2246063538223772582e-16, 1e-30);
  EXPECT_EQ(Cosine(Opaque(0)), 1.0L);
  EXPECT_EQ(Sine(Opaque(0.5L)), std::sin(0.5L));
}

TEST(ArithmeticTest, SineAndCosineAreZeroFromTwoToTheSixtyThree) {
  for (const Extended x : {0x1p63L, -0x1p63L, 0x1p100L, 1e300L}) {
    EXPECT_EQ(Sine(Opaque(x)), 0.0L) << static_cast<double>(x);
    EXPECT_EQ(Cosine(Opaque(x)), 0.0L) << static_cast<double>(x);
  }
  const Extended below = std::nextafter(0x1p63L, 0.0L);
  EXPECT_NE(Sine(Opaque(below)), 0.0L);
}

TEST(ArithmeticTest, ArcTangentAndSquareRoot) {
  EXPECT_EQ(ArcTangent2(Opaque(1), 1), kPi / 4);
  EXPECT_EQ(ArcTangent2(Opaque(HUGE_VALL), 1), kPi / 2);
  EXPECT_EQ(ArcTangent2(Opaque(-1), 1), -kPi / 4);
  EXPECT_EQ(SquareRoot(Opaque(2)), std::sqrt(2.0L));
  EXPECT_EQ(SquareRoot(Opaque(-0.0L)), 0.0L);
  EXPECT_TRUE(std::signbit(SquareRoot(Opaque(-0.0L))));
}

TEST(ArithmeticTest, PiIsTheExtendedValueNearestPi) { EXPECT_EQ(kPi, 0xc.90fdaa22168c235p-2L); }

TEST(ArithmeticTest, ToDoubleRoundsToNearestEven) {
  EXPECT_EQ(ToDouble(Opaque(1 + 0x1p-53L)), 1.0);
  EXPECT_EQ(ToDouble(Opaque(1 + 0x3p-53L)), 1 + 0x1p-51);
  EXPECT_EQ(ToDouble(Opaque(1 + 0x1p-53L + 0x1p-60L)), 1 + 0x1p-52);
  EXPECT_EQ(ToDouble(Opaque(HUGE_VALL)), HUGE_VAL);
}

// Each case runs in a child whose fault handler names the fault on standard
// error, where the death test can read it, and exits with status 1.
struct FaultCase {
  const char* name;
  std::function<void()> step;
  const char* report;  // empty: no fault, the child exits with status 0
};

[[noreturn]] void NameTheFault(ArithmeticFault fault, std::uintptr_t /*location*/) {
  const std::string_view name = fault == ArithmeticFault::kZeroDivide ? "EZeroDivide"
                                : fault == ArithmeticFault::kOverflow ? "EOverflow"
                                                                      : "EInvalidOp";
  if (write(STDERR_FILENO, name.data(), name.size()) < 0) _exit(2);
  _exit(1);
}

void RunWithFaultsEnabled(const std::function<void()>& step) {
  TrapArithmeticFaults(NameTheFault);
  step();
  _exit(0);
}

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class ArithmeticFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ArithmeticFaultTest, EndsTheRunWithItsReport) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  const FaultCase& fault = GetParam();
  if (*fault.report == '\0') {
    EXPECT_EXIT(RunWithFaultsEnabled(fault.step), ::testing::ExitedWithCode(0), "");
  } else {
    EXPECT_EXIT(RunWithFaultsEnabled(fault.step), ::testing::ExitedWithCode(1), fault.report);
  }
}

// The report's class; its texts are checked byte for byte end to end.
const std::string kZeroDivide = "^EZeroDivide";
const std::string kInvalidOp = "^EInvalidOp";
const std::string kOverflow = "^EOverflow";

INSTANTIATE_TEST_SUITE_P(
    Steps, ArithmeticFaultTest,
    ::testing::Values(
        FaultCase{"NonzeroOverZero", [] { ToDouble(Opaque(1) / Opaque(0)); }, kZeroDivide.c_str()},
        FaultCase{"ZeroOverZero", [] { ToDouble(Opaque(0) / Opaque(0)); }, kInvalidOp.c_str()},
        FaultCase{"RootOfNegative", [] { ToDouble(SquareRoot(Opaque(-1))); }, kInvalidOp.c_str()},
        FaultCase{"InfinityMinusInfinity", [] { ToDouble(Opaque(HUGE_VALL) - Opaque(HUGE_VALL)); },
                  kInvalidOp.c_str()},
        FaultCase{"ZeroTimesInfinity", [] { ToDouble(Opaque(0) * Opaque(HUGE_VALL)); }, kInvalidOp.c_str()},
        FaultCase{"InfinityOverInfinity", [] { ToDouble(Opaque(HUGE_VALL) / Opaque(HUGE_VALL)); },
                  kInvalidOp.c_str()},
        FaultCase{"SineOfInfinity", [] { ToDouble(Sine(Opaque(HUGE_VALL))); }, kInvalidOp.c_str()},
        FaultCase{"CosineOfInfinity", [] { ToDouble(Cosine(Opaque(-HUGE_VALL))); }, kInvalidOp.c_str()},
        FaultCase{"BeyondExtendedRange", [] { ToDouble(Opaque(LDBL_MAX) * 2); }, kOverflow.c_str()},
        FaultCase{"BeyondDoubleRangeAtStore", [] { ToDouble(Opaque(1e309L)); }, kOverflow.c_str()},
        FaultCase{"InfinityOverZeroIsNoFault", [] { ToDouble(Opaque(HUGE_VALL) / Opaque(0)); }, ""},
        FaultCase{"UnderflowIsNoFault", [] { ToDouble(Opaque(1e-4000L) * Opaque(1e-4000L)); }, ""},
        FaultCase{"SubnormalStoreIsNoFault", [] { ToDouble(Opaque(1e-320L)); }, ""},
        FaultCase{"InexactIsNoFault", [] { ToDouble(Opaque(1) / Opaque(3)); }, ""}),
    [](const ::testing::TestParamInfo<FaultCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace x87
