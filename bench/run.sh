#!/usr/bin/env bash
# Times the whole program on a scripted session and sets it against a floor
# that makes the same reads and writes of the same bytes and nothing else.
# The ratio to the floor depends mostly on what a write costs on the machine,
# which is why the headline figures are the program's instructions per solve
# and its own nanoseconds per solve (its CPU time less the floor's).
# It also sets a run that writes the page of --draw against the same run
# without it, and counts what the page costs in instructions and writes.
# The instructions per solve are counted on two sessions: the timed kind,
# which mixes in data that form no triangle, and one of valid triangles only.
#
#   bench/run.sh [BUILD_DIR]
#
# BUILD_DIR (default build/release under the work tree) must hold `triangle`
# and `bench/floor`, from a build configured with -DCMAKE_BUILD_TYPE=Release
# -DTRIANGLE_BUILD_BENCHMARKS=ON. The script builds nothing itself.
#
# Settings, from the environment:
#   SOLVES=100000           solves in the timed session
#   CALLGRIND_SOLVES=10000  solves in the session run under valgrind
#   REPEATS=15              timed pairs of runs, the program first in one pair
#                           and the floor first in the next (medians, and the
#                           median of the CPU differences)
#   STARTUP_RUNS=51         runs each of the session that only picks 6 (mean)
#   DRAW_SOLVES=10000       solves in the session timed with and without --draw
#   DRAW_REPEATS=21         timed pairs of runs without and with --draw (medians)
#   NO_GNU_TIME=1           measure peak memory without /usr/bin/time
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=${1:-$here/../build/release}
solves=${SOLVES:-100000}
callgrind_solves=${CALLGRIND_SOLVES:-10000}
repeats=${REPEATS:-15}
startup_runs=${STARTUP_RUNS:-51}
draw_solves=${DRAW_SOLVES:-10000}
draw_repeats=${DRAW_REPEATS:-21}

program=$build_dir/triangle
floor=$build_dir/bench/floor
for binary in "$program" "$floor"; do
  if [[ ! -x $binary ]]; then
    echo "run.sh: $binary is missing; build it first, e.g." >&2
    echo "  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTRIANGLE_BUILD_BENCHMARKS=ON" >&2
    echo "  cmake --build build/release --target triangle floor" >&2
    exit 2
  fi
done

# The program writes some 43 MB per 100,000 solves: keep it in memory when
# the machine has a tmpfs, so that write-back to a disk adds no noise.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
  work=$(mktemp -d -p /dev/shm triangle-bench.XXXXXX)
else
  work=$(mktemp -d -t triangle-bench.XXXXXX)
fi
trap 'rm -rf "$work"' EXIT

# --- sessions ---------------------------------------------------------------

# What both session writers draw their answers with, in awk: a Park-Miller
# generator, a value from lo to hi with 0, 1 or 2 decimals, a fraction of the
# way from lo to hi, and an answer with its CR LF.
session_functions='
  function random() { seed = (seed * 16807) % 2147483647; return seed }
  function pick(lo, hi,   places, scale) {
    places = random() % 3
    scale = 10 ^ places
    return sprintf("%." places "f", (lo * scale + random() % ((hi - lo) * scale + 1)) / scale)
  }
  function fraction(lo, hi) { return lo + (hi - lo) * (random() % 1001) / 1000 }
  function answer(value) { printf "%s\r\n", value }
'

