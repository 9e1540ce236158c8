#!/usr/bin/env bash
# clang-tidy on the Windows layer, its in-process tests and the Windows test
# helper, which no Linux build compiles: clang parses them for the mingw-w64
# target, with the Windows headers, mingw-w64's C++ library and GoogleTest's
# headers. Skipped, with a message, where mingw-w64 is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx_headers="$(ls -d /usr/lib/gcc/x86_64-w64-mingw32/*-posix/include/c++ 2>/dev/null | sort -V | tail -n 1 || true)"
if [[ -z "$cxx_headers" ]]; then
  echo "tidy-windows: skipped, it needs the package g++-mingw-w64-x86-64-posix"
  exit 0
fi

googletest=/usr/src/googletest/googletest/include
layer_tests=()
if [[ -d "$googletest" ]]; then
  layer_tests=(tests/console/*_windows_test.cpp tests/console/fake_streams_windows.cpp)
else
  echo "tidy-windows: the Windows layer's tests left out, they need the package googletest"
fi

clang-tidy --quiet src/console/*_windows.cpp src/x87/faults_windows.cpp tests/windows/start_with_handles.cpp \
  "${layer_tests[@]}" \
  -- --target=x86_64-w64-mingw32 -std=c++20 -Isrc -DTRIANGLE_TEST_PROGRAM='"console_windows_tests.exe"' \
  -isystem "$cxx_headers" -isystem "$cxx_headers/x86_64-w64-mingw32" -isystem "$googletest"
