// The output statements of the dialogue: a line, an empty line, a prompt.
// Each ends the statement (written out on a console) and runs the console check.
#pragma once

#include <string_view>

namespace console {

/// The line end of every output line.
inline constexpr std::string_view kLineEnd = "\r\n";

void WriteLine(std::string_view text);
void WriteEmptyLine();
void WritePrompt(std::string_view text);

}  // namespace console
