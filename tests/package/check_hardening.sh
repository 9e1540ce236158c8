#!/usr/bin/env bash
# Checks that each program given was built hardened: a position-independent
# executable whose relocations are all bound at start and then made
# read-only, with the stack protector compiled in.
#
#   check_hardening.sh <program>...
#
# What the other flags leave is not looked for, because this program shows
# none of it: _FORTIFY_SOURCE has nothing to replace here (every buffer size
# the program passes to the C library is either known to fit when compiling
# or not known at all, so no __*_chk call is linked; lintian notes
# hardening-no-fortify-functions, an information), -fstack-clash-protection
# leaves no mark in the file, and the linker drops -fcf-protection's property
# note because the C library's start files carry none.
set -euo pipefail
# grep reads to the end rather than quit at the first match (-q), so that
# readelf never writes into a closed pipe and fails the pipeline.

status=0
for program in "$@"; do
  fail() {
    echo "$program: $1"
    status=1
  }
  readelf -hW "$program" | grep -E '^ *Type: +DYN' >/dev/null || fail "not a position-independent executable"
  readelf -dW "$program" | grep -E '\((BIND_NOW|FLAGS)\).*BIND_NOW|\(FLAGS_1\).*NOW' >/dev/null ||
    fail "relocations are not bound at start (no BIND_NOW)"
  readelf -lW "$program" | grep 'GNU_RELRO' >/dev/null || fail "relocations are not made read-only (no GNU_RELRO)"
  readelf -W --dyn-syms "$program" | grep ' __stack_chk_fail@' >/dev/null || fail "no stack protector (__stack_chk_fail)"
done
exit "$status"
