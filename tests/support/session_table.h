// A table of whole sessions, each from the menu answer to the exit status,
// checked byte for byte against a build of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/dialogue.h"

namespace testing_support {

struct Fault {
  std::string_view failure_class;
  std::string_view message;
};

struct Session {
  std::string_view name;
  std::string input;                          // from the menu answer on
  std::string output;                         // after the banner and the first menu, as UTF-8
  std::optional<Fault> fault = std::nullopt;  // the failure report that ends the run, if any
};

/// Runs every session on `build`: its exact output after the banner and the
/// first menu (with the failure report where a fault ends it), status 0 or 1
/// and nothing on standard error.
void ExpectSessions(Build build, const std::vector<Session>& sessions);

}  // namespace testing_support
