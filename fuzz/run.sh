#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset) and runs each one for a while on a
# copy of its seed corpus, so the committed corpus never grows.
#
#   fuzz/run.sh [SECONDS]    seconds per target, 60 by default
#
# Exits non-zero when a target finds a fault; the input that shows it is kept
# in the temporary directory named in the message. Without clang or its
# libFuzzer it says so and exits 0, so that CI can call it unconditionally.
# FUZZ_BUILD_DIR builds elsewhere than build/fuzz.
set -euo pipefail

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds per target]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"

work="$(mktemp -d "${TMPDIR:-/tmp}/triangle-fuzz.XXXXXX")"
keep_work=0
cleanup() { if [[ "$keep_work" == 0 ]]; then rm -rf "$work"; fi; }
trap cleanup EXIT

# clang and its libFuzzer run-time, or nothing to do.
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the fuzz targets are skipped."
  exit 0
fi
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$work/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$work/probe.cpp" -o "$work/probe" >/dev/null 2>&1; then
  echo "fuzz: clang++ cannot link libFuzzer with the sanitizers; the fuzz targets are skipped."
  exit 0
fi

cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target number_reader_fuzzer session_fuzzer batch_reader_fuzzer batch_fuzzer

# target, largest input: a few answers across several 128-byte input blocks
# for the reader; a few KB of dialogue for a session, run twice per input;
# for the batch reader, lines on either side of the 4096 bytes it keeps; for
# a batch, the same, each line answered three times.
targets=("number_reader 512" "session 4096" "batch_reader 16384" "batch 16384")
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

failed=()
for entry in "${targets[@]}"; do
  read -r name max_len <<<"$entry"
  corpus="$work/$name/corpus"
  mkdir -p "$corpus"
  cp "fuzz/corpus/$name/"* "$corpus/"
  echo "fuzz: $name for ${seconds}s"
  if "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=30 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$name/" "$corpus" \
    >"$work/$name/log" 2>&1; then
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$name/log" || true
  else
    failed+=("$name")
    tail -n 40 "$work/$name/log"
  fi
done

if ((${#failed[@]} > 0)); then
  keep_work=1
  echo "fuzz: FAILED: ${failed[*]}; the logs and the inputs that fail are in $work" >&2
  exit 1
fi
echo "fuzz: no finding"
