// --lang: the English dialogue's exact bytes in both programs, the Japanese
// bytes kept with --lang=ja, and over random sessions the English output
// that is the Japanese one with each Japanese text put in English, nothing
// else changed, in the dialogue and in the scripting face's formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/dialogue.h"
#include "support/english.h"
#include "support/question_runs.h"
#include "support/random_questions.h"

#ifndef TRIANGLE_TEXT_TABLES
#error "The build defines TRIANGLE_TEXT_TABLES, the folder of the text tables"
#endif

namespace testing_support {
namespace {

// Runs the program in English and in Japanese and compares whole outputs byte for byte, in both
// builds. The first half feeds fixed sessions and options through RunEnglish or Command and checks
// them against expected texts put together by hand. The second half reads the two text tables,
// pairs them into a Translation and applies it to the Japanese output of random questions; the
// result must equal the English output. RunEnglish masks the location in a failure report, while
// runs made through Command are compared unmasked.
std::vector<std::string> Command(Build build, std::vector<std::string> options) {
  std::vector<std::string> command = ProgramCommand(build);
  for (std::string& option : options) command.push_back(std::move(option));
  return command;
}

// The options come by value, so the language option can be put in front of the caller's arguments
// without changing the caller's copy. The location is masked before returning, which lets the
// expected reports be written without knowing its digits.
RunResult RunEnglish(Build build, std::string_view input, RunOptions options = {}) {
  options.arguments.insert(options.arguments.begin(), kEnglish);
  RunResult result = RunProgram(ProgramCommand(build), input, options);
  result.output = MaskEnglishLocation(result.output);
  return result;
}

class EnglishDialogueTest : public ::testing::TestWithParam<Build> {};

struct EnglishSession {
  std::string_view name;
  std::string input;
  std::string output;  // after the banner and the first menu, as UTF-8
  // Cases that leave this out expect a normal end; those that end in a failure report set 1.
  int exit_status = 0;
};

TEST_P(EnglishDialogueTest, EverySessionShowsTheEnglishTexts) {
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  const std::string menu = EnglishMenu();
  // A session that reaches the 6, or runs out of input at the menu, shows one more menu last; one
  // that fails stops at its report, and the rest of its input goes unread. Choice 2 with 5, 60 and
  // 8 gives CA = sqrt(25 + 64 - 40) = 7.00. Choice 3 with 30, 10 and 6 gives sin A = 10 × 0.5 / 6
  // = 0.833, which both 56.44 and 123.56 degrees satisfy, hence two reports with no menu between
  // them. 1e309 is beyond the range of a double, so it fails at its own prompt.
  const std::vector<EnglishSession> sessions = {
      {"every choice",
       "1\r\n3\r\n4\r\n5\r\n2\r\n5\r\n60\r\n8\r\n4\r\n45\r\n10\r\n60\r\n5\r\n60\r\n70\r\n8\r\n6\r\n",
       kEnglishAskThreeSides + EnglishReport345() + menu + kEnglishAskIncludedAngle +
           EnglishReport(" 81.79", " 60.00", " 38.21", "  5.00", "  8.00", "  7.00", " 17.32") + menu +
           kEnglishAskIncludedSide +
           EnglishReport(" 75.00", " 45.00", " 60.00", "  8.97", " 10.00", "  7.32", " 31.70") + menu +
           kEnglishAskOtherSide +
           EnglishReport(" 60.00", " 70.00", " 50.00", "  7.08", "  8.00", "  8.68", " 26.60") + menu},
      {"choice 3's two reports", "3\r\n30\r\n10\r\n6\r\n6\r\n",
       kEnglishAskOtherAngle +
           EnglishReport(" 56.44", " 30.00", " 93.56", " 11.98", " 10.00", "  6.00", " 29.94") +
           EnglishReport("123.56", " 30.00", " 26.44", "  5.34", " 10.00", "  6.00", " 13.36") + menu},
      {"a refusal", "1\r\n1\r\n2\r\n3\r\n6\r\n", kEnglishAskThreeSides + EnglishNotATriangle() + menu},
      {"not a number at the menu", "x\r\n", EnglishFailureReport(program, kInOutError, kEnglishNotANumber),
       1},
      {"not a number for a value", "2\r\n3\r\n9O\r\n",
       "Side AB ? Angle B ? " + EnglishFailureReport(program, kInOutError, kEnglishNotANumber), 1},
      {"a division by zero", "1\r\n3\r\n0\r\n0\r\n",
       kEnglishAskThreeSides + EnglishFailureReport(program, "EZeroDivide", kEnglishZeroDivide), 1},
      {"an invalid operation", "1\r\n0\r\n0\r\n0\r\n",
       kEnglishAskThreeSides + EnglishFailureReport(program, "EInvalidOp", kEnglishInvalidOp), 1},
      {"an overflow", "1\r\n1e309\r\n4\r\n5\r\n",
       "Side AB ? " + EnglishFailureReport(program, "EOverflow", kEnglishOverflow), 1},
      {"the end of input at the menu", "1\r\n3\r\n4\r\n5\r\n",
       kEnglishAskThreeSides + EnglishReport345() + menu},
  };
  for (const EnglishSession& session : sessions) {
    SCOPED_TRACE(session.name);
    const RunResult result = RunEnglish(build, session.input);
    EXPECT_EQ(result.output, Encode(build, EnglishBanner() + menu + session.output));
    EXPECT_EQ(result.exit_status, session.exit_status);
    EXPECT_EQ(result.errors, "");
  }
}

// A read that fails: standard input closed, EBADF.
TEST_P(EnglishDialogueTest, FailedReadIsReportedInEnglish) {
  const Build build = GetParam();
  RunOptions options;
  options.input.closed = true;
  const RunResult result = RunEnglish(build, "", options);
  // The banner and the menu still come out, since the failure shows only when the menu waits for
  // its answer.
  EXPECT_EQ(result.output,
            Encode(build, EnglishBanner() + EnglishMenu() +
                              EnglishFailureReport(ProgramName(build), kInOutError, "I/O error (9)")));
  EXPECT_EQ(result.exit_status, 1);
}

// The degree sign is the Latin-1 one, U+00B0: in CP932 its own two bytes.
TEST_P(EnglishDialogueTest, DegreeSignIsTheBuildsOwn) {
  const Build build = GetParam();
  const RunResult result = RunEnglish(build, "1\r\n3\r\n4\r\n5\r\n6\r\n");
  // Written out as bytes rather than passed through Encode, so that an error in that conversion
  // could not hide itself here. The sides 3, 4 and 5 give the right angle at B that the search
  // looks for.
  const std::string degree_sign = build == Build::kCp932 ? "\x81\x8B" : "\xC2\xB0";
  EXPECT_NE(result.output.find("Angle B =  90.00" + degree_sign + "\r\n"), std::string::npos)
      << result.output;
}

TEST_P(EnglishDialogueTest, EveryFormOfTheOptionAndTheLastOneDecide) {
  const Build build = GetParam();
  // Ends the run at the first menu, so the banner and a single menu are the whole output to
  // compare.
  const std::string input = "6\r\n";
  const std::string english = Encode(build, EnglishBanner() + EnglishMenu());
  const std::string japanese = Encode(build, Banner() + Menu());
  // Without the option the dialogue is Japanese. Where the option is repeated the last one counts,
  // even when the two are spelled differently.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--lang=en"}, english},
      {{"--lang", "en"}, english},
      {{"--lang=ja"}, japanese},
      {{"--lang", "ja"}, japanese},
      {{}, japanese},
      {{"--lang=en", "--lang=ja"}, japanese},
      {{"--lang=ja", "--lang", "en"}, english},
  };
  for (const auto& [options, output] : cases) {
    SCOPED_TRACE(::testing::PrintToString(options));
    const RunResult result = RunProgram(Command(build, options), input);
    EXPECT_EQ(result.output, output);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
  }
}

TEST_P(EnglishDialogueTest, OtherLanguageIsAUsageError) {
  const Build build = GetParam();
  const std::string program = ProgramName(build);
  // Names are matched with their case, and a bad language is refused even after a good one.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--lang=fr"}, "unknown language 'fr': ja or en"},
      {{"--lang="}, "unknown language '': ja or en"},
      {{"--lang=EN"}, "unknown language 'EN': ja or en"},
      {{"--lang", "english"}, "unknown language 'english': ja or en"},
      {{"--lang=en", "--lang=de"}, "unknown language 'de': ja or en"},
      {{"--lang"}, "option '--lang' requires an argument"},
  };
  for (const auto& [options, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(options));
    // The input is a complete session, so empty output shows that the options are checked before
    // the dialogue starts.
    const RunResult result = RunProgram(Command(build, options), "1\r\n3\r\n4\r\n5\r\n6\r\n");
    EXPECT_EQ(result.output, "");
    // The full line reads "<program>: <message> (see '<program> --help')".
    const std::string line =
        std::string(program).append(": ").append(message).append(" (see '").append(program);
    EXPECT_EQ(result.errors, line + " --help')\n");
    EXPECT_EQ(result.exit_status, 2);
  }
}

