// The line writers put a short line into the output buffer in one piece and
// a long one piece by piece: either way the output holds the line's bytes,
// wherever in the buffer it starts, on a file and on a console.
#include "console/statements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "console/console.h"
#include "numbers/real_format.h"
#include "support/memory_system.h"

namespace console {
namespace {

using testing_support::MemorySystem;

// What the dialogue below writes: `offset` bytes that move the line within
// the buffer, then the line, by WriteLine when no value is given, else by
// WriteLabelledReal. A dialogue takes no arguments, hence the globals.
struct Line {
  std::size_t offset = 0;
  std::string label;
  bool has_value = false;
  double value = 0;
  std::string suffix;
};
Line line;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void WriteTheLine() {
  WriteLine(std::string(line.offset, '.'));
  if (line.has_value) {
    WriteLabelledReal(line.label, line.value, line.suffix);
  } else {
    WriteLine(line.label);
  }
}

std::string Expected() {
  std::string expected = std::string(line.offset, '.') + "\r\n" + line.label;
  if (line.has_value) expected += std::string(numbers::FormatReal(line.value).View()) + line.suffix;
  return expected + "\r\n";
}

void ExpectTheLine() {
  for (const bool console : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "offset " << line.offset << ", label of " << line.label.size()
                                      << ", suffix of " << line.suffix.size() << ", value " << line.value
                                      << (console ? " on a console" : " on a file"));
    MemorySystem system({}, console);
    EXPECT_EQ(RunInProcess(WriteTheLine, system), 0);
    EXPECT_EQ(system.output, Expected());
  }
}

std::string Text(std::size_t size, char first) {
  std::string text(size, ' ');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(first + static_cast<char>(i % 26));
  return text;
}

// Every label size from empty to past the buffer's slack, at offsets around
// the buffer's end, with the report's values and a value whose text is long.
TEST(StatementsTest, LinesHoldTheirBytesWhetherInOnePieceOrNot) {
  for (const std::size_t offset : {0U, 1U, 61U, 100U, 125U, 126U, 127U}) {
    for (std::size_t size = 0; size <= 140; ++size) {
      line = {offset, Text(size, 'a'), false, 0, ""};
      ExpectTheLine();
      for (const double value : {3.0, -12345.678, 1e300}) {
        line = {offset, Text(size, 'A'), true, value, Text(size % 3, 'x')};
        ExpectTheLine();
      }
    }
  }
}

TEST(StatementsTest, RandomLinesHoldTheirBytes) {
  std::mt19937_64 random(20261219);
  std::uniform_int_distribution<std::size_t> offset_of(0, 200);
  std::uniform_int_distribution<std::size_t> size_of(0, 150);
  std::uniform_int_distribution<int> exponent_of(-5, 40);
  std::uniform_real_distribution<double> mantissa_of(-10, 10);
  for (int run = 0; run < 2000; ++run) {
    line = {offset_of(random), Text(size_of(random), 'a'), run % 4 != 0,
            std::ldexp(mantissa_of(random), exponent_of(random)), Text(size_of(random) % 40, 'K')};
    ExpectTheLine();
  }
}

}  // namespace
}  // namespace console
