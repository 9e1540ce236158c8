/*
 * Assembles the English counterparts of the dialogue's texts, and masks the code location in an
 * English failure report. Lines end in CR LF, except the first line of the failure report, which
 * ends in LF alone. EnglishFailureReport already holds the mask, so a run's output has to go
 * through MaskEnglishLocation before the two are compared.
 */
#include "support/english.h"

#include <cctype>
#include <cstddef>

namespace testing_support {
namespace {

std::string Line(std::string_view text) { return std::string(text) + "\r\n"; }

std::string Labelled(std::string_view label, std::string_view value, std::string_view unit = {}) {
  return Line(std::string(label) + std::string(value) + std::string(unit));
}

}  // namespace

std::string EnglishBanner() { return Line("The shape of a triangle"); }

std::string EnglishMenu() {
  return Line("") + Line("Enter three of the angles A,B,C and the sides AB,BC,CA") +
         Line("    [1] SSS      AB BC CA  three sides") +
         Line("    [2] SAS      AB B  BC  two sides and the angle between them") +
         Line("    [3] SSA      B  BC CA  two sides and an angle not between them") +
         Line("    [4] ASA      B  BC C   two angles and the side between them") +
         Line("    [5] AAS      A  B  BC  two angles and a side not between them") + Line("    [6] Quit") +
         "Choose a number [1-6] ? ";
}

std::string EnglishReport(std::string_view a, std::string_view b, std::string_view c, std::string_view ab,
                          std::string_view bc, std::string_view ca, std::string_view area) {
  // The degree sign is not ASCII, so this text too needs Encode before it is compared with a
  // build's bytes.
  return Line("") + Labelled("Angle A = ", a, "°") + Labelled("Angle B = ", b, "°") +
         Labelled("Angle C = ", c, "°") + Labelled("Side AB = ", ab) + Labelled("Side BC = ", bc) +
         Labelled("Side CA = ", ca) + Labelled("Area    = ", area);
}

std::string EnglishReport345() {
  return EnglishReport(" 53.13", " 90.00", " 36.87", "  3.00", "  4.00", "  5.00", "  6.00");
}

std::string EnglishNotATriangle() { return Line("Not a triangle"); }

std::string EnglishFailureReport(std::string_view program, std::string_view failure_class,
                                 std::string_view message) {
  return std::string(failure_class) + " occurred in module " + std::string(program) + " at XXXXXXXX.\n" +
         std::string(message) + ".\r\n";
}

std::string MaskEnglishLocation(std::string output) {
  constexpr std::string_view kBefore = " at ";
  constexpr std::size_t kDigits = 8;
  // The last " at " is taken, so earlier output that holds the same word does not matter. If the
  // message itself holds one, the check below fails and nothing is masked.
  const std::size_t at = output.rfind(kBefore);
  if (at == std::string::npos) return output;
  const std::size_t start = at + kBefore.size();
  // The size is tested first because compare throws when its position lies past the end. For " at
  // 0045A1F0.\n" the digits and the two bytes after them need 10 bytes from start.
  if (output.size() < start + kDigits + 2 || output.compare(start + kDigits, 2, ".\n") != 0) return output;
  for (std::size_t i = start; i < start + kDigits; ++i) {
    const char c = output[i];
    // Lower-case digits are refused, so a wrongly formatted location stays visible and fails the
    // comparison.
    if (!(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) return output;
  }
  output.replace(start, kDigits, "XXXXXXXX");
  return output;
}

}  // namespace testing_support
