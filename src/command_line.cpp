// The command line: -h, --help, --version and the usage error.
#include "command_line.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/platform.h"
#include "console/printable.h"

#ifndef TRIANGLE_VERSION
#error "The build defines TRIANGLE_VERSION, the project's version"
#endif

namespace {

constexpr std::string_view kHelp =
    "Usage: triangle [-h | --help | --version]\n"
    "       triangle-utf8 [-h | --help | --version]\n"
    "\n"
    "Solves a plane triangle ABC in a Japanese dialogue: choose one of five\n"
    "combinations of three known sides and angles, type the values (angles in\n"
    "degrees), and read the three angles, the three sides and the area.\n"
    "Answers come from standard input; everything goes to standard output.\n"
    "\n"
    "  triangle        writes CP932 (Shift_JIS), for a terminal that shows it\n"
    "  triangle-utf8   writes UTF-8, for a Linux terminal or any Windows console\n"
    "\n"
    "  -h, --help      show this text and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Any other argument that starts with '-' is an error (exit status 2); the\n"
    "arguments that do not are ignored.\n"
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

// Writes `text` to standard error with its control bytes shown as '?'.
bool WritePrintableError(std::string_view text) {
  char shown[256];
  while (!text.empty()) {
    // A piece that fits, not cut after the first byte of a two-byte
    // character, which may be a control character as a whole.
    std::size_t piece = std::min(text.size(), sizeof shown);
    if (piece < text.size() && static_cast<unsigned char>(text[piece - 1]) >= 0xC0) --piece;
    if (!console::WriteToStandardError(console::Printable({text.data(), piece}, shown))) return false;
    text.remove_prefix(piece);
  }
  return true;
}

// "<program>: unrecognized option '<option>' (see '<program> --help')", one
// line on standard error; whether it could be written changes nothing.
void ReportUnknownOption(std::string_view option) {
  char path[4096];
  const std::string_view program = console::ProgramFileName(path);
  for (const std::string_view part : {program, std::string_view(": unrecognized option '"), option,
                                      std::string_view("' (see '"), program, std::string_view(" --help')")}) {
    if (!WritePrintableError(part)) return;
  }
  console::WriteToStandardError("\n");
}

// Whether `argument` is `option` exactly. The command line is read byte by
// byte, once: the program then needs none of the C library's string
// functions, whose binding at start costs more than this.
bool IsOption(const char* argument, std::string_view option) {
  std::size_t at = 0;
  for (; at < option.size(); ++at) {
    if (argument[at] != option[at]) return false;  // the argument's end differs too
  }
  return argument[at] == '\0';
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

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const char* const argument = argv[i];
    if (argument[0] != '-') continue;
    if (IsOption(argument, "-h") || IsOption(argument, "--help")) return WriteAll(kHelp) ? 0 : 1;
    if (IsOption(argument, "--version")) return WriteAll(kVersion) ? 0 : 1;
    ReportUnknownOption(ArgumentText(argument));
    return kUsageError;
  }
  return std::nullopt;
}
