// Runs of the dialogue inside the harness's own process: a run that an
// arithmetic fault ends leaves the process as it found it, and the next run
// faults and is reported the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>

#include "console/console.h"
#include "support/dialogue.h"
#include "support/extended_precision.h"
#include "x87/x87.h"

namespace console {
namespace {

using testing_support::Build;
using testing_support::Encode;
using testing_support::MaskLocation;

// Standard output into a string; no input.
class StringSystem final : public System {
 public:
  Transfer Read(char* /*buffer*/, std::size_t /*size*/) override { return {}; }
  Transfer Write(const char* bytes, std::size_t size) override {
    output.append(bytes, size);
    return {size, {}};
  }
  bool OutputIsConsole() override { return false; }

  std::string output;
};

void DivideByZero() {
  WriteLine("dividing");
  volatile double zero = 0;
  const x87::Extended one = 1;
  x87::ToDouble(one / zero);
  WriteLine("not reached");
}

TEST(RunInProcessTest, RunsEndedByAFaultFollowOneAnother) {
  SKIP_WITHOUT_REAL_EXTENDED_PRECISION();
  const std::string expected = Encode(Build::kCp932,
                                      "dividing\r\nEZeroDivideがモジュール console_tests の XXXXXXXX "
                                      "で発生しました。\n0 による浮動小数点数除算.\r\n");
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    StringSystem system;
    EXPECT_EQ(RunInProcess(DivideByZero, system), 1);
    EXPECT_EQ(MaskLocation(Build::kCp932, system.output), expected);
  }
  // The process computes as before the runs: the division is masked again,
  // and SIGFPE, blocked while the fault's handler ran, is not blocked.
  volatile double zero = 0;
  EXPECT_TRUE(std::isinf(1.0 / zero));
  sigset_t blocked;
  ASSERT_EQ(sigprocmask(SIG_BLOCK, nullptr, &blocked), 0);
  EXPECT_EQ(sigismember(&blocked, SIGFPE), 0);
}

}  // namespace
}  // namespace console
