// The standard streams' fake calls for the Windows layer's in-process tests:
// standard input handed out from memory, the output gathered in either form,
// the page, and the first write failing or moving nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fake_calls_windows.h"

namespace console::windows::fakes {

// What the fake calls hand out and collect.
struct Streams {
  std::string_view input{};  // handed out as the reads ask for it
  bool read_fails = false;   // once the input is out, every read fails with `read_error`
  DWORD read_error = 0;      // (0: a failure without a code); else it is the end of input
  bool write_fails = false;  // the first write fails with `write_error`
  DWORD write_error = 0;
  bool moves_nothing = false;      // the first write is taken and moves no byte
  HANDLE input_handle = kInput;    // what GetStdHandle gives for standard input
  HANDLE output_handle = kOutput;  // and for standard output
  DWORD output_type = FILE_TYPE_PIPE;
  bool console_mode = true;  // whether GetConsoleMode succeeds
  std::string output{};      // what WriteFile took for standard output
  std::wstring console{};    // what WriteConsoleW took
  std::string page{};
  std::string errors{};
  std::size_t output_before_read = 0;  // the output's size, in either form, at the first read
  bool pointer_moves = true;           // whether SetFilePointerEx succeeds
  LONGLONG page_pointer = 0;           // where SetFilePointerEx set the page's pointer
  LONGLONG page_end = -1;              // where SetEndOfFile cut the page
  int reads = 0;
  int writes = 0;
};

/// What the calls do and what they saw, for the last run.
extern Streams streams;

/// Calls on `streams`: the standard handles, the console's, the page's.
extern const WindowsCalls kStreamCalls;

struct Outcome {
  int status;
  std::string output;
};

/// Runs a dialogue that asks "? " for a menu number, then writes "done" on
/// a line, over `setting`; its output on WriteFile, the report's code
/// location masked.
Outcome RunDialogue(const Streams& setting);

/// The console's UTF-16 in UTF-8.
std::string Utf8Of(const std::wstring& units);

}  // namespace console::windows::fakes
