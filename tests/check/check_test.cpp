// A check that fails stops the program and says where, in the builds that
// keep the checks.
#include "check/check.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

#ifdef TRIANGLE_CHECKS

constexpr int kCheckLine = __LINE__ + 1;
void TakesPositive(int value) { TRIANGLE_CHECK(value > 0); }

TEST(CheckTest, FailingCheckAbortsWithItsFileLineAndCondition) {
  const std::string where = "check_test\\.cpp:" + std::to_string(kCheckLine) + ": check failed: value > 0\n";
  EXPECT_EXIT(TakesPositive(0), testing::KilledBySignal(SIGABRT), where);
}

TEST(CheckTest, CheckThatHoldsEvaluatesItsConditionOnce) {
  int evaluations = 0;
  TRIANGLE_CHECK(++evaluations == 1);  // NOLINT(bugprone-assert-side-effect): it counts its evaluations
  EXPECT_EQ(evaluations, 1);
}

#else

TEST(CheckTest, FailingCheckAbortsWithItsFileLineAndCondition) {
  GTEST_SKIP() << "this build type compiles the checks out";
}

#endif

}  // namespace
