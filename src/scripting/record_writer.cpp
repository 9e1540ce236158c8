/*
 * Turns an answered question's record into bytes appended to a ScriptSystem, as one JSON object or
 * as CSV rows. File names, messages and error texts pass through ForEachCharacter in both forms,
 * so bytes that are not valid UTF-8 come out as U+FFFD. WriteRecord picks the form and ends the
 * piece; it writes no CSV header, which the caller must put out before the first record. No
 * function here returns a failure: ScriptSystem keeps the first write error and drops what
 * follows.
 */
#include "scripting/record_writer.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "console/failure_report.h"
#include "numbers/numbers.h"
#include "scripting/kind.h"
#include "scripting/valid_utf8.h"

namespace scripting {
namespace {

using triangle::ReportValues;

std::string_view ResultName(Result result) {
  switch (result) {
    case Result::kSolved: return "solved";
    case Result::kNotATriangle: return "not a triangle";
    case Result::kFault: return "fault";
    // Leaves the switch for the return below, which also covers a value outside the enumerators.
    // Without a default, a compiler can warn of a result that has no case.
    case Result::kError: break;
  }
  return "error";
}

// A value as the shortest decimal that reads back to it; what is not finite
// as the word JSON has none for.
std::string_view RealText(double value, char (&buffer)[numbers::kShortestRoom]) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  // Here the view points into the caller's buffer, which must outlive it; the words above are
  // literals and leave the buffer untouched.
  return {buffer, numbers::WriteShortest(buffer, value)};
}

void AppendUnsigned(ScriptSystem& out, std::uint64_t value) {
  char digits[numbers::kUnsignedTextRoom];
  out.Append({digits, numbers::WriteUnsigned(digits, value)});
}

// --- JSON ------------------------------------------------------------------

void AppendJsonString(ScriptSystem& out, std::string_view bytes) {
  out.Append("\"");
  ForEachCharacter(bytes, [&](std::string_view character) {
    // The first byte is enough to choose by: a sequence of several bytes starts at 0xC2 or above
    // and so matches none of the escapes.
    const auto byte = static_cast<unsigned char>(character[0]);
    if (character == "\"") {
      out.Append("\\\"");
    } else if (character == "\\") {
      out.Append("\\\\");
    } else if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789abcdef";
      const char escaped[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
      out.Append({escaped, sizeof escaped});
    } else {
      out.Append(character);
    }
  });
  out.Append("\"");
}

void AppendJsonReal(ScriptSystem& out, double value) {
  char buffer[numbers::kShortestRoom];
  const std::string_view text = RealText(value, buffer);
  // JSON numbers cannot be NaN or infinite, so those go out as quoted strings; a reader must
  // expect either type.
  if (std::isfinite(value)) {
    out.Append(text);
  } else {
    AppendJsonString(out, text);
  }
}

void AppendJsonSolution(ScriptSystem& out, const ReportValues& v) {
  // Each key carries the brace or comma before it, so the loop needs no case for the first member.
  const struct {
    std::string_view key;
    double value;
  } members[] = {{"{\"A\":", v.angle_a},  {",\"B\":", v.angle_b},  {",\"C\":", v.angle_c},
                 {",\"AB\":", v.side_ab}, {",\"BC\":", v.side_bc}, {",\"CA\":", v.side_ca},
                 {",\"area\":", v.area}};
  for (const auto& member : members) {
    out.Append(member.key);
    AppendJsonReal(out, member.value);
  }
  out.Append("}");
}

// --- CSV -------------------------------------------------------------------

// A field in UTF-8, quoted when it holds a comma, a quote or a line end.
void AppendCsvField(ScriptSystem& out, std::string_view bytes) {
  bool quoted = false;
  // Settled before any output, since the opening quote comes first. The raw bytes will do: the
  // replacement character holds none of these four.
  for (const char c : bytes) quoted = quoted || c == ',' || c == '"' || c == '\r' || c == '\n';
  if (quoted) out.Append("\"");
  ForEachCharacter(bytes, [&](std::string_view character) {
    out.Append(character == "\"" ? std::string_view("\"\"") : character);
  });
  if (quoted) out.Append("\"");
}

void AppendCsvReal(ScriptSystem& out, double value) {
  char buffer[numbers::kShortestRoom];
  out.Append(RealText(value, buffer));
}

// Everything of a row up to its solution's number: file, line, kind, the
// three given values, result.
void AppendCsvRowStart(const Record& record, ScriptSystem& out) {
  if (record.file) AppendCsvField(out, *record.file);
  out.Append(",");
  if (record.line) AppendUnsigned(out, *record.line);
  out.Append(",");
  if (record.kind) out.Append(NameOf(*record.kind));
  for (std::size_t named = 0; named < 3; ++named) {
    out.Append(",");
    // Values that were not read leave their fields empty, but the commas still go out, so later
    // columns keep their places.
    if (record.given_read)
      AppendCsvReal(out, record.question.given[PromptIndexOfNamed(record.question.choice, named)]);
  }
  out.Append(",");
  out.Append(ResultName(record.result));
  out.Append(",");
}

void AppendCsvDetail(const Record& record, ScriptSystem& out) {
  if (record.result == Result::kFault) {
    const console::FaultText fault = console::TextOf(record.fault);
    char detail[256];
    std::size_t size = 0;
    for (const std::string_view part : {fault.class_name, std::string_view(": "), fault.message_utf8}) {
      for (const char c : part) {
        // Bytes past the 256th are dropped. If that splits a character, AppendCsvField replaces
        // its leftover bytes, so the field stays valid UTF-8.
        if (size < sizeof detail) detail[size++] = c;
      }
    }
    AppendCsvField(out, {detail, size});
  } else if (record.result == Result::kError) {
    AppendCsvField(out, record.error);
  }
  out.Append("\r\n");
}

}  // namespace

