#include "scripting/fields.h"

#include <algorithm>

#include "numbers/number_syntax.h"

namespace scripting {
namespace {

constexpr std::size_t kAll = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the first byte of `text` at or after `from` that is (or is not) a
// blank lies; kAll when none is. A loop of its own: string_view's
// find_first_of asks memchr about every byte of the text.
std::size_t FirstBlank(std::string_view text, bool blank, std::size_t from = 0) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (IsBlank(text[at]) == blank) return at;
  }
  return kAll;
}

// The first `size` bytes of `text`, all of them when it has fewer. Not
// substr, whose range check would bring the C++ run-time's exceptions into
// the program.
std::string_view Head(std::string_view text, std::size_t size) {
  return {text.data(), std::min(size, text.size())};
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = FirstBlank(text, false);
  if (first == kAll) return {};
  std::size_t end = text.size();
  while (IsBlank(text[end - 1])) --end;
  return {text.data() + first, end - first};
}

std::string_view Unquoted(std::string_view field) {
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    return {field.data() + 1, field.size() - 2};
  }
  return field;
}

void Add(Fields& fields, std::string_view field) {
  if (fields.count < kKeptFields) fields.field[fields.count] = Unquoted(field);
  ++fields.count;
}

// Where the comma that ends the first field of `rest` lies (kAll for the last
// field): a field that opens with a quote holds every byte up to the next
// quote, commas too; a quote that is never closed is a byte like any other.
std::size_t CommaAfterField(std::string_view rest) {
  const std::size_t start = FirstBlank(rest, false);
  std::size_t from = 0;
  if (start != kAll && rest[start] == '"') {
    const std::size_t closing = rest.find('"', start + 1);
    if (closing != kAll) from = closing + 1;
  }
  return rest.find(',', from);
}

}  // namespace

Fields SplitFields(std::string_view line) {
  Fields fields;
  if (line.find(',') != kAll) {
    for (;;) {
      const std::size_t comma = CommaAfterField(line);
      Add(fields, Trimmed(Head(line, comma)));
      if (comma == kAll) break;
      line.remove_prefix(comma + 1);
    }
    return fields;
  }
  for (;;) {
    const std::size_t start = FirstBlank(line, false);
    if (start == kAll) break;
    line.remove_prefix(start);
    const std::size_t end = std::min(FirstBlank(line, true), line.size());
    Add(fields, Head(line, end));
    line.remove_prefix(end);
  }
  return fields;
}

bool IsSkipped(std::string_view line) {
  const std::size_t first = FirstBlank(line, false);
  return first == kAll || line[first] == '#';
}

bool IsHeader(const Fields& fields) {
  const std::size_t kept = std::min(fields.count, kKeptFields);
  return std::none_of(fields.field, fields.field + kept,
                      [](std::string_view field) { return numbers::ParseReal(field).has_value(); });
}

}  // namespace scripting
