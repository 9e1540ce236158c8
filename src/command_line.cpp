#include "command_line.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "console/error_line.h"
#include "console/platform.h"
#include "scripting/kind.h"
#include "texts/texts.h"

#ifndef TRIANGLE_VERSION
#error "The build defines TRIANGLE_VERSION, the project's version"
#endif

namespace {

constexpr std::string_view kHelp =
    "Usage: triangle [--lang LANG] [--draw FILE]\n"
    "       triangle [--lang LANG] [--format FORMAT] [--draw FILE] KIND V1 V2 V3\n"
    "       triangle --batch [--lang LANG] [--format FORMAT] [--draw FILE] [FILE...]\n"
    "and the same for triangle-utf8.\n"
    "\n"
    "Solves a plane triangle ABC. Without operands, in a Japanese dialogue:\n"
    "choose one of five combinations of three known sides and angles, type the\n"
    "values (angles in degrees), and read the three angles, the three sides and\n"
    "the area. Answers come from standard input; everything goes to standard\n"
    "output.\n"
    "\n"
    "KIND V1 V2 V3 asks one question; --batch asks one a line from each FILE,\n"
    "or from standard input when there is none or FILE is '-'. KIND is sss\n"
    "(AB BC CA), sas (AB B BC), ssa (BC CA B), asa (B BC C) or aas (A B BC),\n"
    "its values in the order of its letters, or the menu's 1 to 5, its values\n"
    "in the menu's order (3: B BC CA).\n"
    "\n"
    "  triangle         writes CP932 (Shift_JIS), for a terminal that shows it\n"
    "  triangle-utf8    writes UTF-8, for a Linux terminal or any Windows console\n"
    "\n"
    "  --batch          read the questions from the FILEs: a kind and three\n"
    "                   values a line, separated by blanks or by commas\n"
    "  --format FORMAT  text (the dialogue's report, the default), json (JSON\n"
    "                   Lines) or csv, every value to the last bit;\n"
    "                   --format=FORMAT too\n"
    "  --draw FILE      also write FILE, a web page (HTML, UTF-8) that draws\n"
    "                   every triangle; --draw=FILE too\n"
    "  --lang LANG      the language of the dialogue, its failure reports and\n"
    "                   the page: ja (Japanese, the default) or en (English);\n"
    "                   --lang=LANG too\n"
    "  -h, --help       show this text and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Exit status: 0; 1 when a question could not be read or faulted, a FILE\n"
    "could not be read or the output could not be written; 2 for a command\n"
    "line that is not understood.\n"
#if defined(_WIN32)
    "More: README.txt, beside the programs\n";
#else
    "Manual: man triangle\n";
#endif

constexpr std::string_view kVersion = "triangle " TRIANGLE_VERSION "\n";

// The exit status of a command line the program does not understand, as GNU
// tools have it.
constexpr int kUsageError = 2;

// The batch's files, in the order given; no more than a command line holds.
constexpr std::size_t kMostFiles = std::size_t{1} << 16;
console::PageName files[kMostFiles];  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Writes all of `text` to standard output.
bool WriteAll(std::string_view text) {
  console::System& system = console::ProcessSystem();
  while (!text.empty()) {
    const console::Transfer written = system.Write(text.data(), text.size());
    if (written.error.code != 0) return false;
    text.remove_prefix(written.count);
  }
  return true;
}

// The argument as text, to its end or to the longest argument the system
// passes on. The command line is read byte by byte, once: the program then
// needs none of the C library's string functions, whose binding at start
// costs more than this.
std::string_view ArgumentText(const char* argument) {
  constexpr std::size_t kLongestArgument = std::size_t{1} << 17;
  std::size_t size = 0;
  while (size < kLongestArgument && argument[size] != '\0') ++size;
  return {argument, size};
}

// A usage error: its line, then status 2.
Invocation UsageError(std::initializer_list<std::string_view> parts) {
  console::WriteErrorLine(console::ProcessSystem(), parts);
  return {kUsageError, {}, {}};
}

// The line's end that points to --help.
Invocation UsageErrorSeeHelp(std::string_view what, std::string_view argument, std::string_view after) {
  char path[4096];
  const std::string_view program = console::ProgramFileName(path);
  return UsageError({what, console::ArgumentAsShown(argument), after, " (see '", program, " --help')"});
}

// Whether `argument` begins with `prefix`; not string_view's starts_with,
// whose substr would bring the C++ run-time's exceptions into the program.
bool StartsWith(std::string_view argument, std::string_view prefix) {
  return argument.size() >= prefix.size() && std::string_view(argument.data(), prefix.size()) == prefix;
}

bool IsOperand(std::string_view argument) { return argument.size() < 2 || argument[0] != '-'; }

// Whether the options ask for a batch: --batch before "--", where it is an
// option and not an option's value.
bool AsksForBatch(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = ArgumentText(argv[i]);
    if (argument == "--") return false;
    if (argument == "--batch") return true;
    if (argument == "--draw" || argument == "--format" || argument == "--lang") ++i;
  }
  return false;
}

