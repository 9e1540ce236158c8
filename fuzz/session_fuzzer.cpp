// Whole sessions from arbitrary input. Each input is run twice, with standard
// output taken as a console (written out at every statement) and as a file or
// pipe (written in 128-byte blocks), the second with a page of drawings; both
// runs must write the same bytes and end the same way: normally (status 0)
// after the menu prompt, or with the failure report (status 1). The one
// difference allowed is the line end that follows the menu prompt on a
// console when input ends there. The page is its head and whole figures, and
// its end after a normal end only.
//
// The input also says where each read of standard input ends, as a pipe or a
// terminal cuts them, and each run cuts them its own way: the output must not
// depend on how the input arrives. Its first byte gives the length of two
// tables of reads, the console run's in its low four bits and the block run's
// in its high four; the tables' bytes follow, the console run's first, and
// the rest is standard input, the same for both runs. Each byte of a table is
// a read of at most its low seven bits plus one bytes (1 to 128) that, with
// the high bit set, also ends after a line feed, as a terminal gives a line;
// a run takes its table's reads in turn, over and over. An empty table reads
// as much as the buffer takes, as from a file. So the input 0x00 "1\n3\n4\n5\n"
// is the session 1, 3, 4, 5 read whole by both runs; 0x21 0xFF 0x00 0x01
// "1\n3\n4\n5\n" is the same session read a line at a time by the console run
// and one byte, then two, then one again and so on by the block run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "dialogue/menu.h"
#include "support/failure_report.h"
#include "support/memory_system.h"
#include "support/page_shape.h"
#include "texts/texts.h"

namespace {

// Longer inputs only repeat the menu; the cap keeps each run short.
constexpr std::size_t kMaxInput = 4096;

// The report's "がモジュール " and " で発生しました。" in CP932.
constexpr std::string_view kRaisedIn = "\x82\xaa\x83\x82\x83\x57\x83\x85\x81\x5b\x83\x8b ";
constexpr std::string_view kOccurred = " \x82\xc5\x94\xad\x90\xb6\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42";

// A finding: stops the target with a message on standard error.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "\n==== %s\n", what);
  std::abort();
}

// The input's header: the two tables of reads, then where the session starts.
struct SessionInput {
  std::span<const std::uint8_t> console;
  std::span<const std::uint8_t> block;
  std::span<const std::uint8_t> session;
};

SessionInput SplitInput(std::span<const std::uint8_t> input) {
  if (input.empty()) return {.session = input};
  const std::size_t console = std::min<std::size_t>(input[0] & 0x0F, input.size() - 1);
  const std::size_t block = std::min<std::size_t>(input[0] >> 4, input.size() - 1 - console);
  return {input.subspan(1, console), input.subspan(1 + console, block), input.subspan(1 + console + block)};
}

// The in-memory standard streams, with standard input cut into the reads of
// a table (see the top of the file).
class CutInputSystem final : public console::System {
 public:
  CutInputSystem(std::span<const std::uint8_t> input, std::span<const std::uint8_t> reads, bool console)
      : memory_({reinterpret_cast<const char*>(input.data()), input.size()}, console), reads_(reads) {}

  console::Transfer Read(char* buffer, std::size_t size) override {
    if (reads_.empty()) return memory_.Read(buffer, size);
    const std::uint8_t read = reads_[next_read_];
    next_read_ = (next_read_ + 1) % reads_.size();
    const std::size_t most = std::min<std::size_t>(size, (read & 0x7F) + 1);
    if ((read & 0x80) == 0) return memory_.Read(buffer, most);
    const std::span<char> line(buffer, most);
    std::size_t count = 0;
    while (count < most && memory_.Read(&line[count], 1).count == 1) {
      if (line[count++] == '\n') break;
    }
    return {count, {}};
  }

  console::Transfer Write(const char* bytes, std::size_t size) override { return memory_.Write(bytes, size); }

  bool OutputIsConsole() override { return memory_.OutputIsConsole(); }

  console::Transfer WritePage(const char* bytes, std::size_t size) override {
    return memory_.WritePage(bytes, size);
  }

