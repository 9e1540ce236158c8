// The banner and the menu: its exact bytes and what each answer does.
#include <gtest/gtest.h>

#include "support/dialogue.h"

namespace testing_support {
namespace {

class MenuTest : public ::testing::TestWithParam<Build> {};

TEST_P(MenuTest, ChoiceSixEndsAfterBannerAndMenu) {
  const Build build = GetParam();
  const RunResult result = RunSession(build, "6\r\n");
  EXPECT_EQ(result.output, Encode(build, Banner() + Menu()));
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.errors, "");
}

INSTANTIATE_FOR_BOTH_BUILDS(MenuTest);

}  // namespace
}  // namespace testing_support
