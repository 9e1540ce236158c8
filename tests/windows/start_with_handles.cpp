// Starts a Windows program on standard handles that a test cannot give it from
// outside, and ends with the program's exit status:
//
//   start_with_handles MODE PROGRAM [BYTES] [-- ARGUMENT...]
//
//   no-input            no standard input handle at all
//   no-output           no standard output handle at all
//   input-pipe          standard input from a pipe of this program's, which
//                       gets this program's own input and is then closed
//   closed-output-pipe  standard output to a pipe whose reading end is closed
//   reader-gone         standard output to a pipe that this program reads
//                       BYTES of and then closes; only then standard input,
//                       a pipe as in input-pipe, gets this program's input
//
// Every handle the program does not get from MODE is this program's own. The
// ARGUMENTs after "--" are the program's, each in double quotes (none may
// hold one).
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what) {
  const std::string line =
      std::string("start_with_handles: ") + what + " failed (" + std::to_string(GetLastError()) + ")\r\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  ExitProcess(125);
}

HANDLE Inheritable(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  if (SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) == 0)
    Fail("SetHandleInformation");
  return handle;
}

// A pipe whose two ends are not inherited; the one handed to the program is
// made inheritable by the caller.
void MakePipe(HANDLE& read_end, HANDLE& write_end) {
  if (CreatePipe(&read_end, &write_end, nullptr, 0) == 0) Fail("CreatePipe");
}

// Copies this program's standard input into `pipe` until it ends, then
// closes the pipe.
void FeedAndClose(HANDLE pipe) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(input, buffer, sizeof buffer, &count, nullptr) != 0 && count > 0) {
    DWORD written = 0;
    for (DWORD done = 0; done < count; done += written) {
      if (WriteFile(pipe, buffer + done, count - done, &written, nullptr) == 0) break;
    }
  }
  CloseHandle(pipe);
}

// Reads `count` bytes from `pipe` and throws them away.
void Drain(HANDLE pipe, unsigned long count) {
  char buffer[4096];
  while (count > 0) {
    DWORD got = 0;
    if (ReadFile(pipe, buffer, count < sizeof buffer ? count : sizeof buffer, &got, nullptr) == 0 ||
        got == 0) {
      Fail("reading the output");
    }
    count -= got;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int own = 0;  // the arguments before "--"
  while (own < argc && std::strcmp(argv[own], "--") != 0) ++own;
  if (own != 3 && own != 4) Fail("usage: start_with_handles MODE PROGRAM [BYTES] [-- ARGUMENT...];");
  const std::string mode = argv[1];
  const unsigned long bytes = own == 4 ? std::strtoul(argv[3], nullptr, 10) : 0;
  std::string command_line = std::string("\"") + argv[2] + "\"";
  for (int i = own + 1; i < argc; ++i) command_line += std::string(" \"") + argv[i] + "\"";

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = Inheritable(GetStdHandle(STD_INPUT_HANDLE));
  startup.hStdOutput = Inheritable(GetStdHandle(STD_OUTPUT_HANDLE));
  startup.hStdError = Inheritable(GetStdHandle(STD_ERROR_HANDLE));

  HANDLE feed = nullptr;    // this program's end of the program's input pipe
  HANDLE output = nullptr;  // this program's end of the program's output pipe
  const bool input_pipe = mode == "input-pipe" || mode == "reader-gone";
  if (input_pipe) {
    HANDLE read_end = nullptr;
    MakePipe(read_end, feed);
    startup.hStdInput = Inheritable(read_end);
  }
  if (mode == "reader-gone") {
    HANDLE write_end = nullptr;
    MakePipe(output, write_end);
    startup.hStdOutput = Inheritable(write_end);
  } else if (mode == "no-input") {
    startup.hStdInput = nullptr;
  } else if (mode == "no-output") {
    startup.hStdOutput = nullptr;
  } else if (mode == "closed-output-pipe") {
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    MakePipe(read_end, write_end);
    CloseHandle(read_end);
    startup.hStdOutput = Inheritable(write_end);
  } else if (!input_pipe) {
    Fail("the mode");
  }

  PROCESS_INFORMATION process{};
  if (CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                     &process) == 0) {
    Fail("CreateProcess");
  }
  // The program's ends of the pipes are its own now.
  if (feed != nullptr) CloseHandle(startup.hStdInput);
  if (mode == "closed-output-pipe" || output != nullptr) CloseHandle(startup.hStdOutput);
  if (output != nullptr) {
    Drain(output, bytes);
    CloseHandle(output);
  }
  if (feed != nullptr) FeedAndClose(feed);

  DWORD status = 0;
  if (WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      GetExitCodeProcess(process.hProcess, &status) == 0) {
    Fail("waiting for the program");
  }
  return static_cast<int>(status);
}
