#!/usr/bin/env bash
# Runs the test suite and the program itself under valgrind's memcheck and
# fails on any memory error or leak.
#
#   tests/valgrind.sh [build-dir]     (default build/dev, built by the test command)
#
# valgrind emulates the x87 unit with 53-bit precision and without its traps,
# so the tests that need the real unit skip themselves there; the program is
# checked on every session and every batch of the fuzzing seed corpora, for
# memory errors only.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
memcheck=(valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect)

# valgrind cannot start a program whose file has been deleted (its fexecve
# looks the file up by name), nor start at all with no descriptor free above
# the standard three, so the tests of those cases run only natively.
not_under_valgrind='-*DeletedProgramFileIsNamedWithoutTheSystemsMark*:*MarkWithoutItsBlankIsPartOfTheName*'
not_under_valgrind+=':*NoRoomAboveTheStandardDescriptorsIsAUsageError*'

for suite in x87_tests numbers_tests console_tests scripting_tests main_tests dialogue_tests triangle_tests; do
  echo "== $suite under memcheck"
  "${memcheck[@]}" "$build/tests/$suite" --gtest_brief=1 --gtest_filter="$not_under_valgrind"
done

for program in triangle triangle-utf8; do
  echo "== $program under memcheck, on every seed session"
  for session in fuzz/corpus/session/*; do
    status=0
    "${memcheck[@]}" "$build/$program" <"$session" >/dev/null || status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
      echo "memcheck found errors (status $status) in $program on $session" >&2
      exit 1
    fi
  done
done
for program in triangle triangle-utf8; do
  echo "== $program --batch under memcheck, on every seed batch in each format"
  for format in text json csv; do
    for batch in fuzz/corpus/batch/*; do
      status=0
      "${memcheck[@]}" "$build/$program" --batch --format="$format" <"$batch" >/dev/null 2>&1 || status=$?
      if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
        echo "memcheck found errors (status $status) in $program --format=$format on $batch" >&2
        exit 1
      fi
    done
  done
done
echo "memcheck: no errors"
