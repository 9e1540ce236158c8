// The command line: -h, --help, --version, --draw and the usage error.
#include "command_line.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "console/platform.h"
#include "console/printable.h"

#ifndef TRIANGLE_VERSION
#error "The build defines TRIANGLE_VERSION, the project's version"
#endif

namespace {

constexpr std::string_view kHelp =
    "Usage: triangle [--draw FILE] [-h | --help | --version]\n"
    "       triangle-utf8 [--draw FILE] [-h | --help | --version]\n"
    "\n"
    "Solves a plane triangle ABC in a Japanese dialogue: choose one of five\n"
    "combinations of three known sides and angles, type the values (angles in\n"
    "degrees), and read the three angles, the three sides and the area.\n"
    "Answers come from standard input; everything goes to standard output.\n"
    "\n"
    "  triangle        writes CP932 (Shift_JIS), for a terminal that shows it\n"
    "  triangle-utf8   writes UTF-8, for a Linux terminal or any Windows console\n"
    "\n"
    "  --draw FILE     also write FILE, a web page (HTML, UTF-8) that draws\n"
    "                  every triangle the dialogue solves; --draw=FILE too\n"
    "  -h, --help      show this text and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Any other argument that starts with '-' is an error (exit status 2). Words\n"
    "are ignored: the arguments that do not start with '-', a lone '-', and\n"
    "every argument after '--', which ends the options.\n"
    "Manual: man triangle\n";

constexpr std::string_view kVersion = "triangle " TRIANGLE_VERSION "\n";

// The exit status of a command line the program does not understand, as GNU
// tools have it.
constexpr int kUsageError = 2;

// Writes all of `text` to standard output.
bool WriteAll(std::string_view text) {
  console::System& system = console::ProcessSystem();
  while (!text.empty()) {
    const console::Transfer written = system.Write(text.data(), text.size());
    if (written.error.code != 0) return false;
    text.remove_prefix(written.count);
  }
  return true;
}

// Writes `text` to standard error as valid text of the program's encoding,
// its control characters and the bytes that are not its text shown as '?'.
bool WritePrintableError(std::string_view text) {
  char shown[256];
  while (!text.empty()) {
    const console::ShownPiece piece = console::ValidText(text, shown);
    if (!console::WriteToStandardError(piece.shown)) return false;
    text.remove_prefix(piece.taken);
  }
  return true;
}

// One line on standard error: the program's name, ": " and `parts`; whether
// it could be written changes nothing.
void ReportUsageError(std::string_view program, std::initializer_list<std::string_view> parts) {
  if (!WritePrintableError(program) || !WritePrintableError(": ")) return;
  for (const std::string_view part : parts) {
    if (!WritePrintableError(part)) return;
  }
  console::WriteToStandardError("\n");
}

// Whether `argument` begins with `prefix`. The command line is read byte by
// byte, once: the program then needs none of the C library's string
// functions, whose binding at start costs more than this.
bool StartsWith(const char* argument, std::string_view prefix) {
  for (std::size_t at = 0; at < prefix.size(); ++at) {
    if (argument[at] != prefix[at]) return false;  // the argument's end differs too
  }
  return true;
}

// Whether `argument` is `option` exactly.
bool IsOption(const char* argument, std::string_view option) {
  return StartsWith(argument, option) && argument[option.size()] == '\0';
}

// The argument as text, to its end or to the longest argument the system
// passes on (a limit that also keeps this loop from being made a call).
std::string_view ArgumentText(const char* argument) {
  constexpr std::size_t kLongestArgument = std::size_t{1} << 17;
  std::size_t size = 0;
  while (size < kLongestArgument && argument[size] != '\0') ++size;
  return {argument, size};
}

}  // namespace

Invocation AnswerCommandLine(int argc, const char* const* argv) {
  constexpr std::string_view kDraw = "--draw";
  char path[4096];
  std::optional<console::PageName> page;
  for (int i = 1; i < argc; ++i) {
    const char* const argument = argv[i];
    if (argument[0] != '-' || argument[1] == '\0') continue;  // a word, "-" too
    if (IsOption(argument, "--")) break;                      // the rest are words
    if (IsOption(argument, "-h") || IsOption(argument, "--help")) return {WriteAll(kHelp) ? 0 : 1, {}};
    if (IsOption(argument, "--version")) return {WriteAll(kVersion) ? 0 : 1, {}};
    if (IsOption(argument, kDraw) && i + 1 < argc) {
      ++i;
      page = console::PageName{ArgumentText(argv[i]), i, 0};
      continue;
    }
    if (StartsWith(argument, kDraw) && argument[kDraw.size()] == '=') {
      const std::size_t offset = kDraw.size() + 1;
      page = console::PageName{ArgumentText(argument + offset), i, offset};
      continue;
    }
    const std::string_view program = console::ProgramFileName(path);
    const std::string_view option = ArgumentText(argument);
    if (IsOption(argument, kDraw)) {
      ReportUsageError(program, {"option '", option, "' requires an argument (see '", program, " --help')"});
    } else {
      ReportUsageError(program, {"unrecognized option '", option, "' (see '", program, " --help')"});
    }
    return {kUsageError, {}};
  }
  if (!page) return {};
  const console::PageOpening opening = console::OpenPage(*page);
  if (opening.error != 0) {
    char reason[512];
    ReportUsageError(console::ProgramFileName(path),
                     {"cannot open '", page->text, "': ", console::SystemErrorText(opening.error, reason)});
    return {kUsageError, {}};
  }
  if (opening.same_file_as != console::StandardStream::kNone) {
    const std::string_view stream =
        opening.same_file_as == console::StandardStream::kInput ? "standard input" : "standard output";
    ReportUsageError(console::ProgramFileName(path), {"the page '", page->text, "' is ", stream});
    return {kUsageError, {}};
  }
  return {std::nullopt, page->text};
}
