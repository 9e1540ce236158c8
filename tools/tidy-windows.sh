#!/usr/bin/env bash
# clang-tidy on the Windows layer and the Windows test helper, which no Linux
# build compiles: clang parses them for the mingw-w64 target, with the
# Windows headers and mingw-w64's C++ library. Skipped, with a message, where
# mingw-w64 is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx_headers="$(ls -d /usr/lib/gcc/x86_64-w64-mingw32/*-posix/include/c++ 2>/dev/null | sort -V | tail -n 1 || true)"
if [[ -z "$cxx_headers" ]]; then
  echo "tidy-windows: skipped, it needs the package g++-mingw-w64-x86-64-posix"
  exit 0
fi

clang-tidy --quiet src/console/*_windows.cpp src/x87/faults_windows.cpp tests/windows/start_with_handles.cpp \
  -- --target=x86_64-w64-mingw32 -std=c++20 -Isrc \
  -isystem "$cxx_headers" -isystem "$cxx_headers/x86_64-w64-mingw32"