// A fault's message in JSON and CSV follows the language; nothing else in
// the records does.
TEST_P(EnglishDialogueTest, FaultMessagesOfTheRecordsFollowTheLanguage) {
  const Build build = GetParam();
  const RunResult json = RunProgram(Command(build, {kEnglish, "--format=json", "sss", "3", "0", "0"}), "");
  // The kind, the result and the fault's class keep their names; only the message is English. The
  // line's end is a separate ordinary literal because a raw one would keep the backslash.
  EXPECT_EQ(
      json.output,
      R"({"kind":"sss","given":[3,0,0],"result":"fault","fault":"EZeroDivide","message":"Floating-point )"
      R"(division by zero","solutions":[]})"
      "\n");
  EXPECT_EQ(json.exit_status, 1);
  const RunResult csv = RunProgram(Command(build, {kEnglish, "--format=csv", "sss", "1e309", "4", "5"}), "");
  // The record has the header's 16 fields: the three given values and everything from solution to
  // area stay empty, and the class and message share the last field.
  EXPECT_EQ(csv.output,
            "file,line,kind,given1,given2,given3,result,solution,A,B,C,AB,BC,CA,area,detail\r\n"
            ",,sss,,,,fault,,,,,,,,,EOverflow: Floating-point overflow\r\n");
  EXPECT_EQ(csv.exit_status, 1);
}

