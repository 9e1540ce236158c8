// The bytes of one figure, gathered in a buffer of a size fixed at compile
// time: a figure costs no allocation, and every figure fits (figure.cpp says
// why).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "numbers/real_format.h"

namespace drawing {

class FigureText {
 public:
  /// Room for the largest figure, and for the largest real written into it.
  static constexpr std::size_t kCapacity = 16 * 1024;

  /// Appends `text`; what would not fit is dropped (never, for a figure).
  void Add(std::string_view text) {
    const std::size_t size = text.size() < kCapacity - size_ ? text.size() : kCapacity - size_;
    if (size == 0) return;  // an empty view may hold no address at all
    std::memcpy(bytes_ + size_, text.data(), size);
    size_ += size;
  }

  /// Lets `writer` put at most `room` bytes at the end: it is called with
  /// where they go and returns how many it put there. Does nothing when they
  /// might not fit.
  template <typename Writer>
  void AddInPlace(std::size_t room, Writer&& writer) {
    if (room > kCapacity - size_) return;
    size_ += static_cast<Writer&&>(writer)(bytes_ + size_);
  }

  /// Appends `value` with the text the report gives it, its field's blanks
  /// trimmed: " 53.13" as "53.13", " 1.0E+0100" as "1.0E+0100".
  void AddReal(double value) {
    AddInPlace(numbers::kRealTextRoom, [value](char* at) {
      const std::size_t size = numbers::WriteReal(at, value);
      std::size_t blanks = 0;
      while (blanks < size && at[blanks] == ' ') ++blanks;
      std::memmove(at, at + blanks, size - blanks);
      return size - blanks;
    });
  }

  [[nodiscard]] std::string_view View() const { return {bytes_, size_}; }
  void Clear() { size_ = 0; }

 private:
  std::size_t size_ = 0;
  char bytes_[kCapacity];
};

}  // namespace drawing
