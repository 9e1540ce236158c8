// The scripting face's records read back: a JSON text (RFC 8259) as a tree
// that keeps each object's keys in their order and each number's own text,
// and CSV (RFC 4180) as rows of fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct JsonValue {
  enum class Type { kNull, kFalse, kTrue, kNumber, kString, kArray, kObject };
  Type type = Type::kNull;
  /// A number's text as written; a string's characters, as UTF-8.
  std::string text;
  /// An array's items; an object's values, their keys beside them in order.
  std::vector<JsonValue> items;
  std::vector<std::string> keys;

  /// The value of an object's member, or nothing.
  [[nodiscard]] const JsonValue* Find(std::string_view key) const;
};

/// One JSON text that is the whole of `text`, with no white space anywhere
/// but inside strings (as the face writes it); a repeated key, a number or
/// escape out of the grammar, a byte that is not UTF-8, or any byte left
/// over gives nothing.
std::optional<JsonValue> ParseJson(std::string_view text);

/// CSV rows, each ended by CR LF; a field in double quotes may hold commas,
/// line ends and doubled quotes. Nothing when the text is not such rows, is
/// not UTF-8, or a row's fields are not `width` in number.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text, std::size_t width);

/// The text of a record's value: the number as written, or the string
/// ("+Inf", "-Inf", "NaN") that stands for a value that is not finite;
/// nothing for any other value.
std::optional<std::string> RealText(const JsonValue& value);

/// The double a value's text stands for: the number it reads as, or the
/// infinity or NaN its string names. Nothing for any other text.
std::optional<double> RealOf(std::string_view text);

/// The shortest decimal that reads back to the finite `value`, as
/// std::to_chars writes it.
std::string ShortestText(double value);

}  // namespace testing_support
