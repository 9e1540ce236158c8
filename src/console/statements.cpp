// The output statements of the dialogue.
#include "console/statements.h"

#include "console/io_error.h"
#include "console/output_stream.h"

namespace console {

void WriteLine(std::string_view text) {
  Write(text);
  Write(kLineEnd);
  EndStatement();
  ConsoleCheck();
}

void WriteEmptyLine() { WriteLine({}); }

void WritePrompt(std::string_view text) {
  Write(text);
  EndStatement();
  ConsoleCheck();
}

}  // namespace console
