// Where the checks are off (a Release build), a check is no code: its
// condition is neither evaluated nor even called for. This file is compiled
// without TRIANGLE_CHECKS in every build (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include "check/check.h"

#ifdef TRIANGLE_CHECKS
#error "this file tests the checks compiled out"
#endif

// Declared only: a check that called it could not be evaluated by the
// compiler, nor linked.
bool NeverDefined();

namespace {

constexpr bool ChecksNothing() {
  TRIANGLE_CHECK(NeverDefined());
  return true;
}
static_assert(ChecksNothing(), "a check compiled out evaluates nothing");

TEST(ChecksOffTest, FalseCheckGoesOnWithoutEvaluatingItsCondition) {
  int evaluations = 0;
  TRIANGLE_CHECK(++evaluations < 0);
  EXPECT_EQ(evaluations, 0);
}

}  // namespace