# Writes a session of $1 solves with values from the seed $2 to standard
# output, CR LF line ends, ending with the answer 6. The choices and values are
# drawn from a Park-Miller generator, so every awk writes the same session.
# The values stay clear of the inputs that end the run with an arithmetic
# fault (a zero side or angle, three sides of which one is the sum of the
# other two, a nearly isosceles ambiguous case).
make_session() {
  awk -v solves="$1" -v seed="$2" "$session_functions"'
    function three_sides(   ab, bc, ca, low) {
      ab = pick(1, 100); bc = pick(1, 100)
      if (random() % 8 == 0) {  # one side too long: not a triangle
        if (random() % 2) ca = sprintf("%.2f", ab + bc + pick(1, 50))
        else { ca = bc; bc = ab; ab = sprintf("%.2f", bc + ca + pick(1, 50)) }
      } else {
        low = ab > bc ? ab - bc : bc - ab
        ca = sprintf("%.2f", low + 2 * (ab < bc ? ab : bc) * fraction(0.1, 0.9))
      }
      answer(ab); answer(bc); answer(ca)
    }
    function two_sides_included_angle() { answer(pick(1, 100)); answer(pick(10, 170)); answer(pick(1, 100)) }
    function two_sides_one_angle(   kind, b, bc, ca, h) {
      kind = random() % 4
      b = (kind == 3) ? pick(100, 170) : pick(10, 60)
      bc = pick(1, 100)
      h = sin(b * 3.14159265358979 / 180) * bc
      if (kind == 0) ca = sprintf("%.2f", h * fraction(0.1, 0.9))            # not a triangle
      else if (kind == 1) ca = sprintf("%.2f", h + (bc - h) * fraction(0.2, 0.8))  # two triangles
      else if (kind == 2) ca = sprintf("%.2f", bc * fraction(1.2, 3))        # one triangle
      else ca = sprintf("%.2f", h + (bc - h) * fraction(0.2, 0.8))           # obtuse B: none, silently
      if (kind != 2 && (ca + 0 <= 0 || ca - h < 0.01 * bc && kind != 0 || bc - ca < 0.05 * bc && kind != 0))
        ca = sprintf("%.2f", bc * fraction(1.2, 3))
      answer(b); answer(bc); answer(ca)
    }
    function two_angles_included_side() {
      if (random() % 20 == 0) { answer(pick(100, 150)); answer(pick(1, 100)); answer(pick(50, 79)) }  # sum past 180
      else { answer(pick(5, 85)); answer(pick(1, 100)); answer(pick(5, 85)) }
    }
    function two_angles_one_side() { answer(pick(5, 85)); answer(pick(5, 85)); answer(pick(1, 100)) }
    BEGIN {
      for (i = 0; i < solves; ++i) {
        choice = 1 + random() % 5
        answer(choice)
        if (choice == 1) three_sides()
        else if (choice == 2) two_sides_included_angle()
        else if (choice == 3) two_sides_one_angle()
        else if (choice == 4) two_angles_included_side()
        else two_angles_one_side()
      }
      answer(6)
    }'
}

# Writes a session of $1 solves with values from the seed $2 in which every
# question forms a triangle: the five choices in turn, values from 1 to 1000
# with 0, 1 or 2 decimals (angles below 180), ending with the answer 6. Three
# sides: the third between the difference of the first two and their sum.
# Two sides and an angle not between them: CA, opposite the angle, longer
# than BC, so that exactly one triangle fits. Two angles: their sum below 180.
make_valid_session() {
  awk -v solves="$1" -v seed="$2" "$session_functions"'
    # A value with 2 decimals well inside lo to hi.
    function inside(lo, hi) { return sprintf("%.2f", lo + (hi - lo) * fraction(0.1, 0.9)) }
    function min(a, b) { return a < b ? a : b }
    function max(a, b) { return a > b ? a : b }
    # pick gives text, which awk would compare as text: hence the + 0.
    function three_sides(   ab, bc) {
      ab = pick(1, 1000); bc = pick(1, 1000)
      answer(ab); answer(bc); answer(inside(max(ab + 0 > bc + 0 ? ab - bc : bc - ab, 1), min(ab + bc, 1000)))
    }
    function two_sides_included_angle() { answer(pick(1, 1000)); answer(pick(1, 179)); answer(pick(1, 1000)) }
    function two_sides_one_angle(   bc) {
      bc = pick(1, 800)
      answer(pick(1, 179)); answer(bc); answer(inside(1.2 * bc, min(3 * bc, 1000)))
    }
    function two_angles(   first) { first = pick(1, 177); answer(first); return pick(1, 178 - int(first)) }
    function two_angles_included_side(   second) { second = two_angles(); answer(pick(1, 1000)); answer(second) }
    function two_angles_one_side() { answer(two_angles()); answer(pick(1, 1000)) }
    BEGIN {
      for (i = 0; i < solves; ++i) {
        choice = 1 + i % 5
        answer(choice)
        if (choice == 1) three_sides()
        else if (choice == 2) two_sides_included_angle()
        else if (choice == 3) two_sides_one_angle()
        else if (choice == 4) two_angles_included_side()
        else two_angles_one_side()
      }
      answer(6)
    }'
}

