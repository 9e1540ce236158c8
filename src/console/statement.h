// A console statement and the console check that follows every one.
#pragma once

#include <utility>

#include "console/run.h"

namespace console {

/// Acts on the pending I/O error, if any: the run ends with the failure
/// report, located just after the call of this check.
void ConsoleCheck();

/// One console statement: `body` writes or reads through the run's streams;
/// then, on a console, what it wrote goes out at once, and the console check
/// runs. Every statement goes through here, so none can forget the check.
template <typename Body>
void Statement(Body&& body) {
  std::forward<Body>(body)(detail::run);
  detail::run.output.EndStatement();
  ConsoleCheck();
}

}  // namespace console
