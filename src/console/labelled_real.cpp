// The report's line idiom.
#include "console/labelled_real.h"

#include "console/io_error.h"
#include "console/output_stream.h"
#include "console/real_format.h"
#include "console/statements.h"

namespace console {

void WriteLabelledReal(std::string_view label, double value, std::string_view suffix) {
  Write(label);
  Write(FormatReal(value).View());
  Write(suffix);
  Write(kLineEnd);
  EndStatement();
  // Comes after the whole statement, so an error left pending by any part of the line is reported
  // here.
  ConsoleCheck();
}

}  // namespace console
