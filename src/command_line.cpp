// The two options, --help and --version.
#include "command_line.h"

#include <string_view>

#include "console/platform.h"

#ifndef TRIANGLE_VERSION
#error "The build defines TRIANGLE_VERSION, the project's version"
#endif

namespace {

constexpr std::string_view kHelp =
    "Usage: triangle [--help | --version]\n"
    "       triangle-utf8 [--help | --version]\n"
    "\n"
    "Solves a plane triangle ABC in a Japanese dialogue: choose one of five\n"
    "combinations of three known sides and angles, type the values (angles in\n"
    "degrees), and read the three angles, the three sides and the area.\n"
    "Answers come from standard input; everything goes to standard output.\n"
    "\n"
    "  triangle        writes CP932 (Shift_JIS), for a terminal that shows it\n"
    "  triangle-utf8   writes UTF-8, for an ordinary Linux terminal\n"
    "\n"
    "  --help          show this text and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Only a first argument of exactly --help or --version is an option; any other\n"
    "argument is ignored.\n"
    "Manual: man triangle\n";

constexpr std::string_view kVersion = "triangle " TRIANGLE_VERSION "\n";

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

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
  if (argc < 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help") return WriteAll(kHelp) ? 0 : 1;
  if (option == "--version") return WriteAll(kVersion) ? 0 : 1;
  return std::nullopt;
}
