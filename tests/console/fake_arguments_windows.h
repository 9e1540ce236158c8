// Wide arguments of the fake C run-time's, for the Windows layer's tests of
// the files the command line names.
#pragma once

#include <string>
#include <vector>

#include "fake_calls_windows.h"

namespace console::windows::fakes {

/// Makes `wide` the process's wide arguments, as the C run-time would give
/// them, and returns the layer's arguments in UTF-8.
inline Arguments GiveArguments(std::vector<std::wstring> wide) {
  static std::vector<std::wstring> given;
  static std::vector<wchar_t*> pointers;
  given = std::move(wide);
  pointers.clear();
  for (std::wstring& argument : given) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  const WindowsCalls calls{.wide_main_arguments = [](int* count, wchar_t*** arguments) {
    *count = static_cast<int>(given.size());
    *arguments = pointers.data();
  }};
  static const char* const kMainArguments[] = {"main", nullptr};
  return ProgramArguments(1, kMainArguments, calls);
}

}  // namespace console::windows::fakes
