// Reading one number from a byte stream: the usual answer parsed where it
// lies in the stream's buffer, any other taken as a token past the separators
// and parsed; and discarding the rest of the answer line. The token has a
// fixed size limit and the rest of the line is consumed as a stream, so
// memory never grows with the input.
#pragma once

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "numbers/number_syntax.h"

namespace numbers {

/// What the readers need of a stream: Peek() gives the next byte (0 to 255)
/// without consuming it, or a negative value once input has ended; Skip()
/// consumes it; HasBufferedByte() says whether Peek() can answer without
/// waiting for the system.
template <typename Stream>
concept ByteStream = requires(Stream& stream) {
  { stream.Peek() } -> std::same_as<int>;
  stream.Skip();
  { stream.HasBufferedByte() } -> std::same_as<bool>;
};

/// A stream that also shows its buffered bytes: Buffered() gives those from
/// the next on (a 0x1A among them ends the input), Consume(n) consumes the
/// first n of them. The readers then take a token that lies wholly in the
/// buffer where it lies.
template <typename Stream>
concept BufferedByteStream = ByteStream<Stream> && requires(Stream& stream, std::size_t count) {
  { stream.Buffered() } -> std::same_as<std::string_view>;
  stream.Consume(count);
};

enum class ReadStatus {
  kNumber,      // the token is a number: the value holds it
  kNotANumber,  // the token is not a number
  kEnded,       // input ended before a token: the value is 0
};

template <typename Value>
struct NumberRead {
  ReadStatus status = ReadStatus::kEnded;
  Value value = 0;
};

namespace detail {

inline constexpr int kLastSeparator = ' ';

inline bool IsTokenByte(int byte) { return byte > kLastSeparator; }

// Skips separators and takes at most `limit` token bytes; their count (0 when
// input ended first). The byte after them stays unread.
template <ByteStream Stream>
std::size_t ReadToken(Stream& stream, char* token, std::size_t limit) {
  int byte = stream.Peek();
  while (byte >= 0 && !IsTokenByte(byte)) {
    stream.Skip();
    byte = stream.Peek();
  }
  std::size_t size = 0;
  while (size < limit && IsTokenByte(byte)) {
    token[size++] = static_cast<char>(byte);
    stream.Skip();
    byte = stream.Peek();
  }
  return size;
}

// A token of at most `limit` bytes that starts at the next byte and ends
// before the buffer does, consumed; an empty view, with nothing consumed,
// where the token is not like that.
template <ByteStream Stream>
std::string_view TokenInPlace(Stream& stream, std::size_t limit) {
  if constexpr (BufferedByteStream<Stream>) {
    const std::string_view buffered = stream.Buffered();
    const std::size_t most = buffered.size() <= limit ? buffered.size() : limit + 1;
    std::size_t size = 0;
    while (size < most && IsTokenByte(static_cast<unsigned char>(buffered[size]))) ++size;
    if (size == most) return {};  // no separator within reach
    stream.Consume(size);
    return {buffered.data(), size};
  } else {
    return {};
  }
}

// The answers that are not plain, or do not lie whole in the buffer, taken
// as a token and parsed. Out of line, so that their frames stay off the
// usual way.
template <ByteStream Stream>
[[gnu::noinline]] NumberRead<std::int32_t> ReadWholeNumberToken(Stream& stream) {
  std::string_view token = detail::TokenInPlace(stream, kWholeTokenSize);
  char bytes[kWholeTokenSize];
  if (token.empty()) token = {bytes, detail::ReadToken(stream, bytes, sizeof bytes)};
  if (token.empty()) return {};
  if (const std::optional<std::int32_t> value = ParseWholeNumber(token)) return {ReadStatus::kNumber, *value};
  return {ReadStatus::kNotANumber, 0};
}

// What ReadRealToken gives back, small enough to come back in registers: a
// double, or the sign of a value beyond the double range.
struct RealToken {
  ReadStatus status = ReadStatus::kEnded;
  bool beyond_double_range = false;
  double value = 0;
};

template <ByteStream Stream>
[[gnu::noinline]] RealToken ReadRealToken(Stream& stream) {
  std::string_view token = detail::TokenInPlace(stream, kRealTokenSize);
  char bytes[kRealTokenSize];
  if (token.empty()) {
    token = {bytes, detail::ReadToken(stream, bytes, sizeof bytes)};
    if (token.empty()) return {};
    if (token.size() == sizeof bytes && detail::IsTokenByte(stream.Peek())) return {ReadStatus::kNotANumber};
  }
  const std::optional<long double> value = ParseReal(token);
  if (!value) return {ReadStatus::kNotANumber};
  if (std::fabs(*value) > DBL_MAX && !std::isinf(*value))
    return {ReadStatus::kNumber, true, *value < 0 ? -1.0 : 1.0};
  return {ReadStatus::kNumber, false, static_cast<double>(*value)};  // a double exactly
}

}  // namespace detail

/// Skips every byte from 0 to 32 (empty lines included) and reads a token of
/// at most 32 bytes above 32 as a whole number; a longer run is cut there.
/// The rest of the line stays.
template <ByteStream Stream>
NumberRead<std::int32_t> ReadWholeNumber(Stream& stream) {
  if constexpr (BufferedByteStream<Stream>) {
    if (const PlainNumber<std::int32_t> plain = ParsePlainWholeNumber(stream.Buffered()); plain.size != 0) {
      stream.Consume(plain.size);
      return {ReadStatus::kNumber, plain.value};
    }
  }
  return detail::ReadWholeNumberToken(stream);
}

/// The same for a real, with a token of at most 64 bytes: a token that runs
/// on past them is not a number. A value beyond the double range comes back
/// beyond it.
template <ByteStream Stream>
NumberRead<long double> ReadReal(Stream& stream) {
  if constexpr (BufferedByteStream<Stream>) {
    if (const PlainNumber<double> plain = ParsePlainReal(stream.Buffered()); plain.size != 0) {
      stream.Consume(plain.size);
      return {ReadStatus::kNumber, plain.value};
    }
  }
  const detail::RealToken read = detail::ReadRealToken(stream);
  if (read.beyond_double_range)
    return {read.status, std::copysign(LDBL_MAX, static_cast<long double>(read.value))};
  return {read.status, read.value};
}

namespace detail {

template <ByteStream Stream>
[[gnu::noinline]] void DiscardRestOfLineByteByByte(Stream& stream) {
  for (int byte = stream.Peek(); byte >= 0; byte = stream.Peek()) {
    stream.Skip();
    if (byte == '\n') return;
    if (byte == '\r') {
      // An LF that has not arrived yet is not waited for: a terminal that
      // sends a bare CR must see the next prompt at once. A late LF changes
      // nothing, as the next read skips it like any empty line.
      if (stream.HasBufferedByte() && stream.Peek() == '\n') stream.Skip();
      return;
    }
  }
}

}  // namespace detail

/// Consumes up to and including the line end: a CR, an LF, or a CR LF (the LF
/// when it is already buffered). Stops at the end of input.
template <ByteStream Stream>
[[gnu::always_inline]] inline void DiscardRestOfLine(Stream& stream) {
  if constexpr (BufferedByteStream<Stream>) {
    // The usual line end, whole in the buffer.
    if (const std::string_view buffered = stream.Buffered();
        buffered.size() >= 2 && buffered[0] == '\r' && buffered[1] == '\n') {
      stream.Consume(2);
      return;
    }
  }
  detail::DiscardRestOfLineByteByByte(stream);
}

}  // namespace numbers
