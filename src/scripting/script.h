// A script's run: one question from the command line, or a batch of them
// from files, answered in the dialogue's text, as JSON Lines or as CSV.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/platform.h"
#include "scripting/record_writer.h"

namespace scripting {

struct Script {
  Format format = Format::kText;
  /// One question: its kind and three values, as the command line gives
  /// them.
  std::string_view question[4];
  /// A batch: the files it reads, in turn; none is standard input, and so
  /// is "-".
  bool batch = false;
  std::span<const console::PageName> files;
  /// The page's name as given, once it is open.
  std::optional<std::string_view> page;
};

/// Runs `script` on the process's own streams and ends the process: status
/// 0 when every question was answered, 1 when one could not be read or
/// faulted, or the output could not be written.
[[noreturn]] void RunScript(const Script& script);

/// The same run inside this process, on `system` in place of the process's
/// own streams, for harnesses (the fuzzers) that run many scripts; returns
/// the status it ends with.
int RunScriptInProcess(const Script& script, console::System& system);

}  // namespace scripting