session=$work/session.txt
small_session=$work/small-session.txt
valid_session=$work/valid-session.txt
only_end=$work/only-6.txt
make_session "$solves" 20240611 >"$session"
make_session "$callgrind_solves" 7 >"$small_session"
make_valid_session "$callgrind_solves" 11 >"$valid_session"
# The same generator and seed as the timed session: its first solves.
draw_session=$work/draw-session.txt
make_session "$draw_solves" 20240611 >"$draw_session"
# A tenth of the solves, and the same answers ten times over: if anything grew
# with the solves, the longer session's peak memory would stand above the
# shorter one's. The answers are the same, so that both touch the same code
# (more varied answers reach more of the C library's pages, which is no growth).
tenth_solves=$((solves / 10))
tenth_session=$work/tenth-session.txt
repeated_session=$work/repeated-session.txt
make_session "$tenth_solves" 99 >"$tenth_session"
for ((copy = 0; copy < 10; ++copy)); do head -c -3 "$tenth_session"; done >"$repeated_session"
printf '6\r\n' >>"$repeated_session"
printf '6\r\n' >"$only_end"

# --- the recorded output -----------------------------------------------------

recorded=$work/recorded.out
status=0
"$program" <"$session" >"$recorded" || status=$?
if ((status != 0)); then
  echo "run.sh: the program ended with status $status on the session; its last bytes:" >&2
  tail -c 300 "$recorded" | iconv -f CP932 -t UTF-8 >&2 || true
  exit 1
fi
recorded_only_end=$work/recorded-only-6.out
"$program" <"$only_end" >"$recorded_only_end"

# The page of --draw goes beside the dialogue's output, on the same file
# system. The dialogue must write the same bytes with it as without it.
page=$work/page.html
draw_recorded=$work/draw-recorded.out
"$program" <"$draw_session" >"$draw_recorded"
status=0
"$program" --draw "$page" <"$draw_session" >"$work/draw.out" || status=$?
if ((status != 0)) || ! cmp -s "$draw_recorded" "$work/draw.out"; then
  echo "run.sh: with --draw the program ended with status $status or wrote another dialogue" >&2
  exit 1
fi
page_bytes=$(wc -c <"$page")
figures=$(grep -c '^<figure>' "$page" || true)
"$program" --draw "$work/page-only-6.html" <"$only_end" >/dev/null
page_frame_bytes=$(wc -c <"$work/page-only-6.html")

# Counts the lines of a CP932 text in the recorded output.
count_lines() { LC_ALL=C grep -c -F -- "$(printf '%s' "$1" | iconv -f UTF-8 -t CP932)" "$recorded" || true; }
reports=$(count_lines '面積  = ')
refusals=$(count_lines '三角形になりません')

# The session of valid triangles must give one report per solve and no
# refusal, as it is meant to.
valid_recorded=$work/valid-recorded.out
status=0
"$program" <"$valid_session" >"$valid_recorded" || status=$?
valid_reports=$(LC_ALL=C grep -c -F -- "$(printf '面積  = ' | iconv -f UTF-8 -t CP932)" "$valid_recorded" || true)
valid_refusals=$(LC_ALL=C grep -c -F -- "$(printf '三角形になりません' | iconv -f UTF-8 -t CP932)" "$valid_recorded" || true)
if ((status != 0 || valid_reports != callgrind_solves || valid_refusals != 0)); then
  echo "run.sh: on the session of valid triangles the program ended with status $status and wrote" >&2
  echo "  $valid_reports reports and $valid_refusals not-a-triangle lines for $callgrind_solves solves" >&2
  exit 1
fi

# --- timing ------------------------------------------------------------------

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs "$@" <$input >$work/timed.out and prints "real cpu" in seconds, to the
# millisecond: ten nanoseconds per solve over 100,000 solves, below the noise
# of a shared machine.
TIMEFORMAT='%3R %3U %3S'
timed_run() {
  local input=$1 times
  shift
  rm -f "$work/timed.out"
  times=$({ time "$@" <"$input" >"$work/timed.out" 2>/dev/null; } 2>&1)
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$times"
}

