// What a script is told of one question: where it came from, what it asked
// and how it came out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "triangle/question.h"
#include "x87/faults.h"

namespace scripting {

enum class Result {
  kSolved,
  kNotATriangle,
  kFault,  // an arithmetic fault stopped the question
  kError,  // the line, or one of its values, could not be read as a question
};

struct Record {
  /// Set in a batch: the file as named ("-" for standard input) and the
  /// line's number, from 1, which a file that cannot be read has none of.
  std::optional<std::string_view> file;
  std::optional<std::uint64_t> line;
  /// Set when the kind could be read.
  std::optional<triangle::Choice> kind;
  /// Set when all three values were read and stored: the question, its
  /// values in the menu's order.
  bool given_read = false;
  triangle::Question question;
  Result result = Result::kError;
  /// The reports in the order they came, at most two; those before a fault
  /// stay.
  int solution_count = 0;
  triangle::ReportValues solutions[2];
  /// For kFault.
  x87::ArithmeticFault fault = x87::ArithmeticFault::kInvalidOp;
  /// For kError: what is wrong, in English, and the line's bytes as read.
  std::string_view error;
  std::string_view text;
};

/// The longest part of a line an error record shows, in bytes of the line.
inline constexpr std::size_t kShownLineBytes = 256;

}  // namespace scripting