void WriteJsonRecord(const Record& record, ScriptSystem& out) {
  out.Append("{");
  // Members before the result end with a comma and those after it begin with one. The result is
  // written for every record, so no comma is left dangling whichever optional members are absent.
  if (record.file) {
    out.Append("\"file\":");
    AppendJsonString(out, *record.file);
    out.Append(",");
  }
  if (record.line) {
    out.Append("\"line\":");
    AppendUnsigned(out, *record.line);
    out.Append(",");
  }
  if (record.kind) {
    out.Append(R"("kind":")");
    out.Append(NameOf(*record.kind));
    out.Append("\",");
  }
  if (record.given_read) {
    for (std::size_t named = 0; named < 3; ++named) {
      out.Append(named == 0 ? "\"given\":[" : ",");
      AppendJsonReal(out, record.question.given[PromptIndexOfNamed(record.question.choice, named)]);
    }
    out.Append("],");
  }
  out.Append(R"("result":")");
  out.Append(ResultName(record.result));
  out.Append("\"");
  if (record.result == Result::kFault) {
    const console::FaultText fault = console::TextOf(record.fault);
    out.Append(R"(,"fault":")");
    out.Append(fault.class_name);
    out.Append(R"(","message":)");
    AppendJsonString(out, fault.message_utf8);
  } else if (record.result == Result::kError) {
    out.Append(",\"error\":");
    AppendJsonString(out, record.error);
    if (record.line) {  // a file that cannot be read has no line to show
      out.Append(",\"text\":");
      AppendJsonString(out, CutOnCharacter(record.text, kShownLineBytes));
    }
  }
  out.Append(",\"solutions\":[");
  for (int i = 0; i < record.solution_count; ++i) {
    if (i != 0) out.Append(",");
    AppendJsonSolution(out, record.solutions[i]);
  }
  out.Append("]}\n");
}

void WriteRecord(const Record& record, Format format, ScriptSystem& out) {
  if (format == Format::kJson) {
    WriteJsonRecord(record, out);
  } else {
    // Every format but kJson lands here, so kText has to be handled earlier, as AnswerOne does.
    WriteCsvRows(record, out);
  }
  out.EndPiece();
}

void WriteCsvHeader(ScriptSystem& out) {
  out.Append("file,line,kind,given1,given2,given3,result,solution,A,B,C,AB,BC,CA,area,detail\r\n");
}

void WriteCsvRows(const Record& record, ScriptSystem& out) {
  if (record.solution_count == 0) {
    AppendCsvRowStart(record, out);
    // Eight commas after the row start's seven make the header's sixteen columns: solution and its
    // seven values stay empty, and detail follows.
    out.Append(",,,,,,,,");
    AppendCsvDetail(record, out);
    return;
  }
  for (int i = 0; i < record.solution_count; ++i) {
    AppendCsvRowStart(record, out);
    AppendUnsigned(out, static_cast<std::uint64_t>(i) + 1);
    const ReportValues& v = record.solutions[i];
    for (const double value : {v.angle_a, v.angle_b, v.angle_c, v.side_ab, v.side_bc, v.side_ca, v.area}) {
      out.Append(",");
      AppendCsvReal(out, value);
    }
    out.Append(",");
    // Repeated on each of the record's rows, so a fault that came after a first solution shows
    // beside that solution.
    AppendCsvDetail(record, out);
  }
}

}  // namespace scripting
