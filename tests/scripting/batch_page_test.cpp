// The page of --draw beside a batch: one figure for each report or refusal,
// in the questions' order, none for a line that is no question, a value that
// is none or a fault; the figures before a fault stay, and the page is the
// one the dialogue draws for the same questions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/batch_run.h"
#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/text_count.h"

namespace testing_support {
namespace {

// Two reports, a refusal, a line that is no question, a value that is none,
// two reports of one question, a fault, a report.
constexpr std::string_view kQuestions =
    "sss 3 4 5\nsss 1 2 3\nx 1\nsss x 4 5\nssa 10 6 30\nsas 3 0 5\nsss 6 8 10\n";
// The dialogue's answers for the questions before the fault, and after it.
constexpr std::string_view kAnswersBeforeTheFault = "1\r3\r4\r5\r1\r1\r2\r3\r3\r30\r10\r6\r";
constexpr std::string_view kAnswersAfterTheFault = "1\r6\r8\r10\r";
constexpr std::string_view kFaultAnswers = "2\r3\r0\r5\r";

constexpr std::string_view kPageEnd = "</body>\n</html>\n";
constexpr std::string_view kFigureEnd = "</figure>\n";

const std::vector<std::string> kCaptions = {
    R"(<b>３辺</b> 辺 AB = 3.00 <span class="x">(3)</span>、辺 BC = 4.00 <span class="x">(4)</span>、辺 CA = 5.00 <span class="x">(5)</span>)",
    R"(<b>３辺</b> 辺 AB = 1.00 <span class="x">(1)</span>、辺 BC = 2.00 <span class="x">(2)</span>、辺 CA = 3.00 <span class="x">(3)</span>)",
    R"(<b>２辺１角</b> 角 B = 30.00° <span class="x">(30)</span>、辺 BC = 10.00 <span class="x">(10)</span>、辺 CA = 6.00 <span class="x">(6)</span> (2 つの解の 1 つ目))",
    R"(<b>２辺１角</b> 角 B = 30.00° <span class="x">(30)</span>、辺 BC = 10.00 <span class="x">(10)</span>、辺 CA = 6.00 <span class="x">(6)</span> (2 つの解の 2 つ目))",
    R"(<b>３辺</b> 辺 AB = 6.00 <span class="x">(6)</span>、辺 BC = 8.00 <span class="x">(8)</span>、辺 CA = 10.00 <span class="x">(10)</span>)",
};

std::vector<std::string> Captions(std::string_view page) {
  constexpr std::string_view kOpen = "<figcaption>";
  constexpr std::string_view kClose = "</figcaption>";
  std::vector<std::string> captions;
  for (std::size_t at = page.find(kOpen); at != std::string_view::npos; at = page.find(kOpen, at)) {
    at += kOpen.size();
    captions.emplace_back(page.substr(at, page.find(kClose, at) - at));
  }
  return captions;
}

// The page the dialogue draws for `answers`.
std::string DialoguePage(Build build, std::string_view answers, const std::filesystem::path& page) {
  RunOptions options;
  options.arguments = {"--draw", page.string()};
  RunProgram(ProgramCommand(build), answers, options);
  return Contents(page);
}

class BatchPageTest : public ::testing::TestWithParam<Build> {};

// JSON and CSV go on after a fault: every report and refusal has its
// figure, and the page ends whole.
TEST_P(BatchPageTest, RecordsDrawEveryReportAndRefusal) {
  const Build build = GetParam();
  const ScratchFolder folder;
  const std::filesystem::path page = folder.Path() / "page.html";
  const std::string expected = DialoguePage(
      build, std::string(kAnswersBeforeTheFault) + std::string(kAnswersAfterTheFault) + "6\r", page);
  ASSERT_TRUE(expected.ends_with(kPageEnd));
  for (const std::string_view format : {"json", "csv"}) {
    const RunResult result = RunBatch(build, format, kQuestions, {"--draw", page.string()});
    EXPECT_EQ(result.exit_status, 1) << format;
    const std::string drawn = Contents(page);
    EXPECT_EQ(Captions(drawn), kCaptions) << format;
    EXPECT_EQ(Count(drawn, "<figure>\n"), kCaptions.size()) << format;
    EXPECT_EQ(Count(drawn, kFigureEnd), kCaptions.size()) << format;
    EXPECT_TRUE(drawn.ends_with(kPageEnd)) << format;
    EXPECT_EQ(drawn, expected) << format;
  }
}

// The text face ends with the dialogue's failure report at a fault, and at
// a value that is no number: the figures before it stay, whole, and the
// page has no end, as the dialogue's own page after its failure report.
TEST_P(BatchPageTest, TextKeepsTheFiguresBeforeItsFailureReport) {
  const Build build = GetParam();
  const ScratchFolder folder;
  const std::filesystem::path page = folder.Path() / "page.html";
  const struct {
    const char* name;
    std::string questions;
    std::string answers;  // the dialogue's, to the same end
    std::size_t figures;
  } cases[] = {
      {"a fault", "sss 3 4 5\nsss 1 2 3\nx 1\nssa 10 6 30\nsas 3 0 5\nsss 6 8 10\n",
       std::string(kAnswersBeforeTheFault) + std::string(kFaultAnswers), 4},
      {"a value that is no number", std::string(kQuestions), "1\r3\r4\r5\r1\r1\r2\r3\r1\rx\r", 2},
  };
  for (const auto& c : cases) {
    const std::string expected = DialoguePage(build, c.answers, page);
    const RunResult result = RunBatch(build, "text", c.questions, {"--draw", page.string()});
    EXPECT_EQ(result.exit_status, 1) << c.name;
    const std::string drawn = Contents(page);
    const std::vector<std::string> before(kCaptions.begin(),
                                          kCaptions.begin() + static_cast<long>(c.figures));
    EXPECT_EQ(Captions(drawn), before) << c.name;
    EXPECT_EQ(Count(drawn, kFigureEnd), c.figures) << c.name;
    EXPECT_TRUE(drawn.ends_with(kFigureEnd)) << c.name;
    EXPECT_EQ(Count(drawn, kPageEnd), 0u) << c.name;
    EXPECT_EQ(drawn, expected) << c.name;
  }
}

// Both programs draw the same page, UTF-8 whatever their output's encoding.
TEST(BatchPageOfBothProgramsTest, IsTheSame) {
  const ScratchFolder folder;
  std::string pages[2];
  int index = 0;
  for (const Build build : {Build::kCp932, Build::kUtf8}) {
    const std::filesystem::path page = folder.Path() / (BuildName(build) + ".html");
    RunBatch(build, "json", kQuestions, {"--draw=" + page.string()});
    pages[index++] = Contents(page);
  }
  EXPECT_EQ(pages[0], pages[1]);
  EXPECT_EQ(Captions(pages[0]), kCaptions);
}

INSTANTIATE_FOR_BOTH_BUILDS(BatchPageTest);

}  // namespace
}  // namespace testing_support
