/*
 * Reads JSON and CSV text strictly into strings and values, and turns the report's reals into
 * doubles and back. ParseJson checks the encoding, then lets JsonReader walk the text with a
 * single offset: Value chooses by the next character and recurses through Array and Object, and
 * Whole demands that nothing is left over. ParseCsv walks its text in one loop of rows and fields.
 * A reader that meets anything unexpected gives nullopt for the whole text, with no partial
 * result. Numbers stay as they were spelt until RealOf converts them.
 */
#include "support/record_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "support/utf8_text.h"

namespace testing_support {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A recursive-descent reader of one JSON text, strict to the grammar.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  std::optional<JsonValue> Whole() {
    std::optional<JsonValue> value = Value();
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  // Gives NUL at the end of the text, which matches no digit, bracket or quote, so callers that
  // look for one need no bounds check.
  [[nodiscard]] char Next() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // Looks only at the word itself: for "nullx" it succeeds, and the x left over fails in the
  // caller, be it Whole, Array or Object.
  bool TakeWord(std::string_view word) {
    if (!text_.substr(at_).starts_with(word)) return false;
    at_ += word.size();
    return true;
  }
  bool TakeDigits() {
    const std::size_t start = at_;
    while (IsDigit(Next())) ++at_;
    return at_ > start;
  }

  std::optional<JsonValue> Value() {
    JsonValue value;
    switch (Next()) {
      case '{': return Object();
      case '[': return Array();
      case '"': {
        std::optional<std::string> text = String();
        if (!text) return std::nullopt;
        value.type = JsonValue::Type::kString;
        value.text = std::move(*text);
        return value;
      }
      case 'n':
        value.type = JsonValue::Type::kNull;
        return TakeWord("null") ? std::optional(value) : std::nullopt;
      case 't':
        value.type = JsonValue::Type::kTrue;
        return TakeWord("true") ? std::optional(value) : std::nullopt;
      case 'f':
        value.type = JsonValue::Type::kFalse;
        return TakeWord("false") ? std::optional(value) : std::nullopt;
      default: return Number();
    }
  }

  std::optional<JsonValue> Number() {
    const std::size_t start = at_;
    Take('-');
    // A leading 0 stands alone: of "012" only the 0 is taken, and the rest is refused as left
    // over.
    if (!Take('0') && !TakeDigits()) return std::nullopt;
    if (Take('.') && !TakeDigits()) return std::nullopt;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!TakeDigits()) return std::nullopt;
    }
    JsonValue value;
    value.type = JsonValue::Type::kNumber;
    // Kept as spelt and not converted, so 1e400 is a good number here although no double holds it.
    value.text = text_.substr(start, at_ - start);
    return value;
  }

  // Reads exactly four hex digits, the first the highest: "00e9" gives 14 * 16 + 9 = 233.
  std::optional<unsigned> Hex4() {
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = Next();
      unsigned digit = 0;
      if (IsDigit(c)) {
        digit = static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
      code = code * 16 + digit;
      ++at_;
    }
    return code;
  }

  // Spreads the code over one to four bytes, six bits in each byte after the first: 0x20AC becomes
  // E2 82 AC. String refuses lone surrogates before calling this, and a pair gives at most
  // 0x10FFFF, which four bytes hold.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::optional<std::string> String() {
    if (!Take('"')) return std::nullopt;
    std::string text;
    while (!Take('"')) {
      // The text has ended before the closing quote, or a control character stands unescaped. The
      // cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative
      // and count as below 0x20.
      if (at_ >= text_.size() || static_cast<unsigned char>(Next()) < 0x20) return std::nullopt;
      if (!Take('\\')) {
        text += text_[at_++];
        continue;
      }
      const char escaped = Next();
      // After a backslash that ends the text this steps past the end, but the NUL from Next falls
      // to the default case, and reading stops there.
      ++at_;
      switch (escaped) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case '/': text += '/'; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': {
          std::optional<unsigned> code = Hex4();
          if (!code) return std::nullopt;
          if (*code >= 0xD800 && *code < 0xDC00) {  // a high surrogate, its low one next
            if (!Take('\\') || !Take('u')) return std::nullopt;
            const std::optional<unsigned> low = Hex4();
            if (!low || *low < 0xDC00 || *low >= 0xE000) return std::nullopt;
            // Each half brings ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
          } else if (*code >= 0xDC00 && *code < 0xE000) {
            return std::nullopt;
          }
          AppendUtf8(text, *code);
          break;
        }
        default: return std::nullopt;
      }
    }
    return text;
  }

  std::optional<JsonValue> Array() {
    JsonValue array;
    array.type = JsonValue::Type::kArray;
    Take('[');
    // The empty array is settled here because the loop wants a value after the bracket and after
    // each comma, which is also why "[1,]" is refused.
    if (Take(']')) return array;
    do {
      std::optional<JsonValue> item = Value();
      if (!item) return std::nullopt;
      array.items.push_back(std::move(*item));
    } while (Take(','));
    if (!Take(']')) return std::nullopt;
    return array;
  }

  std::optional<JsonValue> Object() {
    JsonValue object;
    object.type = JsonValue::Type::kObject;
    Take('{');
    if (Take('}')) return object;
    do {
      std::optional<std::string> key = String();
      if (!key || object.Find(*key) != nullptr || !Take(':')) return std::nullopt;
      std::optional<JsonValue> value = Value();
      if (!value) return std::nullopt;
      // Key and item are added together, and only once the value has been read, so that Find can
      // use one index for both lists.
      object.keys.push_back(std::move(*key));
      object.items.push_back(std::move(*value));
    } while (Take(','));
    if (!Take('}')) return std::nullopt;
    return object;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// The pointer leads into this value's own items and lasts only while they are not changed. An
// array has no keys, so any key is absent from it.
const JsonValue* JsonValue::Find(std::string_view key) const {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return &items[i];
  }
  return nullptr;
}

