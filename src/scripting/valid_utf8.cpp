#include "scripting/valid_utf8.h"

namespace scripting {
namespace {

bool IsTrail(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// The well-formed sequences: 00-7F; C2-DF and one trail; E0 A0-BF, E1-EC
// 80-BF, ED 80-9F, EE-EF 80-BF, each with one more trail; F0 90-BF, F1-F3
// 80-BF, F4 80-8F, each with two more.
std::size_t ValidSequenceLength(std::string_view bytes) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsTrail(at(i))) return 0;
  }
  return length;
}

std::string_view CutOnCharacter(std::string_view bytes, std::size_t most) {
  if (bytes.size() <= most) return bytes;
  std::size_t end = 0;
  while (end < most) {
    const std::size_t length = ValidSequenceLength({bytes.data() + end, bytes.size() - end});
    const std::size_t step = length == 0 ? 1 : length;
    if (end + step > most) break;
    end += step;
  }
  return {bytes.data(), end};
}

}  // namespace scripting
