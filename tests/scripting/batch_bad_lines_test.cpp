// Lines that are no question, in JSON Lines and CSV: each gets exactly one
// record, in the input's order, with its line's number and what is wrong,
// and the lines around it are answered as if it were not there. The record's
// text is valid UTF-8 and shows at most 256 bytes of the line.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/batch_run.h"
#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/record_shapes.h"
#include "support/utf8_text.h"

namespace testing_support {
namespace {

constexpr std::string_view kStandardInput = "-";
constexpr std::string_view kCountWrong = "a question is a kind and three values";
constexpr std::string_view kUnknownKind = "unknown kind (sss, sas, ssa, asa, aas or 1 to 5)";
constexpr std::string_view kFirstNotANumber = "the first value is not a number";
constexpr std::string_view kSecondNotANumber = "the second value is not a number";
constexpr std::string_view kThirdNotANumber = "the third value is not a number";
constexpr std::string_view kTooLong = "the line is longer than 4096 bytes";
constexpr std::string_view kGood = "sss 3 4 5";

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

constexpr std::size_t kMebibyte = std::size_t{1} << 20;
const std::string kReplacement = "\xEF\xBF\xBD";

struct BadLine {
  const char* name;
  std::string line;  // its bytes, without a line end
  std::string_view kind;
  std::string_view error;
  std::string text;  // the record's text, as JSON writes it between its quotes
};

const std::vector<BadLine>& BadLines() {
  static const std::vector<BadLine> lines = {
      {"a NUL inside a value", std::string("sss 3\0 4 5", 10), "sss", kFirstNotANumber, R"(sss 3\u0000 4 5)"},
      {"NULs only", std::string("\0\0\0", 3), "", kCountWrong, R"(\u0000\u0000\u0000)"},
      {"a Ctrl+Z after the last value", "sss 3 4 5\x1A", "sss", kThirdNotANumber, R"(sss 3 4 5\u001a)"},
      {"a DEL and a tab in a value", "sss 3\x7F\t 4 5", "sss", kFirstNotANumber, R"(sss 3\u007f\u0009 4 5)"},
      {"an invalid byte as a value", "sss 3 4 \xFF", "sss", kThirdNotANumber, "sss 3 4 " + kReplacement},
      {"a character cut short in the kind", "ss\xE3\x81 1 2 3", "", kUnknownKind,
       "ss" + kReplacement + kReplacement + " 1 2 3"},
      {"an overlong slash and a surrogate", "sss \xC0\xAF \xED\xA0\x80 5", "sss", kFirstNotANumber,
       "sss " + Repeated(kReplacement, 2) + " " + Repeated(kReplacement, 3) + " 5"},
      {"a line of 1 MiB", "sss 3 4 5 " + Repeated("あ", kMebibyte / 3), "", kTooLong,
       "sss 3 4 5 " + Repeated("あ", 82)},
      {"a line of 1 MiB of invalid bytes", Repeated("\xFE", kMebibyte), "", kTooLong,
       Repeated(kReplacement, 256)},
      {"a line of 4097 bytes", "sss 3 4 5" + std::string(4088, ' '), "", kTooLong,
       "sss 3 4 5" + std::string(247, ' ')},
      {"a text cut before a character that crosses 256 bytes", std::string(255, 'x') + "あ 1 2 3", "",
       kUnknownKind, std::string(255, 'x')},
      {"a line of commas only", ",,,", "", kUnknownKind, ",,,"},
      {"a line of more commas", ",,,,", "", kCountWrong, ",,,,"},
      {"an empty field", "sss,3,,5", "sss", kSecondNotANumber, "sss,3,,5"},
      {"a field of blanks", "sss, 3 , ,5", "sss", kSecondNotANumber, "sss, 3 , ,5"},
      {"a trailing comma", "sss,3,4,5,", "sss", kCountWrong, "sss,3,4,5,"},
      {"too few fields", "sss 3 4", "sss", kCountWrong, "sss 3 4"},
      {"too many fields", "sss 3 4 5 6", "sss", kCountWrong, "sss 3 4 5 6"},
      {"too many fields, with commas", "sss,3,4,5,6,7", "sss", kCountWrong, "sss,3,4,5,6,7"},
      {"a kind alone", "sss", "sss", kCountWrong, "sss"},
      {"a header after the first line", "kind a b c", "", kUnknownKind, "kind a b c"},
      {"a quoted field that holds a comma", R"("sss","3,5",4,5)", "sss", kFirstNotANumber,
       R"(\"sss\",\"3,5\",4,5)"},
      {"a quote that is never closed", R"("sss",3,4,"5)", "sss", kThirdNotANumber, R"(\"sss\",3,4,\"5)"},
      {"a quoted field swallowing the kind's comma", R"("sss,3",4,5)", "", kCountWrong, R"(\"sss,3\",4,5)"},
      {"a kind that is no kind", "abc 3 4 5", "", kUnknownKind, "abc 3 4 5"},
      {"a backslash and a quote", R"(sss 3 4 5\")", "sss", kThirdNotANumber, R"(sss 3 4 5\\\")"},
  };
  return lines;
}

std::string Row(const BadLine& bad, std::string_view format, std::string_view file, std::uint64_t line) {
  if (format == "json") return ErrorJson(file, line, bad.kind, bad.error, bad.text);
  return ErrorCsv(file, line, bad.kind, bad.error);
}

std::string Good(std::string_view format, std::string_view file, std::uint64_t line) {
  return format == "json" ? Solved345Json(file, line) : Solved345Csv(file, line);
}

std::string Header(std::string_view format) {
  return format == "json" ? "" : std::string(kCsvHeader) + "\r\n";
}

// The output checked as records of the format's own shape, with a message
// that says why not.
::testing::AssertionResult WellFormed(std::string_view format, const std::string& output) {
  const std::string problem =
      format == "json" ? ReadJsonRecords(output).problem : ReadCsvRecords(output).problem;
  if (problem.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problem;
}

struct Format {
  Build build;
  std::string_view format;
};

void PrintTo(const Format& format, std::ostream* out) {
  *out << BuildName(format.build) << " " << format.format;
}

std::string FormatName(const ::testing::TestParamInfo<Format>& info) {
  return BuildName(info.param.build) + (info.param.format == "json" ? "Json" : "Csv");
}

class BatchBadLineTest : public ::testing::TestWithParam<Format> {};

// Each bad line between two good ones: three records, the middle one the
// bad line's.
TEST_P(BatchBadLineTest, EachBadLineGetsOneRecordBetweenItsNeighbours) {
  const auto [build, format] = GetParam();
  for (const BadLine& bad : BadLines()) {
    const std::string input = std::string(kGood) + "\n" + bad.line + "\n" + std::string(kGood) + "\n";
    const RunResult result = RunBatch(build, format, input);
    EXPECT_EQ(result.output, Header(format) + Good(format, kStandardInput, 1) +
                                 Row(bad, format, kStandardInput, 2) + Good(format, kStandardInput, 3))
        << bad.name;
    EXPECT_TRUE(WellFormed(format, result.output)) << bad.name;
    EXPECT_EQ(result.exit_status, 1) << bad.name;
    EXPECT_EQ(result.errors, "") << bad.name;
  }
}

// Line ends of every kind, lone CRs among them, and a last line without
// one: the records carry the lines' numbers, blank lines counted.
TEST_P(BatchBadLineTest, LinesAreNumberedAcrossEveryLineEnd) {
  const auto [build, format] = GetParam();
  const BadLine bad{"", "x 1", "", kCountWrong, "x 1"};
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::uint64_t> good;  // the answered lines, the others bad
    std::vector<std::uint64_t> bad;
  };
  const Case cases[] = {
      {"CR only", "x 1\rsss 3 4 5\rx 1\r", {2}, {1, 3}},
      {"mixed", "sss 3 4 5\r\nx 1\rx 1\n\r\nsss 3 4 5\n\rx 1", {1, 5}, {2, 3, 7}},
      {"empty lines of each end", "\r\r\n\n\r\rx 1\n", {}, {6}},
      {"CR CR LF is two lines", "x 1\r\r\nsss 3 4 5\n", {3}, {1}},
      {"LF CR is two lines", "x 1\n\rsss 3 4 5", {3}, {1}},
      {"no end after the last question", "x 1\nsss 3 4 5", {2}, {1}},
      {"no end after the last bad line", "sss 3 4 5\nx 1", {1}, {2}},
      {"a CR at the very end", "x 1\nsss 3 4 5\r", {2}, {1}},
      {"blanks and comments between", "  \t\n# sss 3 4 5\n\t# x\r\nx 1\n", {}, {4}},
  };
  for (const Case& c : cases) {
    std::string expected = Header(format);
    std::size_t good = 0, wrong = 0;
    while (good < c.good.size() || wrong < c.bad.size()) {
      if (wrong == c.bad.size() || (good < c.good.size() && c.good[good] < c.bad[wrong])) {
        expected += Good(format, kStandardInput, c.good[good++]);
      } else {
        expected += Row(bad, format, kStandardInput, c.bad[wrong++]);
      }
    }
    const RunResult result = RunBatch(build, format, c.input);
    EXPECT_EQ(result.output, expected) << c.name;
    EXPECT_EQ(result.exit_status, c.bad.empty() ? 0 : 1) << c.name;
  }
}

// A CR that ends one read of a file and the LF that starts the next are one
// line end: the line after them is the second, not the third. The file is
// read in blocks of 64 KiB.
TEST_P(BatchBadLineTest, CrLfSplitBetweenTwoReadsOfAFileIsOneLineEnd) {
  const auto [build, format] = GetParam();
  const ScratchFolder folder;
  const std::filesystem::path file = folder.Path() / "questions";
  constexpr std::size_t kReadBlock = std::size_t{64} * 1024;
  {
    std::ofstream out(file, std::ios::binary);
    out << "#" << std::string(kReadBlock - 2, 'x') << "\r\n" << kGood << "\n";
  }
  const RunResult result = RunBatch(build, format, "", {file.string()});
  EXPECT_EQ(result.output, Header(format) + Good(format, file.string(), 2));
  EXPECT_EQ(result.exit_status, 0);
}

// The longest line that is kept whole is still a question.
TEST_P(BatchBadLineTest, LineOf4096BytesIsAQuestion) {
  const auto [build, format] = GetParam();
  const std::string line = std::string(kGood) + std::string(4096 - kGood.size(), ' ');
  const RunResult result = RunBatch(build, format, line + "\n" + line);
  EXPECT_EQ(result.output,
            Header(format) + Good(format, kStandardInput, 1) + Good(format, kStandardInput, 2));
  EXPECT_EQ(result.exit_status, 0);
}

// Every bad line in one input, good ones between, line ends of each kind in
// turn: one record each in the input's order, read from standard input (a
// pipe, cut where the pipe cuts it) and from a file (64 KiB reads).
TEST_P(BatchBadLineTest, AllBadLinesInOneInputKeepTheirOrder) {
  const auto [build, format] = GetParam();
  const std::string_view ends[] = {"\n", "\r\n", "\r"};
  std::string input = "kind,a,b,c\n";  // a header, skipped
  std::uint64_t line = 1;
  std::vector<std::pair<const BadLine*, std::uint64_t>> expected;  // null: a good line
  std::size_t turn = 0;
  for (const BadLine& bad : BadLines()) {
    input += bad.line + std::string(ends[turn++ % 3]);
    expected.emplace_back(&bad, ++line);
    input += R"("sss","3","4","5")" + std::string(ends[turn++ % 3]);
    expected.emplace_back(nullptr, ++line);
  }
  const ScratchFolder folder;
  const std::filesystem::path file = folder.Path() / "questions";
  {
    std::ofstream out(file, std::ios::binary);
    out << input;
  }
  for (const std::string& name : {std::string(kStandardInput), file.string()}) {
    std::string want = Header(format);
    for (const auto& [bad, number] : expected) {
      want += bad == nullptr ? Good(format, name, number) : Row(*bad, format, name, number);
    }
    const bool from_file = name != kStandardInput;
    const RunResult result = RunBatch(build, format, from_file ? "" : input,
                                      from_file ? std::vector{name} : std::vector<std::string>{});
    EXPECT_EQ(result.output, want) << name;
    EXPECT_TRUE(WellFormed(format, result.output)) << name;
    EXPECT_EQ(result.exit_status, 1) << name;
    EXPECT_EQ(result.errors, "") << name;
  }
}

class BatchLineTextTest : public ::testing::TestWithParam<Build> {};

// The text is the start of the line, shown as UTF-8 and cut between two
// characters: read back from the JSON, it is what a second reading of the
// line's bytes gives. (A CSV row carries no text.)
TEST_P(BatchLineTextTest, TextIsTheLinesStartAsValidUtf8) {
  for (const BadLine& bad : BadLines()) {
    const RunResult result = RunBatch(GetParam(), "json", std::string(kGood) + "\n" + bad.line);
    const JsonRecords read = ReadJsonRecords(result.output);
    ASSERT_EQ(read.problem, "") << bad.name;
    ASSERT_EQ(read.records.size(), 2u) << bad.name;
    const JsonValue* text = read.records[1].Find("text");
    ASSERT_NE(text, nullptr) << bad.name;
    EXPECT_TRUE(IsUtf8(text->text)) << bad.name;
    EXPECT_EQ(text->text, Utf8Shown(Utf8Start(bad.line, 256))) << bad.name;
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(BatchLineTextTest);

INSTANTIATE_TEST_SUITE_P(Builds, BatchBadLineTest,
                         ::testing::Values(Format{Build::kCp932, "json"}, Format{Build::kCp932, "csv"},
                                           Format{Build::kUtf8, "json"}, Format{Build::kUtf8, "csv"}),
                         FormatName);

}  // namespace
}  // namespace testing_support