// What the options and operands say, once read.
struct Parsed {
  std::optional<console::PageName> page;
  std::optional<std::string_view> format;
  std::optional<std::string_view> language;
  bool batch = false;
  std::size_t file_count = 0;
  int question_at = 0;  // the index of the question's kind; 0: none
};

}  // namespace

Invocation AnswerCommandLine(int argc, const char* const* argv) {
  Parsed parsed;
  parsed.batch = AsksForBatch(argc, argv);
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = ArgumentText(argv[i]);
    if (options_ended || IsOperand(argument)) {
      if (parsed.batch) {
        if (parsed.file_count == kMostFiles) return UsageError({"too many files"});
        files[parsed.file_count++] = console::PageName{argument, i, 0};
      } else if (parsed.question_at == 0) {
        // The kind's three values are the next arguments, whatever they
        // look like: a value may be -100.
        if (argc - i - 1 < 3)
          return UsageErrorSeeHelp("missing values after '", argument, "': a question is KIND V1 V2 V3");
        parsed.question_at = i;
        i += 3;
      } else {
        return UsageErrorSeeHelp("extra operand '", argument, "'");
      }
      continue;
    }
    if (argument == "--") {
      options_ended = true;
    } else if (argument == "-h" || argument == "--help") {
      return {WriteAll(kHelp) ? 0 : 1, {}, {}};
    } else if (argument == "--version") {
      return {WriteAll(kVersion) ? 0 : 1, {}, {}};
    } else if (argument == "--batch") {
      // read by AsksForBatch
    } else if ((argument == "--draw" || argument == "--format" || argument == "--lang") && i + 1 < argc) {
      ++i;
      const console::PageName value{ArgumentText(argv[i]), i, 0};
      if (argument == "--draw") {
        parsed.page = value;
      } else if (argument == "--format") {
        parsed.format = value.text;
      } else {
        parsed.language = value.text;
      }
    } else if (StartsWith(argument, "--draw=")) {
      const std::size_t offset = std::string_view("--draw=").size();
      parsed.page = console::PageName{ArgumentText(argv[i] + offset), i, offset};
    } else if (StartsWith(argument, "--format=")) {
      parsed.format = ArgumentText(argv[i] + std::string_view("--format=").size());
    } else if (StartsWith(argument, "--lang=")) {
      parsed.language = ArgumentText(argv[i] + std::string_view("--lang=").size());
    } else if (argument == "--draw" || argument == "--format" || argument == "--lang") {
      return UsageErrorSeeHelp("option '", argument, "' requires an argument");
    } else {
      return UsageErrorSeeHelp("unrecognized option '", argument, "'");
    }
  }

  // Japanese unless asked for another: the program reads no environment
  // variable, so a script gets the same bytes in every locale.
  texts::Language language = texts::Language::kJapanese;
  if (parsed.language && *parsed.language == "en") {
    language = texts::Language::kEnglish;
  } else if (parsed.language && *parsed.language != "ja") {
    return UsageErrorSeeHelp("unknown language '", *parsed.language, "': ja or en");
  }

  std::optional<scripting::Script> script;
  if (parsed.batch || parsed.question_at != 0) {
    script.emplace();
    script->batch = parsed.batch;
    script->files = std::span<const console::PageName>(files, parsed.file_count);
    if (parsed.question_at != 0) {
      for (int k = 0; k < 4; ++k) script->question[k] = ArgumentText(argv[parsed.question_at + k]);
      if (!scripting::ParseKind(script->question[0])) {
        return UsageErrorSeeHelp("unknown kind '", script->question[0],
                                 "': sss, sas, ssa, asa, aas or 1 to 5");
      }
    }
    if (parsed.format) {
      if (*parsed.format == "json") {
        script->format = scripting::Format::kJson;
      } else if (*parsed.format == "csv") {
        script->format = scripting::Format::kCsv;
      } else if (*parsed.format != "text") {
        return UsageErrorSeeHelp("unknown format '", *parsed.format, "': text, json or csv");
      }
    }
  } else if (parsed.format) {
    return UsageErrorSeeHelp("--format needs a question or --batch", {}, {});
  }

  texts::Speak(language);
  if (!parsed.page) return {std::nullopt, std::nullopt, script};
  for (std::size_t f = 0; f < parsed.file_count; ++f) {
    if (console::AreSameFile(files[f], *parsed.page)) {
      return UsageError(
          {"the page '", console::ArgumentAsShown(parsed.page->text), "' is one of the batch's files"});
    }
  }
  const console::PageOpening opening = console::OpenPage(*parsed.page);
  if (opening.error != 0) {
    char reason[512];
    return UsageError({"cannot open '", console::ArgumentAsShown(parsed.page->text),
                       "': ", console::SystemErrorText(opening.error, reason)});
  }
  if (opening.same_file_as != console::StandardStream::kNone) {
    const std::string_view stream =
        opening.same_file_as == console::StandardStream::kInput ? "standard input" : "standard output";
    return UsageError({"the page '", console::ArgumentAsShown(parsed.page->text), "' is ", stream});
  }
  if (script) script->page = parsed.page->text;
  return {std::nullopt, parsed.page->text, script};
}
