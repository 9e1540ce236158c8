// The two builds of the program and their encodings: the tests write every
// expected text as UTF-8 and convert it for the CP932 build.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

enum class Build { kCp932, kUtf8 };

/// The bytes a build writes for a UTF-8 text.
std::string Encode(Build build, std::string_view utf8);

/// `bytes` converted by iconv from the encoding `from` to `to`; throws when
/// they cannot be.
std::string Convert(std::string_view bytes, const char* from, const char* to);

}  // namespace testing_support
