// The Win32 calls the Windows layer makes, in a table, so that a test can
// make any of them fail with any error code, as PosixCalls does on Linux.
#pragma once

// The C++ library's headers may have asked for no min and max macros before.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdarg>

namespace console::windows {

/// The two calls whose parameters do not fit a line.
using CreateFileCall = HANDLE(const wchar_t* name, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security,
                              DWORD disposition, DWORD attributes, HANDLE template_file);
using FormatMessageCall = DWORD(DWORD flags, const void* source, DWORD message, DWORD language,
                                wchar_t* buffer, DWORD size, va_list* arguments);

/// Each call as the system declares it; a failed one leaves its code for
/// `get_last_error`. A test's table names only the calls its code makes.
/// Text conversions are not here: they fail only for buffers the layer
/// sizes itself.
struct WindowsCalls {
  HANDLE (*get_std_handle)(DWORD which);
  DWORD (*get_file_type)(HANDLE file);
  BOOL (*get_console_mode)(HANDLE console, DWORD* mode);
  BOOL (*read_file)(HANDLE file, void* buffer, DWORD size, DWORD* read, OVERLAPPED* overlapped);
  BOOL (*write_file)(HANDLE file, const void* bytes, DWORD size, DWORD* written, OVERLAPPED* overlapped);
  BOOL (*write_console_w)(HANDLE console, const void* units, DWORD count, DWORD* written, void* reserved);
  BOOL (*set_file_pointer_ex)(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER* position, DWORD method);
  BOOL (*set_end_of_file)(HANDLE file);
  CreateFileCall* create_file_w;
  BOOL (*get_file_information_by_handle)(HANDLE file, BY_HANDLE_FILE_INFORMATION* information);
  BOOL (*close_handle)(HANDLE handle);
  FormatMessageCall* format_message_w;
  DWORD (*get_module_file_name_w)(HMODULE module, wchar_t* path, DWORD size);
  DWORD (*get_last_error)();
  /// The C run-time's wide arguments of main, not globbed: `count` of them
  /// in `arguments`, which stays null when the run-time has none to give.
  void (*wide_main_arguments)(int* count, wchar_t*** arguments);
};

/// The real calls.
extern const WindowsCalls kWindowsCalls;

}  // namespace console::windows
