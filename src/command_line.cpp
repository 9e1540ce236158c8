// The two options, --help and --version.
#include "command_line.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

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

// Writes all of `text` to standard output, waiting on a non-blocking one.
bool WriteAll(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    if (written > 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EAGAIN) {
      pollfd output{STDOUT_FILENO, POLLOUT, 0};
      if (poll(&output, 1, -1) < 0 && errno != EINTR) return false;
    } else if (written == 0 || errno != EINTR) {
      return false;
    }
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
