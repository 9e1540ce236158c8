// Standard output on a pipe: the output reaches the reader only in full blocks
// of 128 bytes and at the end of the run, never at the end of a line or of a
// prompt, and reading input writes nothing out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"
#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/tracer.h"

namespace testing_support {
namespace {

constexpr std::size_t kBlock = 128;

std::size_t WholeBlocks(std::size_t size) { return size / kBlock * kBlock; }

// One answer and what the dialogue writes after it up to the next question
// (for the first step, no answer and what comes before the first question).
struct Step {
  std::string answer;
  std::string output;
};

std::string Answer(std::string_view number) { return std::string(number) + "\r\n"; }

std::string ChoiceOne(std::string_view ab, std::string_view bc, std::string_view ca,
                      std::vector<Step>& steps) {
  steps.push_back({Answer("1"), "辺 AB ? "});
  steps.push_back({Answer(ab), "辺 BC ? "});
  steps.push_back({Answer(bc), "辺 CA ? "});
  return Answer(ca);
}

// Several choices in a row: three solved triangles, one refused, one number
// that is no choice; the session ends with choice 6.
std::vector<Step> SeveralChoices() {
  std::vector<Step> steps{{"", Banner() + Menu()}};
  std::string last = ChoiceOne("3", "4", "5", steps);
  steps.push_back({last, Report345() + Menu()});
  last = ChoiceOne("6", "8", "10", steps);
  steps.push_back(
      {last, Report(" 53.13", " 90.00", " 36.87", "  6.00", "  8.00", " 10.00", " 24.00") + Menu()});
  last = ChoiceOne("1", "2", "3", steps);
  steps.push_back({last, NotATriangle() + Menu()});
  steps.push_back({Answer("7"), Menu()});
  last = ChoiceOne("-3", "-4", "-5", steps);
  steps.push_back(
      {last, Report(" 53.13", " 90.00", " 36.87", " -3.00", " -4.00", " -5.00", "  6.00") + Menu()});
  return steps;
}

// A run of a build with its standard input, output and error on pipes; the
// test writes the answers and reads the output as a driving program would.
class PipeSession {
 public:
  explicit PipeSession(const std::vector<std::string>& argv) {
    // An answer written after the program has gone fails the test, not the
    // test program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous_sigpipe_);
    SetDescriptorFlags(output_.read_end.Get(), /*non_blocking=*/true);
    SetDescriptorFlags(errors_.read_end.Get(), /*non_blocking=*/true);
    child_.emplace(argv,
                   ChildStreams{input_.read_end.Get(), output_.write_end.Get(), errors_.write_end.Get()});
    input_.read_end.Close();
    output_.write_end.Close();
    errors_.write_end.Close();
  }

  PipeSession(const PipeSession&) = delete;
  PipeSession& operator=(const PipeSession&) = delete;
  ~PipeSession() {
    child_.reset();
    sigaction(SIGPIPE, &previous_sigpipe_, nullptr);
  }

  ChildProcess& Child() { return *child_; }
  [[nodiscard]] const Deadline& Limit() const { return deadline_; }