# Pairs of runs, so that both of a pair see the same load, the first of a
# pair taken in turn (the program, then the floor, then the program...), so
# that neither always runs first; each line: program real and CPU, floor
# real and CPU.
: >"$work/pairs.times"
for ((run = 0; run < repeats; ++run)); do
  if ((run % 2 == 0)); then
    program_times=$(timed_run "$session" "$program")
    floor_times=$(timed_run "$session" "$floor" "$recorded")
  else
    floor_times=$(timed_run "$session" "$floor" "$recorded")
    program_times=$(timed_run "$session" "$program")
  fi
  echo "$program_times $floor_times" >>"$work/pairs.times"
done
program_real=$(awk '{ print $1 }' "$work/pairs.times" | median)
program_cpu=$(awk '{ print $2 }' "$work/pairs.times" | median)
floor_real=$(awk '{ print $3 }' "$work/pairs.times" | median)
floor_cpu=$(awk '{ print $4 }' "$work/pairs.times" | median)
# The program's own nanoseconds per solve: its CPU time less the floor's in
# each pair, the median of those differences over the solves.
awk -v n="$solves" '{ printf "%.1f\n", ($2 - $4) * 1e9 / n }' "$work/pairs.times" >"$work/own.ns"
own_ns=$(median <"$work/own.ns")
own_ns_range="$(sort -g "$work/own.ns" | head -1) to $(sort -g "$work/own.ns" | tail -1)"

# Wall time from the shell's fork to its wait, summed in microseconds over
# many runs of each (alternating) and divided by their number: one run takes
# about a millisecond, and a single run's time is too coarse to compare.
startup_us=0
floor_startup_us=0
for ((run = 0; run < startup_runs; ++run)); do
  start=${EPOCHREALTIME/[.,]/}
  "$program" <"$only_end" >"$work/timed.out"
  middle=${EPOCHREALTIME/[.,]/}
  "$floor" "$recorded_only_end" <"$only_end" >"$work/timed.out"
  end=${EPOCHREALTIME/[.,]/}
  startup_us=$((startup_us + middle - start))
  floor_startup_us=$((floor_startup_us + end - middle))
done
startup_ms=$(awk -v t="$startup_us" -v n="$startup_runs" 'BEGIN { printf "%.3f", t / 1000 / n }')
floor_startup_ms=$(awk -v t="$floor_startup_us" -v n="$startup_runs" 'BEGIN { printf "%.3f", t / 1000 / n }')

# --- the page of --draw --------------------------------------------------------

# Pairs of runs of the draw session, without --draw and with it, the first
# of a pair taken in turn so that neither always runs first; each line: CPU
# (user + sys), user and sys without, then the same with, to the millisecond
# (as the shell's time gives them): a run takes some tens of milliseconds.
draw_cpu() {
  local times
  rm -f "$work/timed.out" "$page"
  times=$({ time "$@" <"$draw_session" >"$work/timed.out" 2>/dev/null; } 2>&1)
  awk '{ printf "%.3f %.3f %.3f\n", $2 + $3, $2, $3 }' <<<"$times"
}
: >"$work/draw.times"
for ((run = 0; run < draw_repeats; ++run)); do
  if ((run % 2 == 0)); then
    without=$(draw_cpu "$program")
    with=$(draw_cpu "$program" --draw "$page")
  else
    with=$(draw_cpu "$program" --draw "$page")
    without=$(draw_cpu "$program")
  fi
  echo "$without $with" >>"$work/draw.times"
