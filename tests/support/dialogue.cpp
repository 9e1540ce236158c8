/*
 * Builds the texts a dialogue run should produce and runs the program to compare with them. The
 * texts are assembled as UTF-8 from CR LF lines, and a caller passes them through Encode to match
 * a build's bytes. RunSession takes its command from ProgramCommand, which in turn rests on
 * ProgramPath, and masks the one part of the output that differs between builds.
 */
#include "support/dialogue.h"

#include <cstdlib>
#include <filesystem>

namespace testing_support {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Line(std::string_view text) { return std::string(text) + std::string(kLineEnd); }

std::string Labelled(std::string_view label, std::string_view value, std::string_view suffix = "") {
  return Line(std::string(label) + std::string(value) + std::string(suffix));
}

}  // namespace

std::string ProgramPath(Build build) {
  const char* const named =
      std::getenv(build == Build::kCp932 ? "TRIANGLE_CP932_PROGRAM" : "TRIANGLE_UTF8_PROGRAM");
  // A variable that is set but empty counts as unset, so the path compiled in is used.
  if (named != nullptr && *named != '\0') return named;
  return build == Build::kCp932 ? TRIANGLE_CP932 : TRIANGLE_UTF8;
}

std::string ProgramName(Build build) { return std::filesystem::path(ProgramPath(build)).filename().string(); }

std::vector<std::string> ProgramCommand(Build build) {
  const char* const launcher = std::getenv("TRIANGLE_LAUNCHER");
  if (launcher == nullptr || *launcher == '\0') return {ProgramPath(build)};
  // The launcher is a single argument of its own: it is not split at spaces, so it cannot carry
  // options.
  return {launcher, ProgramPath(build)};
}

std::string BuildName(Build build) { return build == Build::kCp932 ? "Cp932" : "Utf8"; }

std::string Banner() { return Line("三角形の形"); }

std::string Menu() {
  return Line("") + Line("３角 A,B,C と３辺 AB,BC,CA のうちの３つを入力します") +
         Line("　　[1] ３辺     AB BC CA を入力する") + Line("    [2] ２辺挟角 AB B  BC を入力する") +
         Line("    [3] ２辺１角 B  BC CA を入力する") + Line("    [4] ２角挟辺 B  BC C  を入力する") +
         Line("    [5] ２角１辺 A  B  BC を入力する") + Line("    [6] 終了") +
         "番号を選んでください [1-6] ? ";
}

std::string Report(std::string_view a, std::string_view b, std::string_view c, std::string_view ab,
                   std::string_view bc, std::string_view ca, std::string_view area) {
  return Line("") + Labelled("角 A  = ", a, "゜") + Labelled("角 B  = ", b, "゜") +
         Labelled("角 C  = ", c, "゜") + Labelled("辺 AB = ", ab) + Labelled("辺 BC = ", bc) +
         Labelled("辺 CA = ", ca) + Labelled("面積  = ", area);
}

std::string Report345() {
  // The values keep their leading spaces, since Report adds no padding. The area is 3 * 4 / 2 = 6.
  return Report(" 53.13", " 90.00", " 36.87", "  3.00", "  4.00", "  5.00", "  6.00");
}

std::string NotATriangle() { return Line("三角形になりません"); }

std::string LongSession(int solves) {
  std::string input;
  for (int i = 0; i < solves; ++i) input += "1\r\n3\r\n4\r\n5\r\n";
  return input + "6\r\n";
}

std::string LongSessionOutput(int solves) {
  std::string output = Banner() + Menu();
  // The menu comes once before the first choice and again after each report, so 2 solves give 3
  // menus, the last one answered by the 6.
  for (int i = 0; i < solves; ++i) output += kAskThreeSides + Report345() + Menu();
  return output;
}

RunResult RunSession(Build build, std::string_view input, const RunOptions& options) {
  RunResult result = RunProgram(ProgramCommand(build), input, options);
  result.output = MaskLocation(build, std::move(result.output));
  return result;
}

}  // namespace testing_support