  void CutPage(std::size_t size) override { memory_.CutPage(size); }

  testing_support::MemorySystem& Memory() { return memory_; }

 private:
  testing_support::MemorySystem memory_;
  std::span<const std::uint8_t> reads_;
  std::size_t next_read_ = 0;
};

struct Session {
  int status = -1;
  std::string output;
  std::string page;
};

Session RunSession(std::span<const std::uint8_t> input, std::span<const std::uint8_t> reads, bool console,
                   bool drawing) {
  CutInputSystem system(input, reads, console);
  const int status = drawing ? console::RunInProcess(dialogue::RunMenu, system, "page.html")
                             : console::RunInProcess(dialogue::RunMenu, system);
  return {status, std::move(system.Memory().output), std::move(system.Memory().page)};
}

// The head, then whole figures, then the end after a normal end only.
void CheckPage(const Session& session) {
  if (const auto fault = testing_support::PageShapeFault(session.page, session.status == 0)) {
    Fail(std::string(*fault).c_str());
  }
}

// Line feeds without a CR before them.
std::size_t BareLineFeeds(std::string_view output) {
  std::size_t count = 0;
  for (std::size_t at = output.find('\n'); at != std::string_view::npos; at = output.find('\n', at + 1)) {
    if (at == 0 || output[at - 1] != '\r') ++count;
  }
  return count;
}

// "<class>がモジュール <file> の <8 hex digits> で発生しました。" LF, "<message>." CR LF,
// after whatever the run wrote before (maybe a prompt on the same line).
void CheckReport(std::string_view output) {
  if (!output.ends_with(".\r\n")) Fail(R"(the failure report does not end with ".\r\n")");
  const std::size_t first_end = output.rfind('\n', output.size() - 3);
  if (first_end == std::string_view::npos) Fail("the failure report has no first line");
  const std::size_t first_start = first_end == 0 ? 0 : output.rfind('\n', first_end - 1) + 1;
  const std::string_view first = output.substr(first_start, first_end - first_start);
  if (first.find(kRaisedIn) == std::string_view::npos) Fail("the failure report has no \"がモジュール \"");
  if (!first.ends_with(kOccurred)) Fail("the failure report's first line has the wrong end");
  if (!testing_support::ReportedLocation(testing_support::Build::kCp932, first)) {
    Fail("the failure report has no 8-digit code location");
  }
  if (BareLineFeeds(output) != 1) Fail("a line other than the report's first ends without CR");
}

void CheckEnd(int status, std::string_view output) {
  switch (status) {
    case 0:
      if (!output.ends_with(texts::Shown().MenuPrompt))
        Fail("the run ended normally elsewhere than at the menu");
      if (BareLineFeeds(output) != 0) Fail("a line ends without CR");
      return;
    case 1: CheckReport(output); return;
    default: Fail("the run ended with neither status 0 nor 1");
  }
}

// A console run's output as a file or pipe would have it: on a console, input
// that ends at the menu also ends the prompt's line, the only CR LF that a
// normal end can leave after the prompt.
std::string_view AsOnAFile(const Session& console_run) {
  constexpr std::string_view kLineEnd = "\r\n";
  std::string_view output = console_run.output;
  if (console_run.status == 0 && output.ends_with(kLineEnd)) output.remove_suffix(kLineEnd.size());
  return output;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const SessionInput input = SplitInput({data, size});
  const Session console_run = RunSession(input.session, input.console, true, false);
  const Session block_run = RunSession(input.session, input.block, false, true);
  const std::string_view console_output = AsOnAFile(console_run);
  CheckEnd(console_run.status, console_output);
  CheckPage(block_run);
  if (block_run.status != console_run.status) Fail("the console and block runs ended differently");
  if (block_run.output != console_output) {
    std::size_t at = 0;
    while (at < console_output.size() && at < block_run.output.size() &&
           console_output[at] == block_run.output[at]) {
      ++at;
    }
    std::fprintf(stderr, "console run: %zu bytes, block run: %zu bytes, first difference at %zu\n",
                 console_output.size(), block_run.output.size(), at);
    Fail("the console and block runs wrote different bytes");
  }
  return 0;
}
