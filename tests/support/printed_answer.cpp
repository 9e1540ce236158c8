/*
 * Parses the text of one answer by consuming it from the front: reports first, then the refusal if
 * there was no report, then a failure report that must take up all the rest. Parsing is loose, but
 * what was read is put back through Report or FailureReport and compared with the text, so wrong
 * labels, spacing or line ends are still refused. The work is done in UTF-8 for both builds.
 */
#include "support/printed_answer.h"

#include "support/dialogue.h"

namespace testing_support {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kDegreeSign = "゜";
constexpr std::string_view kAfterLabel = "= ";

// The fields of the report that `text` starts with, and its length; nothing
// when it starts with none. Each line is taken apart at its label's "= ",
// and the whole report then built again from the fields must be the text.
std::optional<std::pair<PrintedFields, std::size_t>> ReadReport(std::string_view text) {
  if (!text.starts_with(kLineEnd)) return std::nullopt;
  std::size_t at = kLineEnd.size();
  PrintedFields fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t end = text.find(kLineEnd, at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(at, end - at);
    const std::size_t label_end = line.find(kAfterLabel);
    if (label_end == std::string_view::npos) return std::nullopt;
    line.remove_prefix(label_end + kAfterLabel.size());
    // Only the three angles carry the sign. A missing one is not noticed here, but the rebuilt
    // report has it and so differs.
    if (i < 3 && line.ends_with(kDegreeSign)) line.remove_suffix(kDegreeSign.size());
    fields[i] = line;
    at = end + kLineEnd.size();
  }
  const std::string rebuilt =
      Report(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]);
  if (!text.starts_with(rebuilt)) return std::nullopt;
  return std::pair{fields, rebuilt.size()};
}

}  // namespace

std::optional<PrintedAnswer> ReadPrintedAnswer(Build build, std::string_view output) {
  // Output that is not valid CP932 makes Convert throw, rather than giving nothing.
  const std::string utf8 = build == Build::kUtf8 ? std::string(output) : Convert(output, "CP932", "UTF-8");
  std::string_view text = utf8;
  PrintedAnswer answer;
  // There may be two reports, as choice 3 can have two solutions. A report cut short is not
  // consumed and ends up refused below.
  while (const auto report = ReadReport(text)) {
    answer.reports.push_back(report->first);
    text.remove_prefix(report->second);
  }
  const std::string refusal = NotATriangle();
  if (answer.reports.empty() && text.starts_with(refusal)) {
    answer.not_a_triangle = true;
    text.remove_prefix(refusal.size());
  }
  if (text.empty()) return answer;

  // The rest is the failure report, whole.
  constexpr std::string_view kRaisedIn = "がモジュール ";
  constexpr std::string_view kEnd = ".\r\n";
  const std::size_t class_end = text.find(kRaisedIn);
  // Without a line feed, npos + 1 wraps to 0, which the test below catches.
  const std::size_t message_start = text.find('\n') + 1;
  // ends_with comes before the subtraction, which would wrap on a shorter text. If the only line
  // feed is the final one, message_start equals the size and is refused.
  if (class_end == std::string_view::npos || message_start == 0 || !text.ends_with(kEnd) ||
      message_start > text.size() - kEnd.size()) {
    return std::nullopt;
  }
  answer.failure_class = text.substr(0, class_end);
  answer.failure_message = text.substr(message_start, text.size() - kEnd.size() - message_start);
  // The text is UTF-8 by now, so the mask is told so, while the program's name still depends on
  // the build.
  if (MaskLocation(Build::kUtf8, std::string(text)) !=
      FailureReport(ProgramName(build), *answer.failure_class, answer.failure_message)) {
    return std::nullopt;
  }
  return answer;
}

}  // namespace testing_support