  // Writes `answer`; true once the program has taken it and waits for more.
  ::testing::AssertionResult AnswerAndWait(std::string_view answer) {
    const std::uint64_t taken = child_->BytesRead();
    if (!Write(answer)) return ::testing::AssertionFailure() << "the answer could not be written";
    if (child_->WaitUntilReadingInput(deadline_, taken + answer.size())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program did not come back to read after " << ::testing::PrintToString(std::string(answer));
  }

  [[nodiscard]] bool Write(std::string_view bytes) const {
    return write(input_.write_end.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  void CloseInput() { input_.write_end.Close(); }
  // The reader goes away.
  void CloseOutput() { output_.read_end.Close(); }

  // What the output pipe holds now.
  [[nodiscard]] std::string Output() const { return ReadAvailable(output_.read_end.Get()); }
  // The rest of the output, up to its end.
  std::string OutputToEnd() { return ReadToEnd(output_.read_end.Get(), deadline_); }
  std::string Errors() { return ReadToEnd(errors_.read_end.Get(), deadline_); }

 private:
  struct sigaction previous_sigpipe_ {};
  Deadline deadline_;
  Pipe input_;
  Pipe output_;
  Pipe errors_;
  std::optional<ChildProcess> child_;
};

class PipeTest : public ::testing::TestWithParam<Build> {};

TEST_P(PipeTest, PromptStaysInTheBufferWhileTheProgramWaitsForTheAnswer) {
  const Build build = GetParam();
  const std::string expected = Encode(build, Banner() + Menu());
  const std::size_t arrived = WholeBlocks(expected.size());
  // The prompt ends in the last, partial block: it must not be seen yet.
  ASSERT_LT(arrived, expected.size());
  ASSERT_GT(arrived, 0u);

  PipeSession session({ProgramPath(build)});
  ASSERT_TRUE(session.Child().WaitUntilReadingInput(session.Limit()));
  const std::string first = session.Output();
  EXPECT_EQ(first, expected.substr(0, arrived));

  ASSERT_TRUE(session.Write("6\r\n"));
  const std::optional<int> status = session.Child().WaitForExit(session.Limit());
  ASSERT_TRUE(status.has_value()) << "the run did not end after choice 6";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
  EXPECT_EQ(first + session.OutputToEnd(), expected);
  EXPECT_EQ(session.Errors(), "");
}

TEST_P(PipeTest, LongSessionArrivesInWholeBlocksOnly) {
  const Build build = GetParam();
  PipeSession session({ProgramPath(build)});
  std::string expected;
  std::string received;
  for (const Step& step : SeveralChoices()) {
    if (step.answer.empty()) {
      ASSERT_TRUE(session.Child().WaitUntilReadingInput(session.Limit()));
    } else {
      ASSERT_TRUE(session.AnswerAndWait(step.answer));
    }
    expected += Encode(build, step.output);
    received += session.Output();
    ASSERT_EQ(received, expected.substr(0, WholeBlocks(expected.size())))
        << "after the answer " << ::testing::PrintToString(step.answer) << ", " << expected.size()
        << " bytes written in all";
  }
  ASSERT_TRUE(session.Write("6\r\n"));
  const std::optional<int> status = session.Child().WaitForExit(session.Limit());
  ASSERT_TRUE(status.has_value()) << "the run did not end after choice 6";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
  EXPECT_EQ(received + session.OutputToEnd(), expected);
  EXPECT_EQ(session.Errors(), "");
}

// A reader that goes away after the whole blocks, before the last one: the
// last write is refused and the run ends with status 1, not 0.
TEST_P(PipeTest, ReaderGoneBeforeTheLastBlockEndsWithStatusOne) {
  const Build build = GetParam();
  const std::string expected = Encode(build, Banner() + Menu());
  PipeSession session({ProgramPath(build)});
  ASSERT_TRUE(session.Child().WaitUntilReadingInput(session.Limit()));
  EXPECT_EQ(session.Output(), expected.substr(0, WholeBlocks(expected.size())));
  session.CloseOutput();
  ASSERT_TRUE(session.Write("6\r\n"));
  const std::optional<int> status = session.Child().WaitForExit(session.Limit());
  ASSERT_TRUE(status.has_value()) << "the run did not end after choice 6";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "wait status " << *status;
  EXPECT_EQ(session.Errors(), "");
}

// The sizes of the program's writes to standard output, seen by the system
// call tracer: every write but the last is one full block, and the last one
// holds the rest.
struct TracedWrite {
  std::string fd;
  long size = -1;
  long result = -1;
};

// Lines such as: write(1, ""..., 128)   = 128, to the standard streams
// (descriptors 0 to 2). Writes to any other descriptor are not the program's:
// a sanitizer's run-time probes memory through a pipe of its own.
std::vector<TracedWrite> WritesIn(const std::string& trace) {
  std::vector<TracedWrite> writes;
  std::istringstream lines(trace);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("write(", 0) != 0) continue;
    TracedWrite traced;
    traced.fd = line.substr(6, line.find(',') - 6);
    const std::size_t equals = line.rfind(" = ");
    const std::size_t close_paren = line.rfind(')', equals);
    const std::size_t last_comma = line.rfind(", ", close_paren);
    if (equals == std::string::npos || close_paren == std::string::npos || last_comma == std::string::npos) {
      continue;
    }
    traced.size = std::strtol(line.c_str() + last_comma + 2, nullptr, 10);
    traced.result = std::strtol(line.c_str() + equals + 3, nullptr, 10);
    // Other descriptors are not the program's streams: a sanitizer's
    // run-time, for one, talks to itself through a pipe.
    if (traced.fd == "0" || traced.fd == "1" || traced.fd == "2") writes.push_back(traced);
  }
  return writes;
}

TEST_P(PipeTest, EveryWriteButTheLastIsOneFullBlock) {
  if (!TracerWorks()) GTEST_SKIP() << kTracer << " cannot trace here";
  const Build build = GetParam();
  std::string input;
  std::string expected;
  for (const Step& step : SeveralChoices()) {
    input += step.answer;
    expected += Encode(build, step.output);
  }
  input += "6\r\n";

  char trace_path[] = "/tmp/pipe_test_trace_XXXXXX";
  const int trace_fd = mkstemp(trace_path);
  ASSERT_GE(trace_fd, 0);
  close(trace_fd);
  PipeSession session({kTracer, "-qq", "-e", "trace=write", "-e", "signal=none", "-s", "0", "-o", trace_path,
                       ProgramPath(build)});
  ASSERT_TRUE(session.Write(input));
  session.CloseInput();
  const std::string output = session.OutputToEnd();
  const std::optional<int> status = session.Child().WaitForExit(session.Limit());
  std::ifstream trace_file(trace_path);
  std::stringstream trace;
  trace << trace_file.rdbuf();
  std::remove(trace_path);

  ASSERT_TRUE(status.has_value()) << "the traced run did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
  ASSERT_EQ(output, expected);

  const std::vector<TracedWrite> writes = WritesIn(trace.str());
  ASSERT_EQ(writes.size(), (expected.size() + kBlock - 1) / kBlock) << trace.str();
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const long size = i + 1 < writes.size()
                          ? static_cast<long>(kBlock)
                          : static_cast<long>(expected.size() - (writes.size() - 1) * kBlock);
    EXPECT_EQ(writes[i].fd, "1") << trace.str();
    EXPECT_EQ(writes[i].size, size) << "write " << i << "\n" << trace.str();
    EXPECT_EQ(writes[i].result, size) << "write " << i << "\n" << trace.str();
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(PipeTest);

}  // namespace
}  // namespace testing_support
