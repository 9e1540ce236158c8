// Tokens that are not numbers, shared by the syntax's own tests and the
// end-to-end tests that type them as answers.
#pragma once

#include <string_view>

namespace testing_support {

// Full-width digit three in UTF-8 and in CP932.
inline constexpr std::string_view kFullWidthThreeUtf8 = "\xEF\xBC\x93";
inline constexpr std::string_view kFullWidthThreeCp932 = "\x82\x54";

// A real one byte longer than the longest real token.
inline constexpr std::string_view kTooLongReal =
    "9007199254740993.000000000000000000000000000000000000000000000010";

inline constexpr std::string_view kNotWholeNumbers[] = {
    "",
    "+",
    "-",
    "+-1",
    "++1",
    "1-",
    "+$10",
    "-$10",
    "-0x10",
    "+x10",
    "$",
    "x",
    "X",
    "0x",
    "0X",
    "$$1",
    "0x0x1",
    "00x10",
    "$-1",
    "$G",
    "0xfg",
    "3a",
    "3.0",
    "1e3",
    "6junk",
    "6,",
    "6.",
    "2147483648",
    "+2147483648",
    "-2147483649",
    "99999999999999999999",
    "$100000000",
    "0x100000000",
    kFullWidthThreeUtf8,
    kFullWidthThreeCp932,
    "\343\200\2006",  // a full-width space, in UTF-8 and in CP932, does not separate
    "\201\1006",
    "1\x82\x54",
    std::string_view("1\0", 2),
};

inline constexpr std::string_view kNotReals[] = {
    "+",
    "-",
    "+-1",
    "++1",
    "--1",
    "1+",
    "1-",
    "e",
    "-e",
    ".e",
    "1e",
    "1E",
    "1e+",
    "1e-",
    "1.2.3",
    "..",
    "1..",
    ".5.",
    "1e5.0",
    "1e.5",
    "1e+-5",
    "1e5-",
    "1e5+1",
    "1e5e5",
    "1,5",
    "1d5",
    "1a",
    "1f",
    "Inf",
    "-inf",
    "Infinity",
    "NaN",
    "nan",
    "0x10",
    "0X1p3",
    "$10",
    "x10",
    kFullWidthThreeUtf8,
    kFullWidthThreeCp932,
    "1\x82\x54",
    kTooLongReal,
};

}  // namespace testing_support