done
draw_without_cpu=$(awk '{ print $1 }' "$work/draw.times" | median)
draw_with_cpu=$(awk '{ print $4 }' "$work/draw.times" | median)
draw_without_split="$(awk '{ print $2 }' "$work/draw.times" | median) user + $(awk '{ print $3 }' "$work/draw.times" | median) sys"
draw_with_split="$(awk '{ print $5 }' "$work/draw.times" | median) user + $(awk '{ print $6 }' "$work/draw.times" | median) sys"
draw_ratio=$(awk -v w="$draw_with_cpu" -v o="$draw_without_cpu" 'BEGIN { printf "%.2f", (o > 0) ? w / o : 0 }')
awk '{ printf "%.2f\n", ($1 > 0) ? $4 / $1 : 0 }' "$work/draw.times" >"$work/draw.ratios"
draw_ratio_range="$(sort -g "$work/draw.ratios" | head -1) to $(sort -g "$work/draw.ratios" | tail -1)"
draw_own_ns=$(awk -v w="$draw_with_cpu" -v o="$draw_without_cpu" -v n="$figures" \
  'BEGIN { printf "%.0f", (n > 0) ? (w - o) * 1e9 / n : 0 }')

# --- peak memory -------------------------------------------------------------

# The address-space layout can be fixed (setarch -R) for a run, so that the
# peak is the same from run to run.
if setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_layout=(setarch "$(uname -m)" -R)
  # A couple of pages come and go between runs even so; growth with the
  # solves would be ten times the shorter session's working set.
  growth_tolerance=16
  growth_note="address-space layout fixed"
else
  fixed_layout=()
  growth_tolerance=256
  growth_note="setarch missing: layout not fixed, rough"
fi

# `peak_kib LAYOUT INPUT COMMAND...` prints the peak resident set size in KiB
# of COMMAND <INPUT, LAYOUT being "fixed" or "free". setarch goes outside
# whatever measures, so that the peak is the program's and not setarch's
# (the peak of a process counts what it held before its exec).
if [[ -z ${NO_GNU_TIME:-} && -x /usr/bin/time ]] && /usr/bin/time -v true 2>/dev/null; then
  memory_method='/usr/bin/time -v, Maximum resident set size'
  peak_kib() {
    local layout=() input=$2
    if [[ $1 == fixed ]]; then layout=("${fixed_layout[@]}"); fi
    shift 2
    "${layout[@]}" /usr/bin/time -v -o "$work/time.log" "$@" <"$input" >"$work/peak.out"
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.log"
  }
else
  # Without GNU time: the input goes through a pipe held open until the
  # process has read all of it but the last line and waits in a read of
  # standard input (so the pipe is empty); its VmHWM is read then, and the
  # last line lets it end. The floor is caught before it writes anything.
  # setarch runs the program in its own place (exec), which starts a new
  # VmHWM, so /proc/PID is the program's once it waits for input.
  memory_method='VmHWM from /proc while the process waits for its last line (no /usr/bin/time)'
  peak_kib() {
    local layout=() input=$2 fifo=$work/peak.fifo pid writer call peak
    if [[ $1 == fixed ]]; then layout=("${fixed_layout[@]}"); fi
    shift 2
    rm -f "$fifo"
    mkfifo "$fifo"
    "${layout[@]}" "$@" <"$fifo" >"$work/peak.out" &
    pid=$!
    exec {writer}>"$fifo"
    head -c "$(($(wc -c <"$input") - 3))" "$input" >&"$writer"
    call=
    until [[ $call == "0 0x0 "* ]]; do
      sleep 0.01
      read -r call <"/proc/$pid/syscall" || call=
    done
    peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
    tail -c 3 "$input" >&"$writer"
    exec {writer}>&-
    wait "$pid"
    echo "$peak"
  }
  echo "note: /usr/bin/time is not used; peak memory read as VmHWM from /proc" >&2
fi
# The peak varies from run to run with the address-space layout (how many
# library pages each fault maps), so it is the median of a few runs, with
# their range. Whether anything grows with the solves is seen with the layout
# fixed, where the peak is the same from run to run.
: >"$work/peaks"
for ((run = 0; run < 5; ++run)); do peak_kib free "$session" "$program" >>"$work/peaks"; done
peak_session=$(median <"$work/peaks")
peak_range="$(sort -n "$work/peaks" | head -1)-$(sort -n "$work/peaks" | tail -1)"
peak_only_end=$(peak_kib free "$only_end" "$program")
# The floor maps its recording, whose pages count in its resident set once
# it has written them: its own peak is that of the run that only picks 6.
peak_floor=$(peak_kib free "$only_end" "$floor" "$recorded_only_end")
peak_floor_session=$(peak_kib free "$session" "$floor" "$recorded")
peak_fixed=$(peak_kib fixed "$repeated_session" "$program")
peak_fixed_tenth=$(peak_kib fixed "$tenth_session" "$program")