INSTANTIATE_FOR_BOTH_BUILDS(EnglishDialogueTest);

// ---------------------------------------------------------------------------
// Nothing but the texts differs.

struct Text {
  // The identifier in the table's entry, used to check that the two tables run in step.
  std::string name;
  std::string utf8;
};

// The texts of a table, in its order, as the build reads them.
std::vector<Text> ReadTable(const std::string& file) {
  std::ifstream table(std::string(TRIANGLE_TEXT_TABLES) + "/" + file);
  // An entry must fill its line, and its text ends at the first quote; other lines are skipped. A
  // table that cannot be opened gives no texts.
  static const std::regex entry(R"re(^TEXT\((\w+), "([^"]*)"\)$)re");
  std::vector<Text> texts;
  std::string line;
  while (std::getline(table, line)) {
    std::smatch match;
    if (std::regex_match(line, match, entry)) texts.push_back({match[1].str(), match[2].str()});
  }
  return texts;
}

// Puts each Japanese text of `bytes` in English, the longest text first
// where two begin at one place; every other byte stays as it is.
class Translation {
 public:
  Translation(Build build, bool utf8) {
    const std::vector<Text> japanese = ReadTable("japanese.def");
    const std::vector<Text> english = ReadTable("english.def");
    EXPECT_EQ(japanese.size(), english.size());
    // Entries are paired by position. Both sizes bound the loop because the size check above does
    // not stop the test when it fails.
    for (std::size_t i = 0; i < japanese.size() && i < english.size(); ++i) {
      EXPECT_EQ(japanese[i].name, english[i].name);
      pairs_.emplace_back(utf8 ? japanese[i].utf8 : Encode(build, japanese[i].utf8),
                          utf8 ? english[i].utf8 : Encode(build, english[i].utf8));
    }
    // Of takes the first pair that matches, so the order makes that the longest. If "ab" came
    // before "abc", the input "abc" would become the English of "ab" followed by a stray "c".
    std::sort(pairs_.begin(), pairs_.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  }

  // One pass from left to right: English text already put out is never searched again. The
  // position moves on by the length of the matched text, so this relies on no Japanese text being
  // empty.
  [[nodiscard]] std::string Of(std::string_view bytes) const {
    std::string translated;
    for (std::size_t at = 0; at < bytes.size();) {
      const auto text = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& pair) {
        // compare cuts the range at the end of the bytes, so a text longer than what is left is
        // merely unequal.
        return bytes.compare(at, pair.first.size(), pair.first) == 0;
      });
      if (text == pairs_.end()) {
        translated += bytes[at++];
      } else {
        translated += text->second;
        at += text->first.size();
      }
    }
    return translated;
  }

 private:
  // Japanese first, English second, both in the encoding of the output to translate.
  std::vector<std::pair<std::string, std::string>> pairs_;
};

