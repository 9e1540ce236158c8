// The two builds' encodings.
#include "support/encoding.h"

#include <iconv.h>

#include <stdexcept>

namespace testing_support {

std::string Encode(Build build, std::string_view utf8) {
  if (build == Build::kUtf8) return std::string(utf8);
  iconv_t converter = iconv_open("CP932", "UTF-8");
  auto* const failed = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
  if (converter == failed) throw std::runtime_error("no CP932 converter");
  std::string in(utf8);
  std::string out(in.size() * 2 + 1, '\0');
  char* in_ptr = in.data();
  char* out_ptr = out.data();
  std::size_t in_left = in.size();
  std::size_t out_left = out.size();
  const std::size_t done = iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("text not convertible to CP932");
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace testing_support