# --- instructions, heap, system calls ----------------------------------------

instructions_per_solve=unmeasured
valid_instructions_per_solve=unmeasured
draw_instructions_per_solve=unmeasured
draw_instructions_per_figure=unmeasured
draw_annotate=$work/draw-annotate.txt
: >"$draw_annotate"
startup_instructions=unmeasured
floor_startup_instructions=unmeasured
annotate=$work/annotate.txt
: >"$annotate"
heap_only_end=unmeasured
heap_small=unmeasured
if command -v valgrind >/dev/null; then
  # Under valgrind the x87 unit computes with 64-bit doubles and its faults
  # do not trap, so the output is not looked at: only the counts are. It goes
  # to a file all the same: /dev/null is a character device, on which the
  # program writes out its buffer after every statement, as on a console.
  # `callgrind_total INPUT OUT [VALGRIND_OPTION...] COMMAND...` prints the
  # user-space instructions of COMMAND <INPUT.
  callgrind_total() {
    local input=$1 out=$2
    shift 2
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" <"$input" >"$work/valgrind.out" \
      2>"$out.log" || true
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
  }
  total_small=$(callgrind_total "$small_session" "$work/callgrind.small" "$program")
  startup_instructions=$(callgrind_total "$only_end" "$work/callgrind.only-6" "$program")
  floor_startup_instructions=$(callgrind_total "$only_end" "$work/callgrind.floor-only-6" \
    "$floor" "$recorded_only_end")
  instructions_per_solve=$(((total_small - startup_instructions) / callgrind_solves))
  total_valid=$(callgrind_total "$valid_session" "$work/callgrind.valid" "$program")
  valid_instructions_per_solve=$(((total_valid - startup_instructions) / callgrind_solves))
  # The same with --draw, less its own run that only picks 6 (which writes
  # the page's head and end), and per figure the difference from without it.
  draw_total_small=$(callgrind_total "$small_session" "$work/callgrind.draw" "$program" --draw "$work/page-small.html")
  draw_startup_instructions=$(callgrind_total "$only_end" "$work/callgrind.draw-only-6" \
    "$program" --draw "$work/page-only-6.html")
  draw_instructions_per_solve=$(((draw_total_small - draw_startup_instructions) / callgrind_solves))
  small_figures=$(grep -c '^<figure>' "$work/page-small.html" || true)
  if ((small_figures > 0)); then
    draw_instructions_per_figure=$(((draw_total_small - draw_startup_instructions - total_small + startup_instructions) / small_figures))
  fi
  # The profile of the run from main on, without loading and starting up
  # (link-time optimisation may inline the menu loop into main).
  callgrind_total "$small_session" "$work/callgrind.loop" --toggle-collect=main "$program" >/dev/null
  if command -v callgrind_annotate >/dev/null; then
    callgrind_annotate --inclusive=no --auto=no "$work/callgrind.loop" 2>/dev/null |
      awk '/^-+$/ { rule++; next } rule >= 3 && NF' | head -22 |
      sed -E 's/  (\?\?\?|[.]?\/[^:]*):/  /; s/ \[[^]]*\]$//; s/std::basic_string_view<char, std::char_traits<char> >/std::string_view/g' \
        >"$annotate" || true
    callgrind_total "$small_session" "$work/callgrind.draw-loop" --toggle-collect=main \
      "$program" --draw "$work/page-small.html" >/dev/null
    callgrind_annotate --inclusive=no --auto=no "$work/callgrind.draw-loop" 2>/dev/null |
      awk '/^-+$/ { rule++; next } rule >= 3 && NF' | head -16 |
      sed -E 's/  (\?\?\?|[.]?\/[^:]*):/  /; s/ \[[^]]*\]$//; s/std::basic_string_view<char, std::char_traits<char> >/std::string_view/g' \
        >"$draw_annotate" || true
  fi
  heap_allocations() {
    valgrind --tool=memcheck "$program" <"$1" >"$work/valgrind.out" 2>"$work/memcheck.log" || true
    sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' "$work/memcheck.log" | tr -d ,
  }
  heap_only_end=$(heap_allocations "$only_end")
  heap_small=$(heap_allocations "$small_session")