class LanguageTextsOnlyTest : public ::testing::TestWithParam<Build> {};

// The random questions, a few a session: a session ends at its first
// failure report, so each shows the questions up to one.
std::vector<std::string> RandomSessions() {
  constexpr std::size_t kPerSession = 8;
  // 800 questions at 8 a session make 100 sessions.
  const std::vector<RandomQuestion> questions = RandomQuestions(kFaceSeed, 800);
  std::vector<std::string> sessions;
  for (std::size_t first = 0; first < questions.size(); first += kPerSession) {
    std::string input;
    for (std::size_t i = first; i < first + kPerSession && i < questions.size(); ++i) {
      const Question& question = questions[i].question;
      input += std::to_string(ChoiceOf(question.kind)) + "\r\n";
      // The menu asks for the values in an order of its own; the batch below takes them as they
      // are stored.
      for (const std::string& value : InMenuOrder(question)) input += value + "\r\n";
    }
    sessions.push_back(input + "6\r\n");
  }
  return sessions;
}

TEST_P(LanguageTextsOnlyTest, RandomSessionsDifferInTheirTextsAlone) {
  const Build build = GetParam();
  const Translation translation(build, /*utf8=*/false);
  for (const std::string& input : RandomSessions()) {
    SCOPED_TRACE(::testing::PrintToString(input));
    const RunResult plain = RunProgram(ProgramCommand(build), input);
    const RunResult japanese = RunProgram(Command(build, {"--lang=ja"}), input);
    const RunResult english = RunProgram(Command(build, {kEnglish}), input);
    EXPECT_EQ(japanese.output, plain.output);
    // The location in a failure report is not masked here, so it has to be the same in both
    // languages.
    EXPECT_EQ(english.output, translation.Of(japanese.output));
    EXPECT_EQ(japanese.exit_status, plain.exit_status);
    EXPECT_EQ(english.exit_status, japanese.exit_status);
    // One differing session is enough to show the fault; the remaining ones would only repeat it,
    // at three runs each.
    if (HasFailure()) return;
  }
}

// A batch of the same questions in every format: the text in its texts
// alone, JSON and CSV in a fault's message alone (their UTF-8).
TEST_P(LanguageTextsOnlyTest, BatchesDifferInTheirTextsAlone) {
  const Build build = GetParam();
  std::string batch;
  for (const RandomQuestion& random : RandomQuestions(kFaceSeed, kFaceQuestions)) {
    // One question a line, its kind and then its values, such as "sss 3 4 5".
    batch += random.question.kind;
    for (const std::string& value : random.question.values) batch += " " + value;
    batch += "\n";
  }
  for (const std::string_view format : {"text", "json", "csv"}) {
    SCOPED_TRACE(format);
    // The text format is in the build's own encoding, JSON and CSV in UTF-8 in both builds, so
    // each format needs its own pairs.
    const Translation translation(build, /*utf8=*/format != "text");
    const std::string option = "--format=" + std::string(format);
    const RunResult japanese = RunProgram(Command(build, {"--batch", option}), batch);
    const RunResult english = RunProgram(Command(build, {kEnglish, "--batch", option}), batch);
    // If no text appeared in the output, the translation would change nothing and the next check
    // would pass without proving anything.
    EXPECT_NE(japanese.output, english.output) << "no text to put in English";
    EXPECT_EQ(english.output, translation.Of(japanese.output));
    // Compared with each other rather than with 0, since random questions may hold faults.
    EXPECT_EQ(english.exit_status, japanese.exit_status);
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(LanguageTextsOnlyTest);

}  // namespace
}  // namespace testing_support
