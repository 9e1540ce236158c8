#!/usr/bin/env bash
# Checks that the built programs carry none of the C++ run-time's exception
# support (which a throwing library call, such as string_view's substr,
# brings in with an allocation at every start) and load no shared library
# but the C library.
#
#   tests/package/check_run_time.sh PROGRAM...
set -uo pipefail
status=0
for program in "$@"; do
  thrown=$(nm --defined-only "$program" | awk '$3 == "__cxa_throw" || $3 == "__cxa_allocate_exception" { print $3 }')
  if [[ -n $thrown ]]; then
    echo "$program holds the C++ run-time's exception support ($(echo $thrown)): a call that throws was linked"
    status=1
  fi
  libraries=$(readelf -d "$program" | awk '/\(NEEDED\)/ { gsub(/[][]/, "", $5); print $5 }' | grep -v -e '^libc\.so\.6$' -e '^ld-linux' || true)
  if [[ -n $libraries ]]; then
    echo "$program loads $(echo $libraries) beside the C library"
    status=1
  fi
done
exit $status