fi

syscalls=unmeasured
draw_syscalls=unmeasured
if command -v strace >/dev/null; then
  # The calls column of `strace -c`: "% time, seconds, usecs/call, calls, ...".
  calls() { awk -v name="$2" '$NF == name { print $4 }' "$1"; }
  strace -c -o "$work/strace.program" "$program" <"$small_session" >"$work/small.out" || true
  strace -c -o "$work/strace.floor" "$floor" "$work/small.out" <"$small_session" >/dev/null || true
  syscalls="$(calls "$work/strace.program" read) reads, $(calls "$work/strace.program" write) writes"
  syscalls="$syscalls for $callgrind_solves solves (floor: $(calls "$work/strace.floor" read) reads,"
  syscalls="$syscalls $(calls "$work/strace.floor" write) writes)"
  strace -c -o "$work/strace.draw" "$program" --draw "$work/page-small.html" <"$small_session" \
    >"$work/small-draw.out" || true
  draw_writes=$(calls "$work/strace.draw" write)
  small_figures=$(grep -c '^<figure>' "$work/page-small.html" || true)
  draw_syscalls="$draw_writes writes with --draw for the same solves and their $small_figures figures"
  draw_syscalls="$draw_syscalls ($((draw_writes - $(calls "$work/strace.program" write))) more:"
  draw_syscalls="$draw_syscalls $(awk -v d="$draw_writes" -v w="$(calls "$work/strace.program" write)" -v n="$small_figures" \
    'BEGIN { printf "%.2f", (n > 0) ? (d - w) / n : 0 }') per figure, head and end included)"
fi

# --- iostream and the C++ run-time -------------------------------------------

undefined_symbols=$(nm -D --undefined-only --demangle "$program" | sed -E 's/^ *[A-Za-z] //')
iostream_symbols=$(grep -c -E 'std::(basic_(i|o)stream|ios_base|cout|cin|cerr|basic_streambuf)' <<<"$undefined_symbols" || true)
cxx_runtime=$(grep -E '^(std::|__cxa_[^f]|operator (new|delete))|@GLIBCXX|@CXXABI' <<<"$undefined_symbols" | paste -sd';' - || true)
libraries=$(ldd "$program" | awk '$1 !~ /^(linux-vdso|\/)/ { print $1 }' | paste -sd' ' - || true)

# --- report ------------------------------------------------------------------

bytes_in=$(wc -c <"$session")
bytes_out=$(wc -c <"$recorded")
verdict() { if awk "BEGIN { exit !($1) }"; then echo yes; else echo NO; fi; }
ratio_real=$(awk -v p="$program_real" -v f="$floor_real" 'BEGIN { printf "%.2f", p / f }')
ratio_cpu=$(awk -v p="$program_cpu" -v f="$floor_cpu" 'BEGIN { printf "%.2f", (f > 0) ? p / f : 0 }')

if [[ $heap_small == unmeasured ]]; then
  growth_verdict=unmeasured
  heap_verdict=unmeasured
else
  growth_verdict=$(verdict "$heap_small == $heap_only_end && $peak_fixed - $peak_fixed_tenth <= $growth_tolerance")
  heap_verdict=$(verdict "$heap_only_end <= 1 && $heap_small <= 1")
fi
if [[ $instructions_per_solve == unmeasured ]]; then
  startup_ratio=unmeasured
  instructions_verdict=unmeasured
  valid_instructions_verdict=unmeasured
  startup_verdict=unmeasured
else
  startup_ratio=$(awk -v p="$startup_instructions" -v f="$floor_startup_instructions" 'BEGIN { printf "%.3f", p / f }')
  instructions_verdict=$(verdict "$instructions_per_solve <= 2200")
  valid_instructions_verdict=$(verdict "$valid_instructions_per_solve <= 2200")
  startup_verdict=$(verdict "$startup_instructions <= 1.3 * $floor_startup_instructions")
fi

