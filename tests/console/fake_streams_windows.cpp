// The standard streams' fake calls.
#include "fake_streams_windows.h"

#include <algorithm>
#include <cstring>

#include "console/console.h"
#include "console/streams_windows.h"

namespace console::windows::fakes {

// Runs a short dialogue in-process on fake system calls that share one state, `streams`, both
// their script and their record. RunDialogue copies a setting into it, runs AskOnce through a
// WindowsSystem built on kStreamCalls, and returns the status and the masked WriteFile output.
// Whatever else the calls gathered stays in `streams` until the next run overwrites it.
Streams streams;

namespace {

HANDLE FakeStdHandle(DWORD which) {
  return which == STD_INPUT_HANDLE    ? streams.input_handle
         : which == STD_OUTPUT_HANDLE ? streams.output_handle
                                      : kError;
}

DWORD FakeFileType(HANDLE file) { return file == kOutput ? streams.output_type : FILE_TYPE_DISK; }

BOOL FakeConsoleMode(HANDLE /*console*/, DWORD* mode) {
  *mode = ENABLE_PROCESSED_OUTPUT;
  return streams.console_mode ? TRUE : Fail(ERROR_INVALID_HANDLE);
}

BOOL FakeReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, OVERLAPPED* /*overlapped*/) {
  // Sizes are taken before this read does anything: a prompt "? " already written gives 2, one
  // still held back gives 0.
  if (streams.reads++ == 0) streams.output_before_read = streams.output.size() + streams.console.size();
  *read = 0;
  if (file != kInput) return Fail(ERROR_INVALID_HANDLE);
  // TRUE with no bytes read is the end of input. A failure waits until the input is used up, so an
  // answer given before it still arrives.
  if (streams.input.empty()) return streams.read_fails ? Fail(streams.read_error) : TRUE;
  // A read may take part of the input: "1\r\n" read two bytes at a time gives 2, then 1.
  const std::size_t count = std::min<std::size_t>(size, streams.input.size());
  std::memcpy(buffer, streams.input.data(), count);
  streams.input.remove_prefix(count);
  *read = static_cast<DWORD>(count);
  return TRUE;
}

// Fails or moves nothing at the first write, whatever it writes to.
bool FirstWriteFails(DWORD* written) {
  *written = 0;
  // WriteFile and WriteConsoleW share this counter, so only the first write of either kind can be
  // disturbed.
  if (streams.writes++ != 0) return false;
  if (streams.write_fails) return Fail(streams.write_error), true;
  return streams.moves_nothing;
}

BOOL FakeWriteFile(HANDLE file, const void* bytes, DWORD size, DWORD* written, OVERLAPPED* /*overlapped*/) {
  // True here means the write is over, not that it failed: one that moves nothing returns TRUE
  // with `written` at 0.
  if (FirstWriteFails(written)) return streams.moves_nothing ? TRUE : FALSE;
  if (file != kOutput && file != kPage && file != kError) return Fail(ERROR_INVALID_HANDLE);
  (file == kPage    ? streams.page
   : file == kError ? streams.errors
                    : streams.output)
      .append(static_cast<const char*>(bytes), size);
  *written = size;
  return TRUE;
}

// Counts here are UTF-16 units, not bytes.
BOOL FakeWriteConsole(HANDLE console, const void* units, DWORD count, DWORD* written, void* /*reserved*/) {
  if (FirstWriteFails(written)) return streams.moves_nothing ? TRUE : FALSE;
  if (console != kOutput) return Fail(ERROR_INVALID_HANDLE);
  streams.console.append(static_cast<const wchar_t*>(units), count);
  *written = count;
  return TRUE;
}

BOOL FakeSetPointer(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER* /*position*/, DWORD method) {
  if (file != kPage || method != FILE_BEGIN) return Fail(ERROR_INVALID_PARAMETER);
  if (!streams.pointer_moves) return Fail(ERROR_INVALID_FUNCTION);  // a pipe's
  streams.page_pointer = distance.QuadPart;
  return TRUE;
}

BOOL FakeSetEnd(HANDLE file) {
  if (file != kPage) return Fail(ERROR_INVALID_HANDLE);
  // The cut is only recorded, at the last pointer set; the gathered page text keeps its length.
  streams.page_end = streams.page_pointer;
  return TRUE;
}

// The dialogue under test: a prompt and an answer, then a line.
void AskOnce() {
  AskMenuNumber("? ");
  WriteLine("done");
  EndRun();
}

}  // namespace

const WindowsCalls kStreamCalls{.get_std_handle = FakeStdHandle,
                                .get_file_type = FakeFileType,
                                .get_console_mode = FakeConsoleMode,
                                .read_file = FakeReadFile,
                                .write_file = FakeWriteFile,
                                .write_console_w = FakeWriteConsole,
                                .set_file_pointer_ex = FakeSetPointer,
                                .set_end_of_file = FakeSetEnd,
                                .get_last_error = FakeLastError};

Outcome RunDialogue(const Streams& setting) {
  streams = setting;
  // Keeps an earlier run's code from showing up in this one.
  last_error = 0;
  WindowsSystem system(kStreamCalls);
  const int status = RunInProcess(AskOnce, system);
  return {status, MaskLocation(streams.output)};
}

// The console's UTF-16 in UTF-8.
std::string Utf8Of(const std::wstring& units) {
  // Three bytes a unit always suffice: a surrogate pair is two units but only four bytes.
  std::string bytes(3 * units.size(), '\0');
  const int size = WideCharToMultiByte(CP_UTF8, 0, units.data(), static_cast<int>(units.size()), bytes.data(),
                                       static_cast<int>(bytes.size()), nullptr, nullptr);
  bytes.resize(static_cast<std::size_t>(std::max(size, 0)));
  return bytes;
}

}  // namespace console::windows::fakes
