// The batch's files: one that cannot be opened or read costs a line on
// standard error and, in JSON and CSV, a record of its own, and the next
// file is read; standard input named twice is read once to its end; a file
// that is the page is refused before anything is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/batch_run.h"
#include "support/descriptors.h"
#include "support/dialogue.h"
#include "support/record_shapes.h"

namespace testing_support {
namespace {

constexpr std::string_view kNoSuchFile = "No such file or directory";
constexpr std::string_view kIsADirectory = "Is a directory";

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

class BatchFilesTest : public ::testing::TestWithParam<Build> {};

// A missing file and a folder (which opens, and fails at its first read with
// EISDIR) between two good files.
TEST_P(BatchFilesTest, UnreadableFilesBetweenGoodOnesAreReportedAndPassed) {
  const Build build = GetParam();
  const ScratchFolder folder;
  const std::string first = (folder.Path() / "first").string();
  const std::string missing = (folder.Path() / "missing").string();
  const std::string directory = (folder.Path() / "folder").string();
  const std::string last = (folder.Path() / "last").string();
  WriteFile(first, "sss 3 4 5\n");
  std::filesystem::create_directory(directory);
  WriteFile(last, "# the last file\nsss 3 4 5\n");
  const std::vector<std::string> files = {first, missing, directory, last};
  const std::string errors = ErrorLine(build, missing + ": " + std::string(kNoSuchFile)) +
                             ErrorLine(build, directory + ": " + std::string(kIsADirectory));

  const struct {
    std::string_view format;
    std::string output;
  } cases[] = {
      {"json", Solved345Json(first, 1) + FileErrorJson(missing, "cannot open", kNoSuchFile) +
                   FileErrorJson(directory, "cannot read", kIsADirectory) + Solved345Json(last, 2)},
      {"csv", std::string(kCsvHeader) + "\r\n" + Solved345Csv(first, 1) +
                  FileErrorCsv(missing, "cannot open", kNoSuchFile) +
                  FileErrorCsv(directory, "cannot read", kIsADirectory) + Solved345Csv(last, 2)},
      {"text", Encode(build, Report345() + "\r\n" + Report345() + "\r\n")},
  };
  for (const auto& c : cases) {
    const RunResult result = RunBatch(build, c.format, "", files);
    EXPECT_EQ(result.output, c.output) << c.format;
    EXPECT_EQ(result.errors, errors) << c.format;
    EXPECT_EQ(result.exit_status, 1) << c.format;
  }
}

// A file's name as JSON and CSV carry it, whatever its bytes: a quote
// escaped, in CSV a name with a quote or a comma quoted, a byte of no
// character as U+FFFD; on standard error the byte is a '?'.
TEST_P(BatchFilesTest, FileNamesAreWrittenAsValidText) {
  const Build build = GetParam();
  const ScratchFolder folder;
  const std::string folder_name = folder.Path().string();
  const std::string found = folder_name + "/we \"ird\xFF";
  const std::string missing = folder_name + "/not, \"here\xFF";
  WriteFile(found, "sss 3 4 5\n");
  const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD
  const std::string found_json = folder_name + "/we \\\"ird" + replacement;
  const std::string missing_json = folder_name + "/not, \\\"here" + replacement;
  const std::string found_csv = "\"" + folder_name + "/we \"\"ird" + replacement + "\"";
  const std::string missing_csv = "\"" + folder_name + "/not, \"\"here" + replacement + "\"";
  const std::string errors = ErrorLine(build, folder_name + "/not, \"here?: " + std::string(kNoSuchFile));

  const RunResult json = RunBatch(build, "json", "", {found, missing});
  EXPECT_EQ(json.output,
            Solved345Json(found_json, 1) + FileErrorJson(missing_json, "cannot open", kNoSuchFile));
  EXPECT_EQ(json.errors, errors);
  const RunResult csv = RunBatch(build, "csv", "", {found, missing});
  EXPECT_EQ(csv.output, std::string(kCsvHeader) + "\r\n" + Solved345Csv(found_csv, 1) +
                            FileErrorCsv(missing_csv, "cannot open", kNoSuchFile));
  EXPECT_EQ(csv.errors, errors);
}

// "-" is standard input wherever it stands; named again, it is at its end
// and adds nothing.
TEST_P(BatchFilesTest, StandardInputNamedTwiceIsReadOnce) {
  const Build build = GetParam();
  const ScratchFolder folder;
  const std::string file = (folder.Path() / "questions").string();
  WriteFile(file, "sss 3 4 5");
  const std::string input = "sss 3 4 5\r\nsss 3 4 5\r\n";
  const struct {
    std::vector<std::string> files;
    std::string output;
  } cases[] = {
      {{"-", "-"}, Solved345Json("-", 1) + Solved345Json("-", 2)},
      {{"-", file, "-"}, Solved345Json("-", 1) + Solved345Json("-", 2) + Solved345Json(file, 1)},
      {{file, "-", file, "-"},
       Solved345Json(file, 1) + Solved345Json("-", 1) + Solved345Json("-", 2) + Solved345Json(file, 1)},
  };
  for (const auto& c : cases) {
    const RunResult from_pipe = RunBatch(build, "json", input, c.files);
    EXPECT_EQ(from_pipe.output, c.output) << ::testing::PrintToString(c.files);
    EXPECT_EQ(from_pipe.errors, "");
    EXPECT_EQ(from_pipe.exit_status, 0);
    // Standard input a file: its second reading starts where the first
    // ended, at its end.
    WriteFile(folder.Path() / "input", input);
    RunOptions options;
    options.input.path = (folder.Path() / "input").string();
    const RunResult from_file = RunBatch(build, "json", "", c.files, options);
    EXPECT_EQ(from_file.output, c.output) << ::testing::PrintToString(c.files);
    EXPECT_EQ(from_file.exit_status, 0);
  }
}

// The page named as one of the files, by the same name or another: a usage
// error before anything is written, and the file is left as it was.
TEST_P(BatchFilesTest, PageThatIsOneOfTheFilesIsAUsageError) {
  const Build build = GetParam();
  const ScratchFolder folder;
  const std::filesystem::path page = folder.Path() / "page.html";
  const std::string questions = "sss 3 4 5\n";
  WriteFile(page, questions);
  const std::string other = (folder.Path() / "other").string();
  WriteFile(other, questions);
  const std::filesystem::path hard_link = folder.Path() / "hard";
  const std::filesystem::path symbolic_link = folder.Path() / "symbolic";
  std::filesystem::create_hard_link(page, hard_link);
  std::filesystem::create_symlink(page, symbolic_link);
  const std::string names[] = {page.string(), (folder.Path() / "." / "page.html").string(),
                               hard_link.string(), symbolic_link.string()};
  for (const std::string_view format : {"text", "json", "csv"}) {
    for (const std::string& name : names) {
      for (const bool joined : {false, true}) {
        std::vector<std::string> arguments = {other, name};
        if (joined) {
          arguments.insert(arguments.begin(), "--draw=" + page.string());
        } else {
          arguments.insert(arguments.begin(), {"--draw", page.string()});
        }
        const RunResult result = RunBatch(build, format, "", arguments);
        const std::string where = std::string(format) + " " + name;
        EXPECT_EQ(result.exit_status, 2) << where;
        EXPECT_EQ(result.output, "") << where;
        EXPECT_EQ(result.errors,
                  ErrorLine(build, "the page '" + page.string() + "' is one of the batch's files"))
            << where;
        EXPECT_EQ(Contents(page), questions) << where;
      }
    }
  }
}

// A page that does not exist yet, named as one of the files by the same
// name or another way to it: refused before the page is made, which would
// otherwise be read as the batch's questions.
TEST_P(BatchFilesTest, NewPageThatIsOneOfTheFilesIsAUsageError) {
  const Build build = GetParam();
  const ScratchFolder folder;
  const std::string page = (folder.Path() / "page.html").string();
  const std::string other_way = (folder.Path() / "." / "page.html").string();
  for (const std::string& file : {page, other_way}) {
    SCOPED_TRACE(file);
    const RunResult result = RunBatch(build, "json", "", {"--draw", page, file});
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, ErrorLine(build, "the page '" + page + "' is one of the batch's files"));
    EXPECT_FALSE(std::filesystem::exists(page));
  }
}

INSTANTIATE_FOR_BOTH_BUILDS(BatchFilesTest);

}  // namespace
}  // namespace testing_support
