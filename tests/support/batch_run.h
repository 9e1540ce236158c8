// Runs a build's batch (--batch, a format, files, standard input) and says
// what its records of a few fixed lines are, byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/encoding.h"
#include "support/run_program.h"

namespace testing_support {

/// Runs `build` with --batch --format=`format`, then `arguments` (options,
/// files), on `input` as standard input.
RunResult RunBatch(Build build, std::string_view format, std::string_view input,
                   std::vector<std::string> arguments = {}, RunOptions options = {});

/// The record of the sample question "sss 3 4 5" at `line` of `file`: as
/// JSON, with its line end, and as its CSV row.
std::string Solved345Json(std::string_view file, std::uint64_t line);
std::string Solved345Csv(std::string_view file, std::uint64_t line);

/// The record of a line that is no question: its kind, if it could be read,
/// what is wrong and (JSON only) the line's text as JSON writes it, between
/// its quotes.
std::string ErrorJson(std::string_view file, std::uint64_t line, std::string_view kind,
                      std::string_view error, std::string_view text);
std::string ErrorCsv(std::string_view file, std::uint64_t line, std::string_view kind,
                     std::string_view error);

/// The record of a file that cannot be opened or read (`what`: "cannot
/// open" or "cannot read") for the system's `reason`.
std::string FileErrorJson(std::string_view file, std::string_view what, std::string_view reason);
std::string FileErrorCsv(std::string_view file, std::string_view what, std::string_view reason);

/// The line standard error shows for a file, or for standard output, that
/// failed: the program's name, then `what`.
std::string ErrorLine(Build build, std::string_view what);

}  // namespace testing_support
