// The English dialogue of --lang=en as the Wine tests expect it, as UTF-8:
// its first screen, a report, the failure report with its code location
// masked.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

/// The banner, then the menu with its prompt.
inline std::string EnglishFirstScreen() {
  return "The shape of a triangle\r\n"
         "\r\n"
         "Enter three of the angles A,B,C and the sides AB,BC,CA\r\n"
         "    [1] SSS      AB BC CA  three sides\r\n"
         "    [2] SAS      AB B  BC  two sides and the angle between them\r\n"
         "    [3] SSA      B  BC CA  two sides and an angle not between them\r\n"
         "    [4] ASA      B  BC C   two angles and the side between them\r\n"
         "    [5] AAS      A  B  BC  two angles and a side not between them\r\n"
         "    [6] Quit\r\n"
         "Choose a number [1-6] ? ";
}

/// The menu again, after an answer: the first screen without its banner.
inline std::string EnglishMenu() {
  return EnglishFirstScreen().substr(std::string_view("The shape of a triangle\r\n").size());
}

inline const std::string kEnglishAskThreeSides = "Side AB ? Side BC ? Side CA ? ";

/// The report of a solved triangle, each value as its field shows it.
inline std::string EnglishReport(std::string_view a, std::string_view b, std::string_view c,
                                 std::string_view ab, std::string_view bc, std::string_view ca,
                                 std::string_view area) {
  const auto line = [](std::string_view label, std::string_view value, std::string_view unit = "") {
    return std::string(label) + std::string(value) + std::string(unit) + "\r\n";
  };
  return "\r\n" + line("Angle A = ", a, "°") + line("Angle B = ", b, "°") + line("Angle C = ", c, "°") +
         line("Side AB = ", ab) + line("Side BC = ", bc) + line("Side CA = ", ca) + line("Area    = ", area);
}

/// The report of the sides 3, 4, 5, the right angle at B.
inline std::string EnglishReport345() {
  return EnglishReport(" 53.13", " 90.00", " 36.87", "  3.00", "  4.00", "  5.00", "  6.00");
}

/// The failure report of the program named `program`, "XXXXXXXX" where its
/// code location stands.
inline std::string EnglishFailureReport(std::string_view program, std::string_view failure_class,
                                        std::string_view message) {
  return std::string(failure_class) + " occurred in module " + std::string(program) + " at XXXXXXXX.\n" +
         std::string(message) + ".\r\n";
}

/// `output` with the English failure report's code location, the 8
/// upper-case hexadecimal digits between " at " and the last ".\n", replaced
/// by "XXXXXXXX"; left as it is when they are not there or not of that form.
inline std::string MaskEnglishLocation(std::string output) {
  constexpr std::size_t kDigits = 8;
  constexpr std::string_view kBefore = " at ";
  const std::size_t end = output.rfind(".\n");
  if (end == std::string::npos || end < kDigits + kBefore.size()) return output;
  const std::size_t start = end - kDigits;
  if (std::string_view(output).substr(start - kBefore.size(), kBefore.size()) != kBefore) return output;
  const auto digit = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
  };
  if (!std::all_of(output.begin() + static_cast<std::ptrdiff_t>(start),
                   output.begin() + static_cast<std::ptrdiff_t>(end), digit)) {
    return output;
  }
  output.replace(start, kDigits, "XXXXXXXX");
  return output;
}

}  // namespace testing_support
