// The English dialogue's texts, as --lang=en shows them, written here as
// UTF-8 (Encode gives a build's bytes), beside the Japanese ones of
// dialogue.h.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

/// The option that asks for the English texts.
inline const std::string kEnglish = "--lang=en";

/// The banner line; the empty line, the menu and its prompt, as shown before
/// every choice.
std::string EnglishBanner();
std::string EnglishMenu();

/// The report of a solved triangle, each value as its field shows it.
std::string EnglishReport(std::string_view a, std::string_view b, std::string_view c, std::string_view ab,
                          std::string_view bc, std::string_view ca, std::string_view area);
/// The report of the sides 3, 4, 5, the right angle at B.
std::string EnglishReport345();
std::string EnglishNotATriangle();

/// The failure report, with "XXXXXXXX" where the code location stands:
///   "<class> occurred in module <program> at XXXXXXXX." LF "<message>." CR LF
std::string EnglishFailureReport(std::string_view program, std::string_view failure_class,
                                 std::string_view message);
/// `output` with the English failure report's code location replaced by
/// "XXXXXXXX", once it is 8 upper-case hexadecimal digits.
std::string MaskEnglishLocation(std::string output);

inline const std::string kEnglishAskThreeSides = "Side AB ? Side BC ? Side CA ? ";     // choice 1
inline const std::string kEnglishAskIncludedAngle = "Side AB ? Angle B ? Side BC ? ";  // choice 2
inline const std::string kEnglishAskOtherAngle = "Angle B ? Side BC ? Side CA ? ";     // choice 3
inline const std::string kEnglishAskIncludedSide = "Angle B ? Side BC ? Angle C ? ";   // choice 4
inline const std::string kEnglishAskOtherSide = "Angle A ? Angle B ? Side BC ? ";      // choice 5

inline constexpr std::string_view kEnglishNotANumber = "The input is not a number";
inline constexpr std::string_view kEnglishZeroDivide = "Floating-point division by zero";
inline constexpr std::string_view kEnglishInvalidOp = "Invalid floating-point operation";
inline constexpr std::string_view kEnglishOverflow = "Floating-point overflow";

}  // namespace testing_support
