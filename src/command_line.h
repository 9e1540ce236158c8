// The command line: the options -h, --help and --version, answered before
// anything else; --draw FILE, the page the triangles are drawn on; --lang,
// the language of the dialogue and the page; one
// question as operands, or --batch and its files, with --format; and the
// usage error for anything else.
#pragma once

#include <optional>
#include <string_view>

#include "scripting/script.h"

/// What the command line asks for: an answer in place of any question, the
/// dialogue, or a script, each with or without a page.
struct Invocation {
  /// Set when the run is over already: its exit status.
  std::optional<int> status;
  /// The page's name as given, once it is open.
  std::optional<std::string_view> page;
  /// Set for one question on the command line or a batch.
  std::optional<scripting::Script> script;
};

/// Answers -h or --help and --version on standard output, with status 0, or
/// 1 when the text could not be written; a command line that is not
/// understood with one line on standard error and status 2. Of the options,
/// the first that is one of those decides. Otherwise speaks the language
/// --lang names from here on, and opens the page that
/// --draw FILE or --draw=FILE names (the last one given): a page that cannot
/// be opened, that is one of the batch's files, or that is the file of
/// standard input or output, is a usage error too.
Invocation AnswerCommandLine(int argc, const char* const* argv);
