// KIND V1 V2 V3 in text writes what the dialogue writes for the same
// question between its last prompt and the next menu, byte for byte, with
// the same status: every report, the refusal, and the failure report of a
// fault or of a value that is no number, at the very code location the
// dialogue's own run gives, since both run the same code of one program.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "support/dialogue.h"
#include "support/number_tokens.h"
#include "support/printed_answer.h"
#include "support/question_runs.h"
#include "support/random_questions.h"

namespace testing_support {
namespace {

class OneShotTextTest : public ::testing::TestWithParam<Build> {};

// What the dialogue's answer is made of, so that a row keeps testing what it
// names.
struct Shape {
  std::size_t reports = 0;
  bool not_a_triangle = false;
  std::string_view failure_class;
};

constexpr Shape kOneReport{1, false, {}};
constexpr Shape kTwoReports{2, false, {}};
constexpr Shape kRefused{0, true, {}};
constexpr Shape kZeroDivide{0, false, "EZeroDivide"};
constexpr Shape kInvalidOp{0, false, "EInvalidOp"};
constexpr Shape kOverflow{0, false, "EOverflow"};
constexpr Shape kNotANumber{0, false, kInOutError};

struct TextCase {
  std::string_view what;
  Question question;
  Shape shape;
  // Typed in the dialogue, in the menu's order, in place of a value whose
  // line the dialogue would read otherwise ("5 junk" is 5 there, an empty
  // line is skipped): a token that it refuses at the same place. Empty
  // answers stand for the values themselves.
  std::array<std::string, 3> typed_instead = {};
};

// A real of exactly the longest size a token may have, and one byte more.
const std::string kLongestReal = std::string(63, '0') + "5";

std::vector<TextCase> TextCases(Build build) {
  const std::string full_width_three = Encode(build, "３");
  return {
      // Every kind, by name in any case and by digit; ssa takes its values
      // as BC CA B, choice 3 as B BC CA.
      {"sss", {"sss", {"3", "4", "5"}}, kOneReport},
      {"choice 1", {"1", {"3", "4", "5"}}, kOneReport},
      {"SSS in capitals", {"SSS", {"4", "5", "3"}}, kOneReport},
      {"sas", {"sas", {"5", "60", "8"}}, kOneReport},
      {"choice 2", {"2", {"5", "60", "8"}}, kOneReport},
      {"ssa, two reports", {"ssa", {"10", "6", "30"}}, kTwoReports},
      {"sSa, two reports", {"sSa", {"10", "6", "30"}}, kTwoReports},
      {"choice 3, two reports", {"3", {"30", "10", "6"}}, kTwoReports},
      {"ssa, one report", {"ssa", {"6", "10", "30"}}, kOneReport},
      {"choice 3, one report", {"3", {"30", "6", "10"}}, kOneReport},
      {"ssa, CA at the altitude", {"ssa", {"10", "5", "30"}}, kTwoReports},
      {"choice 3, CA at the altitude", {"3", {"30", "10", "5"}}, kTwoReports},
      {"asa", {"asa", {"45", "10", "60"}}, kOneReport},
      {"choice 4", {"4", {"45", "10", "60"}}, kOneReport},
      {"asa, angles past 180", {"ASA", {"100", "10", "100"}}, kOneReport},
      {"aas", {"aas", {"60", "70", "8"}}, kOneReport},
      {"choice 5", {"5", {"60", "70", "8"}}, kOneReport},
      {"asa with an infinite side", {"asa", {"30", "1e5120", "30"}}, kOneReport},
      {"a value of the longest token", {"sss", {kLongestReal, "4", "5"}}, kOneReport},
      // The refusals: the sides of a line, CA short of the altitude, and
      // choice 3's data that pass the altitude but give no positive AB.
      {"sss, a side the sum of the others", {"sss", {"1", "2", "3"}}, kRefused},
      {"ssa, CA short of the altitude", {"ssa", {"10", "4", "30"}}, kRefused},
      {"choice 3, no positive AB", {"3", {"150", "10", "6"}}, kRefused},
      {"ssa, no positive AB", {"ssa", {"10", "6", "150"}}, kRefused},
      // The arithmetic's faults, in the solving and in the stores.
      {"sas, no angle", {"sas", {"3", "0", "5"}}, kZeroDivide},
      {"aas, no angles", {"aas", {"0", "0", "10"}}, kZeroDivide},
      {"choice 5, no angles", {"5", {"0", "0", "10"}}, kZeroDivide},
      {"sss, no sides", {"sss", {"0", "0", "0"}}, kInvalidOp},
      {"sss, an infinite side", {"sss", {"1e5120", "4", "5"}}, kInvalidOp},
      {"ssa, an infinite CA", {"ssa", {"10", "1e5120", "30"}}, kInvalidOp},
      {"sss, the first store overflows", {"sss", {"1e309", "4", "5"}}, kOverflow},
      {"sss, the third store overflows", {"sss", {"3", "4", "1e309"}}, kOverflow},
      {"ssa, B's store overflows before BC's", {"ssa", {"10", "6", "1e400"}}, kOverflow},
      {"ssa, CA's store overflows", {"ssa", {"10", "1e400", "30"}}, kOverflow},
      {"sss, the area overflows", {"sss", {"1e200", "1e200", "1e200"}}, kOverflow},
      {"asa, the sides overflow", {"asa", {"30", "1e300", "30"}}, kOverflow},
      // A fault in the second solution of a flat triangle, after the first
      // one's report: its angle A's cosine comes out at 1 or just past it,
      // and the arc cosine divides by zero or takes the root of a negative.
      {"choice 3, a fault after a report",
       {"3", {"4.023846547055179e-15", "17", "2.563"}},
       {1, false, "EInvalidOp"}},
      {"ssa, a fault after a report",
       {"ssa", {"4.4856869042142957", "3.2574985754812222", "0"}},
       {1, false, "EZeroDivide"}},
      // A store that overflows comes before a later value that is no
      // number, as the dialogue reads them in turn.
      {"sss, an overflow before a value that is no number", {"sss", {"1e400", "junk", "5"}}, kOverflow},
      // Values that are no number, at each place.
      {"sss, the first value is junk", {"sss", {"junk", "4", "5"}}, kNotANumber},
      {"sss, the second value is junk", {"sss", {"3", "junk", "5"}}, kNotANumber},
      {"sss, the third value is junk", {"sss", {"3", "4", "junk"}}, kNotANumber},
      {"ssa, B (asked first) is junk", {"ssa", {"10", "6", "junk"}}, kNotANumber},
      {"ssa, BC (asked second) is junk", {"ssa", {"junk", "6", "30"}}, kNotANumber},
      {"choice 3, B is junk", {"3", {"junk", "10", "6"}}, kNotANumber},
      {"a number and more in one value", {"sss", {"3", "5 junk", "5"}}, kNotANumber, {"", "5junk", ""}},
      {"a blank before the number", {"asa", {"45", " 10", "60"}}, kNotANumber, {"", "x", ""}},
      {"an empty value", {"aas", {"60", "70", ""}}, kNotANumber, {"", "", "x"}},
      {"a token one byte too long", {"sss", {"3", "4", std::string(kTooLongReal)}}, kNotANumber},
      {"a full-width digit", {"sas", {full_width_three, "60", "8"}}, kNotANumber},
  };
}

TEST_P(OneShotTextTest, EachQuestionWritesWhatTheDialogueWritesForIt) {
  const Build build = GetParam();
  for (const TextCase& row : TextCases(build)) {
    SCOPED_TRACE(std::string(row.what) + ": " + Describe(row.question));
    std::array<std::string, 3> answers = InMenuOrder(row.question);
    for (std::size_t i = 0; i < 3; ++i) {
      if (!row.typed_instead[i].empty()) answers[i] = row.typed_instead[i];
    }
    const RunResult dialogue = AskDialogue(build, ChoiceOf(row.question.kind), answers);
    const std::optional<PrintedAnswer> printed = ReadPrintedAnswer(build, dialogue.output);
    ASSERT_TRUE(printed.has_value()) << dialogue.output;
    EXPECT_EQ(printed->reports.size(), row.shape.reports);
    EXPECT_EQ(printed->not_a_triangle, row.shape.not_a_triangle);
    EXPECT_EQ(printed->failure_class.value_or(""), row.shape.failure_class);
    EXPECT_EQ(dialogue.exit_status, row.shape.failure_class.empty() ? 0 : 1);

    const RunResult one_shot = AskCommandLine(build, row.question);
    EXPECT_EQ(one_shot.output, dialogue.output);
    EXPECT_EQ(one_shot.exit_status, dialogue.exit_status);
    EXPECT_EQ(one_shot.errors, "");
  }
}

// The same over questions drawn at random; the first few that differ are
// shown.
TEST_P(OneShotTextTest, RandomQuestionsWriteWhatTheDialogueWrites) {
  const Build build = GetParam();
  int differing = 0;
  for (const RandomQuestion& drawn : RandomQuestions(kFaceSeed, kFaceQuestions)) {
    const Question& question = drawn.question;
    const RunResult dialogue = AskDialogue(build, ChoiceOf(question.kind), InMenuOrder(question));
    const RunResult one_shot = AskCommandLine(build, question);
    if (one_shot.output != dialogue.output || one_shot.exit_status != dialogue.exit_status ||
        !one_shot.errors.empty()) {
      if (++differing > 10) continue;
      ADD_FAILURE() << Describe(question) << "\nthe dialogue (status " << dialogue.exit_status << "):\n"
                    << dialogue.output << "\nthe command line (status " << one_shot.exit_status << "):\n"
                    << one_shot.output << one_shot.errors;
    }
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_FOR_BOTH_BUILDS(OneShotTextTest);

}  // namespace
}  // namespace testing_support
