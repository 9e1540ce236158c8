// The bytes of one figure, gathered in a buffer of a size fixed at compile
// time: a figure costs no allocation, and every figure fits (figure.cpp says
// why).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "check/check.h"
#include "numbers/real_format.h"
#include "numbers/shortest.h"
#include "triangle/question.h"

namespace drawing {

/// A real as the report writes it, without its field's blanks: " 53.13" as
/// "53.13", " 1.0E+0100" as "1.0E+0100". Its bytes are moved whole, a fixed
/// kRealTextRoom of them, so that no copy of it needs its size first.
class ValueText {
 public:
  /// At most this many blanks stand before a text of at least one
  /// character in the field.
  static constexpr std::size_t kMostBlanks = numbers::kFieldWidth - 1;

  explicit ValueText(double value) {
    char field[numbers::kRealTextRoom + kMostBlanks];
    const std::size_t size = numbers::WriteReal(field, value);
    std::size_t blanks = 0;
    while (blanks < kMostBlanks && field[blanks] == ' ') ++blanks;
    std::memcpy(bytes_, field + blanks, sizeof bytes_);
    size_ = size - blanks;
  }
  [[nodiscard]] std::string_view View() const { return {bytes_, size_}; }
  /// All its bytes, of which View() is the first.
  [[nodiscard]] const char* Bytes() const { return bytes_; }

 private:
  char bytes_[numbers::kRealTextRoom] = {};  // filled whole by the constructor
  std::size_t size_ = 0;
};

/// A real as the shortest decimal that reads back to it: "1.9999",
/// "1e-150", "29.999999999999996"; what is not finite as the report spells
/// it, "+Inf", "-Inf" or "Nan".
class ShortestText {
 public:
  explicit ShortestText(double value) {
    if (value - value == 0) {  // neither an infinity nor NaN
      size_ = numbers::WriteShortest(bytes_, value);
    } else {
      const ValueText text(value);
      size_ = text.View().size();
      std::memcpy(bytes_, text.Bytes(), size_);
    }
  }
  [[nodiscard]] std::string_view View() const { return {bytes_, size_}; }

 private:
  static_assert(numbers::kShortestRoom >= 4, "room for the report's words");
  char bytes_[numbers::kShortestRoom] = {};  // the first size_ of them written by the constructor
  std::size_t size_ = 0;
};

class FigureText {
 public:
  /// Room for the largest figure, and for the largest piece written into it.
  static constexpr std::size_t kCapacity = std::size_t{16} * 1024;

  /// Appends a literal text, whose size is known where it is written: its
  /// copy is a few moves, not a call.
  template <std::size_t N>
  void Add(const char (&text)[N]) {
    AddBytes(text, N - 1);
  }

  /// Appends `text`.
  void Add(std::string_view text) { AddBytes(text.data(), text.size()); }

  /// Appends a real as the report writes it, without its field's blanks.
  void Add(const ValueText& value) {
    TRIANGLE_CHECK(numbers::kRealTextRoom <= kCapacity - size_);
    if (numbers::kRealTextRoom > kCapacity - size_) return;
    std::memcpy(bytes_ + size_, value.Bytes(), numbers::kRealTextRoom);
    size_ += value.View().size();
  }
  void AddReal(double value) { Add(ValueText(value)); }

  /// Lets `writer` put at most `room` bytes at the end: it is called with
  /// where they go and returns how many it put there.
  template <typename Writer>
  void AddInPlace(std::size_t room, Writer&& writer) {
    TRIANGLE_CHECK(room <= kCapacity - size_);
    if (room > kCapacity - size_) return;
    const std::size_t put = static_cast<Writer&&>(writer)(bytes_ + size_);
    TRIANGLE_CHECK(put <= room);
    size_ += put;
  }

  [[nodiscard]] std::string_view View() const { return {bytes_, size_}; }
  void Clear() { size_ = 0; }

  /// Choice 3's first report of two, kept for its second, which says so
  /// when it is the same triangle to the printed digits.
  void KeepFirstOfTwo(const triangle::ReportValues& values) { first_of_two_ = values; }
  [[nodiscard]] const triangle::ReportValues& FirstOfTwo() const { return first_of_two_; }

 private:
  // A piece that would not fit is dropped whole (never, for a figure; a
  // build that keeps the checks stops there). An empty view may hold no
  // address at all, which memcpy must not be given.
  void AddBytes(const char* bytes, std::size_t size) {
    TRIANGLE_CHECK(size <= kCapacity - size_);
    if (size == 0 || size > kCapacity - size_) return;
    std::memcpy(bytes_ + size_, bytes, size);
    size_ += size;
  }

  std::size_t size_ = 0;
  triangle::ReportValues first_of_two_;
  char bytes_[kCapacity] = {};
};

}  // namespace drawing
