// The program's file name as Linux reports it, in the report's buffer.
#include <gtest/gtest.h>

#include <string_view>

#include "console/platform.h"

namespace console {
namespace {

TEST(ProgramFileNameTest, IsTheFilesNameWithoutItsFolders) {
  char buffer[4096];
  EXPECT_EQ(ProgramFileName(buffer), "console_tests");
}

// A path that fills the whole buffer may be cut short, and its last part
// then need not be the file's name.
TEST(ProgramFileNameTest, PathFillingTheBufferIsNamedQuestionMark) {
  char buffer[8];
  EXPECT_EQ(ProgramFileName(buffer), "?");
}

}  // namespace
}  // namespace console