cat <<EOF
instructions per solve:   $instructions_per_solve (user space, callgrind on $callgrind_solves solves of the five choices, less the run that only picks 6)
  valid triangles only:   $valid_instructions_per_solve (the same on $callgrind_solves solves that each form one triangle, the five choices in turn)
  with --draw:            $draw_instructions_per_solve (the same, both runs with --draw; $draw_instructions_per_figure more per figure)
own ns per solve:         $own_ns ns (program CPU less floor CPU over $solves solves, median of $repeats pairs of runs; pairs $own_ns_range ns)

session: $solves solves over the five choices ($reports reports, $refusals not-a-triangle lines), $bytes_in bytes in, $bytes_out bytes out
program: $program
timings: median of $repeats pairs of runs (the program first, then the floor first, in turn), standard input a file,
         standard output a file in $(dirname "$work"),
         CPU time to the millisecond

solves per second:        $(awk -v n="$solves" -v t="$program_real" 'BEGIN { printf "%.0f", n / t }')  ($program_real s wall, $program_cpu s CPU)
floor (same reads/writes): $floor_real s wall, $floor_cpu s CPU
ratio to the floor:       $ratio_real wall, $ratio_cpu CPU (mostly what a write costs here)
startup instructions:     $startup_instructions, floor $floor_startup_instructions: $startup_ratio times the floor's
                          (user space, callgrind, the whole run that only picks 6)
startup to exit (only 6): $startup_ms ms, floor $floor_startup_ms ms (wall, mean of $startup_runs runs each, fork to wait)
peak memory:              $peak_session KiB for $solves solves (median of 5, $peak_range), $peak_only_end KiB for only 6;
                          floor $peak_floor KiB for only 6, $peak_floor_session KiB for $solves solves with its recording mapped
                          ($memory_method)
heap allocations:         $heap_only_end for only 6, $heap_small for $callgrind_solves solves (memcheck)
system calls:             $syscalls
                          $draw_syscalls
$(printf '%-26s' "--draw, $draw_solves solves:")CPU $draw_without_cpu s without, $draw_with_cpu s with: $draw_ratio times (median of $draw_repeats pairs
                          of runs, user + sys; pairs $draw_ratio_range), $draw_own_ns ns more per figure
                          (without: $draw_without_split; with: $draw_with_split; medians, s)
page:                     $page_bytes bytes, $figures figures, $(awk -v b="$page_bytes" -v f="$page_frame_bytes" -v n="$figures" 'BEGIN { printf "%.0f", (n > 0) ? (b - f) / n : 0 }') bytes per figure (head and end $page_frame_bytes bytes),
                          in $(dirname "$work") beside the dialogue's output
iostream symbols:         $iostream_symbols
C++ run-time symbols:     ${cxx_runtime:-none}
shared libraries:         $libraries

aim: at most 2,200 instructions per solve:                $instructions_verdict ($instructions_per_solve)
aim: the same on valid triangles only:                    $valid_instructions_verdict ($valid_instructions_per_solve)
aim: start-up within 1.3 times the floor's instructions:  $startup_verdict ($startup_ratio)
aim: one heap allocation or none:                         $heap_verdict ($heap_only_end for only 6, $heap_small for $callgrind_solves solves)
aim: within 2x of the floor:                              $(verdict "$ratio_real <= 2") (wall $ratio_real, CPU $ratio_cpu)
aim: peak memory under 2 MiB:                             $(verdict "$peak_session < 2048")
aim: no heap growth:                                      $growth_verdict (allocations: $heap_small as for only 6; peak $peak_fixed KiB
                                                          for $solves solves, $peak_fixed_tenth KiB for $tenth_solves, $growth_note)
aim: no iostream:                                         $(verdict "$iostream_symbols == 0")
aim: --draw within 1.5 times the CPU time:                $(verdict "$draw_ratio <= 1.5") ($draw_ratio)
EOF
if [[ -s $annotate ]]; then
  echo
  echo "where the instructions go (callgrind, self cost, from main on, $callgrind_solves solves):"
  cat "$annotate"
fi
if [[ -s $draw_annotate ]]; then
  echo
  echo "where the instructions go with --draw (callgrind, self cost, from main on, $callgrind_solves solves):"
  cat "$draw_annotate"
fi
