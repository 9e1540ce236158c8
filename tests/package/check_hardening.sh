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

status=0
for program in "$@"; do
  fail() {
    echo "$program: $1"
    status=1
  }
  readelf -hW "$program" | grep -Eq '^ *Type: +DYN' || fail "not a position-independent executable"
  readelf -dW "$program" | grep -Eq '\((BIND_NOW|FLAGS)\).*BIND_NOW|\(FLAGS_1\).*NOW' ||
    fail "relocations are not bound at start (no BIND_NOW)"
  readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "relocations are not made read-only (no GNU_RELRO)"
  readelf -W --dyn-syms "$program" | grep -q ' __stack_chk_fail@' || fail "no stack protector (__stack_chk_fail)"
done
exit "$status"