std::optional<JsonValue> ParseJson(std::string_view text) {
  // String copies bytes from 0x80 up unchecked and relies on this test having passed.
  if (!IsUtf8(text)) return std::nullopt;
  return JsonReader(text).Whole();
}

// Every row, the last included, must end in CR LF and have exactly `width` fields. Empty text
// gives no rows and is not a failure.
std::optional<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text, std::size_t width) {
  if (!IsUtf8(text)) return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  std::size_t at = 0;
  while (at < text.size()) {
    std::vector<std::string> row;
    for (;;) {
      std::string field;
      if (at < text.size() && text[at] == '"') {
        ++at;
        for (;;) {
          if (at >= text.size()) return std::nullopt;
          if (text[at] == '"') {
            // A doubled quote inside quotes stands for one: "a""b" reads as a"b.
            if (at + 1 < text.size() && text[at + 1] == '"') {
              field += '"';
              at += 2;
              continue;
            }
            ++at;
            break;
          }
          field += text[at++];
        }
      } else {
        // A bare field also stops at a quote, so ab"c fails at the row end check below.
        while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n' &&
               text[at] != '"') {
          field += text[at++];
        }
      }
      row.push_back(std::move(field));
      if (at < text.size() && text[at] == ',') {
        // Another field is read after each comma, even an empty one: "a," is two fields.
        ++at;
        continue;
      }
      if (text.substr(at, 2) != "\r\n") return std::nullopt;
      at += 2;
      break;
    }
    if (row.size() != width) return std::nullopt;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::string> RealText(const JsonValue& value) {
  if (value.type == JsonValue::Type::kNumber) return value.text;
  if (value.type == JsonValue::Type::kString &&
      (value.text == "+Inf" || value.text == "-Inf" || value.text == "NaN"))
    return value.text;
  return std::nullopt;
}

std::optional<double> RealOf(std::string_view text) {
  if (text == "+Inf") return std::numeric_limits<double>::infinity();
  if (text == "-Inf") return -std::numeric_limits<double>::infinity();
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  // from_chars alone would read ".5" and "inf"; both are refused here by their first character.
  if (text.empty() || (text[0] != '-' && !IsDigit(text[0]))) return std::nullopt;
  double value = 0;
  const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
  // Fails when the value is out of a double's range, as 1e400 is, or when characters are left
  // over, as in "12x".
  if (read.ec != std::errc{} || read.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, 24
// characters at most, so the buffer cannot run out. An infinity comes out as "inf", not as the
// report's "+Inf".
std::string ShortestText(double value) {
  char text[64];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
  return {text, written.ptr};
}

}  // namespace testing_support
