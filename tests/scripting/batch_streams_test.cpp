// The batch on failing and waiting streams: output that cannot be written
// ends the run with status 1 and, in JSON and CSV, one line on standard
// error that says why, except when its reader has gone; and a program that
// feeds one question at a time through pipes gets each answer before it
// writes the next.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/batch_run.h"
#include "support/child_process.h"
#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/record_shapes.h"

namespace testing_support {
namespace {

constexpr std::string_view kFormats[] = {"text", "json", "csv"};

std::string Questions(int count) {
  std::string input;
  for (int i = 0; i < count; ++i) input += "sss 3 4 5\n";
  return input;
}

class BatchStreamsTest : public ::testing::TestWithParam<Build> {};

// A full device and a closed descriptor, after one question's record and
// after many blocks of them; a reader that closes its pipe before the first
// write and after the first byte.
TEST_P(BatchStreamsTest, FailingOutputEndsWithStatusOne) {
  const Build build = GetParam();
  struct Case {
    const char* name;
    RunOptions options;
    std::string input;
    std::string_view reason;  // standard error's words; empty: nothing is said
  };
  std::vector<Case> cases = {
      {"a full device, one record", {}, Questions(1), "No space left on device"},
      {"a full device, many blocks", {}, Questions(5000), "No space left on device"},
      {"closed output, one record", {}, Questions(1), "Bad file descriptor"},
      {"closed output, many blocks", {}, Questions(5000), "Bad file descriptor"},
      {"a reader gone before the first write", {}, Questions(5000), ""},
      {"a reader gone after the first byte", {}, Questions(5000), ""},
  };
  cases[0].options.output.path = cases[1].options.output.path = "/dev/full";
  cases[2].options.output.closed = cases[3].options.output.closed = true;
  cases[4].options.close_output_after = 0;
  cases[5].options.close_output_after = 1;
  for (const Case& c : cases) {
    for (const std::string_view format : kFormats) {
      const RunResult result = RunBatch(build, format, c.input, {}, c.options);
      const std::string where = std::string(format) + ", " + c.name;
      EXPECT_EQ(result.signal, 0) << where;
      EXPECT_EQ(result.exit_status, 1) << where;
      // The text face is the dialogue's, whose failure report goes where its
      // output goes, and is lost with it.
      const bool said = format != "text" && !c.reason.empty();
      EXPECT_EQ(result.errors,
                said ? ErrorLine(build, "cannot write standard output: " + std::string(c.reason)) : "")
          << where;
    }
  }
}

// A run of the batch on three pipes that the test holds.
class BatchOnPipes {
 public:
  BatchOnPipes(Build build, std::string_view format) {
    // A question written after the program has gone fails the test, not the
    // test program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous_sigpipe_);
    SetDescriptorFlags(output_.read_end.Get(), /*non_blocking=*/true);
    SetDescriptorFlags(errors_.read_end.Get(), /*non_blocking=*/true);
    std::vector<std::string> argv = ProgramCommand(build);
    argv.insert(argv.end(), {"--batch", "--format=" + std::string(format)});
    child_.emplace(argv,
                   ChildStreams{input_.read_end.Get(), output_.write_end.Get(), errors_.write_end.Get()});
    input_.read_end.Close();
    output_.write_end.Close();
    errors_.write_end.Close();
  }
  BatchOnPipes(const BatchOnPipes&) = delete;
  BatchOnPipes& operator=(const BatchOnPipes&) = delete;
  ~BatchOnPipes() {
    child_.reset();
    sigaction(SIGPIPE, &previous_sigpipe_, nullptr);
  }

  [[nodiscard]] bool Write(std::string_view bytes) const {
    return write(input_.write_end.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  void CloseInput() { input_.write_end.Close(); }

  // What arrives on the output or on standard error until it holds `size`
  // bytes, its end comes or the deadline passes.
  std::string Output(std::size_t size) { return Receive(output_.read_end.Get(), size); }
  std::string Errors(std::size_t size) { return Receive(errors_.read_end.Get(), size); }

  std::optional<int> WaitForExit() { return child_->WaitForExit(deadline_); }

 private:
  [[nodiscard]] std::string Receive(int fd, std::size_t size) const {
    std::string bytes;
    while (bytes.size() < size && !deadline_.Passed()) {
      pollfd ready{fd, POLLIN, 0};
      if (poll(&ready, 1, 10) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(fd, buffer, std::min(sizeof buffer, size - bytes.size()));
      if (n == 0) break;
      if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
  }

  struct sigaction previous_sigpipe_ {};
  // Generous: an answer that has not come by then is not coming.
  Deadline deadline_{std::chrono::seconds(10)};
  Pipe input_;
  Pipe output_;
  Pipe errors_;
  std::optional<ChildProcess> child_;
};

// The driver writes one question, waits for its answer, then writes the
// next, as a program that keeps the batch open as a service does. The first
// question ends in a lone CR, which the batch must take for the line's end
// without waiting for an LF; the LF that then comes first belongs to it.
TEST_P(BatchStreamsTest, DriverGetsEachAnswerBeforeWritingTheNext) {
  const Build build = GetParam();
  for (const std::string_view format : kFormats) {
    const auto answer = [&](std::uint64_t line) {
      if (format == "json") return Solved345Json("-", line);
      if (format == "csv") return Solved345Csv("-", line);
      return Encode(build, Report345() + "\r\n");
    };
    BatchOnPipes batch(build, format);
    if (format == "csv") {
      const std::string header = std::string(kCsvHeader) + "\r\n";
      EXPECT_EQ(batch.Output(header.size()), header) << "the header before the first question";
    }
    ASSERT_TRUE(batch.Write("sss 3 4 5\r"));
    EXPECT_EQ(batch.Output(answer(1).size()), answer(1)) << format << ": the first answer";
    ASSERT_TRUE(batch.Write("\nsss 3 4 5\r\n"));
    EXPECT_EQ(batch.Output(answer(2).size()), answer(2)) << format << ": the second answer";
    ASSERT_TRUE(batch.Write("x 1\n"));
    const std::string_view wrong = "a question is a kind and three values";
    if (format == "text") {
      const std::string line = ErrorLine(build, "-:3: " + std::string(wrong));
      EXPECT_EQ(batch.Errors(line.size()), line) << format << ": the line that is no question";
    } else {
      const std::string record =
          format == "json" ? ErrorJson("-", 3, "", wrong, "x 1") : ErrorCsv("-", 3, "", wrong);
      EXPECT_EQ(batch.Output(record.size()), record) << format << ": the line that is no question";
    }
    ASSERT_TRUE(batch.Write("sss 3 4 5\n"));
    EXPECT_EQ(batch.Output(answer(4).size()), answer(4)) << format << ": the answer after it";
    batch.CloseInput();
    const std::optional<int> status = batch.WaitForExit();
    ASSERT_TRUE(status.has_value()) << format << ": the run did not end with its input";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << format << ": wait status " << *status;
    EXPECT_EQ(batch.Output(1), "") << format << ": output after the last answer";
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(BatchStreamsTest);

}  // namespace
}  // namespace testing_support
