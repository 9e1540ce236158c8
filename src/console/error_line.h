// The one way the program writes to standard error: a line that names the
// program, then says what is wrong.
#pragma once

#include <initializer_list>
#include <string_view>

#include "console/system.h"

namespace console {

/// One line on `system`'s standard error: the program's file name, ": ",
/// then `parts`, each shown as valid text of the program's encoding
/// (ValidText: control characters and bytes of no character as '?'), and a
/// line feed. Whether it could be written changes nothing.
void WriteErrorLine(System& system, std::initializer_list<std::string_view> parts);

}  // namespace console
