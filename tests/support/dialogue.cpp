// The two builds of the program and the dialogue's expected texts.
#include "support/dialogue.h"

#include <iconv.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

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
  if (named != nullptr && *named != '\0') return named;
  return build == Build::kCp932 ? TRIANGLE_CP932 : TRIANGLE_UTF8;
}

std::string ProgramName(Build build) { return std::filesystem::path(ProgramPath(build)).filename().string(); }

std::vector<std::string> ProgramCommand(Build build) {
  const char* const launcher = std::getenv("TRIANGLE_LAUNCHER");
  if (launcher == nullptr || *launcher == '\0') return {ProgramPath(build)};
  return {launcher, ProgramPath(build)};
}

std::string BuildName(Build build) { return build == Build::kCp932 ? "Cp932" : "Utf8"; }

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
  return Report(" 53.13", " 90.00", " 36.87", "  3.00", "  4.00", "  5.00", "  6.00");
}

std::string NotATriangle() { return Line("三角形になりません"); }

std::string FailureReport(Build build, std::string_view failure_class, std::string_view message) {
  return std::string(failure_class) + "がモジュール " + ProgramName(build) +
         " の XXXXXXXX で発生しました。\n" + std::string(message) + "." + std::string(kLineEnd);
}

std::optional<std::uint64_t> ReportedLocation(Build build, std::string_view output) {
  const std::string before = Encode(build, " の ");
  const std::string after = Encode(build, " で発生しました。");
  const std::size_t end = output.rfind(after);
  if (end == std::string::npos || end < 8 + before.size()) return std::nullopt;
  const std::size_t start = end - 8;
  if (output.compare(start - before.size(), before.size(), before) != 0) return std::nullopt;
  std::uint64_t location = 0;
  for (const char c : output.substr(start, 8)) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return std::nullopt;
    location = location * 16 + static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return location;
}

std::string MaskLocation(Build build, std::string output) {
  if (!ReportedLocation(build, output)) return output;
  output.replace(output.rfind(Encode(build, " で発生しました。")) - 8, 8, "XXXXXXXX");
  return output;
}

RunResult RunSession(Build build, std::string_view input, const RunOptions& options) {
  RunResult result = RunProgram(ProgramCommand(build), input, options);
  result.output = MaskLocation(build, std::move(result.output));
  return result;
}

}  // namespace testing_support
