/*
 * Converts the tests' UTF-8 texts to a build's bytes with iconv, in one call over the whole text;
 * input that cannot be converted throws.
 */
#include "support/encoding.h"

#include <iconv.h>

#include <stdexcept>

namespace testing_support {

std::string Convert(std::string_view bytes, const char* from, const char* to) {
  iconv_t converter = iconv_open(to, from);
  auto* const failed = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
  if (converter == failed) throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
  std::string in(bytes);
  // The extra byte keeps the buffer from being empty when the input is.
  std::string out(in.size() * 4 + 1, '\0');  // no character grows to more than 4 bytes
  char* in_ptr = in.data();
  char* out_ptr = out.data();
  std::size_t in_left = in.size();
  std::size_t out_left = out.size();
  const std::size_t done = iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left);
  // Closed before the result is looked at, so that the throw below does not leak the converter.
  iconv_close(converter);
  // Other results count characters converted irreversibly, and are accepted.
  if (done == static_cast<std::size_t>(-1))
    throw std::runtime_error(std::string("text not convertible to ") + to);
  // out_left is what iconv did not fill: 3 input bytes give a buffer of 13, and if 2 are written,
  // 11 are left and the size becomes 2.
  out.resize(out.size() - out_left);
  return out;
}

std::string Encode(Build build, std::string_view utf8) {
  if (build == Build::kUtf8) return std::string(utf8);
  return Convert(utf8, "UTF-8", "CP932");
}

}  // namespace testing_support
