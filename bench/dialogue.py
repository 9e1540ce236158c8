"""Times the whole program on a scripted session and sets it against a floor
that makes the same reads and writes of the same bytes and nothing else.
The ratio to the floor depends mostly on what a write costs on the machine,
which is why the headline figures are the program's instructions per solve
and its own nanoseconds per solve (its CPU time less the floor's). It also
sets a run that writes the page of --draw against the same run without it,
and counts what the page costs in instructions and writes. The instructions
per solve are counted on two sessions: the timed kind, which mixes in data
that form no triangle, and one of valid triangles only.

    dialogue.py [OPTION...] [BUILD_DIR]

BUILD_DIR (default build/release under the work tree) must hold `triangle`
and `bench/floor`, from a build configured with -DCMAKE_BUILD_TYPE=Release
-DTRIANGLE_BUILD_BENCHMARKS=ON. It builds nothing itself. Each option's
default may also be given in the environment, as bench/run.sh took them:
SOLVES, CALLGRIND_SOLVES, REPEATS, STARTUP_RUNS, DRAW_SOLVES, DRAW_REPEATS
and NO_GNU_TIME.
"""

import argparse
import os
import random
import shutil
import string
import subprocess
import sys
import tempfile
from types import SimpleNamespace

import dialogue_counts
import dialogue_report
import dialogue_timing
import sessions
import stats
from dialogue_counts import per

HERE = os.path.dirname(os.path.abspath(__file__))
TIMED_SEED = 20240611
CALLGRIND_SEED = 7
VALID_SEED = 11
TENTH_SEED = 99
REPORT = "面積  = ".encode("cp932")
REFUSAL = "三角形になりません".encode("cp932")


class BenchError(Exception):
    """A run that did not go as the bench needs: it says why and ends."""


# --- the sessions ----------------------------------------------------------


def write_sessions(work, settings):
    paths = SimpleNamespace(**{name: f"{work}/{name}.txt" for name in (
        "session", "small", "valid", "draw", "tenth", "repeated", "only_end")})
    sessions.write_session(paths.session, "mixed", settings.solves, TIMED_SEED)
    sessions.write_session(paths.small, "mixed", settings.callgrind_solves, CALLGRIND_SEED)
    sessions.write_session(paths.valid, "valid", settings.callgrind_solves, VALID_SEED)
    # The same generator and seed as the timed session: its first solves.
    sessions.write_session(paths.draw, "mixed", settings.draw_solves, TIMED_SEED)
    # A tenth of the solves, and the same answers ten times over: if anything
    # grew with the solves, the longer session's peak memory would stand
    # above the shorter one's. The answers are the same, so that both touch
    # the same code (more varied answers reach more of the C library's pages,
    # which is no growth).
    sessions.write_session(paths.tenth, "mixed", settings.solves // 10, TENTH_SEED)
    sessions.write_repeated(paths.repeated, paths.tenth, 10)
    sessions.write_only_end(paths.only_end)
    return paths


# --- the recorded outputs ----------------------------------------------------


def run(argv, input_path, output_path):
    with open(input_path, "rb") as stdin, open(output_path, "wb") as stdout:
        return subprocess.run(argv, stdin=stdin, stdout=stdout, check=False).returncode


def lines_holding(path, text):
    with open(path, "rb") as output:
        return sum(1 for line in output if text in line)


def record(paths, work, figures):
    """Records the program's outputs that the floor replays, and checks that
    the sessions ran as they are meant to."""
    program = figures.program
    figures.recorded, figures.recorded_only_end = f"{work}/recorded.out", f"{work}/recorded-only-6.out"
    status = run([program], paths.session, figures.recorded)
    if status != 0:
        with open(figures.recorded, "rb") as output:
            output.seek(max(0, os.path.getsize(figures.recorded) - 300))
            last = output.read().decode("cp932", errors="replace")
        raise BenchError(f"the program ended with status {status} on the session; its last bytes:\n{last}")
    run([program], paths.only_end, figures.recorded_only_end)
    figures.reports = lines_holding(figures.recorded, REPORT)
    figures.refusals = lines_holding(figures.recorded, REFUSAL)
    figures.bytes_in, figures.bytes_out = os.path.getsize(paths.session), os.path.getsize(figures.recorded)

    # The page of --draw goes beside the dialogue's output, on the same file
    # system. The dialogue must write the same bytes with it as without it.
    figures.page = f"{work}/page.html"
    run([program], paths.draw, f"{work}/draw-recorded.out")
    status = run([program, "--draw", figures.page], paths.draw, f"{work}/draw.out")
    if status != 0 or not same_bytes(f"{work}/draw-recorded.out", f"{work}/draw.out"):
        raise BenchError(f"with --draw the program ended with status {status} or wrote another dialogue")
    figures.page_bytes, figures.figures = os.path.getsize(figures.page), figures_in(figures.page)
    run([program, "--draw", f"{work}/page-only-6.html"], paths.only_end, os.devnull)
    figures.page_frame_bytes = os.path.getsize(f"{work}/page-only-6.html")

    # The session of valid triangles must give one report per solve and no
    # refusal, as it is meant to.
    status = run([program], paths.valid, f"{work}/valid-recorded.out")
    reports, refusals = (lines_holding(f"{work}/valid-recorded.out", text) for text in (REPORT, REFUSAL))
    if status != 0 or reports != figures.callgrind_solves or refusals != 0:
        raise BenchError(f"on the session of valid triangles the program ended with status {status} and wrote\n"
                         f"  {reports} reports and {refusals} not-a-triangle lines for "
                         f"{figures.callgrind_solves} solves")


def same_bytes(a, b):
    with open(a, "rb") as first, open(b, "rb") as second:
        return first.read() == second.read()


def figures_in(page):
    with open(page, "rb") as lines:
        return sum(1 for line in lines if line.startswith(b"<figure>"))


# --- the timings ----------------------------------------------------------------


def time_session(paths, settings, work, figures):
    program, floor = figures.program, figures.floor
    timed = f"{work}/timed.out"
    pairs = dialogue_timing.alternating_pairs(
        lambda: dialogue_timing.timed([program], paths.session, timed),
        lambda: dialogue_timing.timed([floor, figures.recorded], paths.session, timed), settings.repeats)
    figures.program_real = stats.median([p[0] for p, _ in pairs])
    figures.program_cpu = stats.median([p[1] for p, _ in pairs])
    figures.floor_real = stats.median([f[0] for _, f in pairs])
    figures.floor_cpu = stats.median([f[1] for _, f in pairs])
    own = stats.own_ns_per_solve([(p[1], f[1]) for p, f in pairs], settings.solves)
    figures.own_ns, figures.own_ns_range = stats.median(own), stats.spread(own, 1)
    figures.startup_s, figures.floor_startup_s = dialogue_timing.startup_walls(
        lambda: dialogue_timing.timed([program], paths.only_end, timed)[0],
        lambda: dialogue_timing.timed([floor, figures.recorded_only_end], paths.only_end, timed)[0],
        settings.startup_runs)


def time_draw(paths, settings, work, figures):
    """Pairs of runs of the draw session without --draw and with it, the
    first of a pair taken in turn so that neither always runs first."""
    program, timed = figures.program, f"{work}/timed.out"

    def without():
        return dialogue_timing.timed([program], paths.draw, timed)

    def with_page():
        if os.path.exists(figures.page):
            os.unlink(figures.page)
        return dialogue_timing.timed([program, "--draw", figures.page], paths.draw, timed)

    pairs = dialogue_timing.alternating_pairs(without, with_page, settings.draw_repeats)
    figures.draw_without = [stats.median([w[i] for w, _ in pairs]) for i in range(4)]
    figures.draw_with = [stats.median([d[i] for _, d in pairs]) for i in range(4)]
    figures.draw_ratio = stats.ratio(figures.draw_with[1], figures.draw_without[1])
    figures.draw_ratio_range = stats.spread([stats.ratio(d[1], w[1]) for w, d in pairs], 2)
    figures.draw_own_ns = stats.ratio((figures.draw_with[1] - figures.draw_without[1]) * 1e9, figures.figures)


def measure_memory(paths, settings, work, figures):
    layout = dialogue_timing.fixed_layout()
    if layout:
        # A couple of pages come and go between runs even so; growth with
        # the solves would be ten times the shorter session's working set.
        figures.growth_tolerance, figures.growth_note = 16, "address-space layout fixed"
    else:
        figures.growth_tolerance, figures.growth_note = 256, "setarch missing: layout not fixed, rough"
    peaks = dialogue_timing.PeakMemory(work, use_gnu_time=not settings.no_gnu_time)
    if not peaks.gnu_time:
        print("note: /usr/bin/time is not used; peak memory read as VmHWM from /proc", file=sys.stderr)
    figures.memory_method = peaks.method
    program, floor = figures.program, figures.floor
    # The peak varies from run to run with the address-space layout (how
    # many library pages each fault maps), so it is the median of a few runs,
    # with their range. Whether anything grows with the solves is seen with
    # the layout fixed, where the peak is the same from run to run.
    runs = [peaks.kib([program], paths.session) for _ in range(5)]
    figures.peak_session, figures.peak_range = stats.median(runs), f"{min(runs)}-{max(runs)}"
    figures.peak_only_end = peaks.kib([program], paths.only_end)
    # The floor maps its recording, whose pages count in its resident set
    # once it has written them: its own peak is that of the run that only
    # picks 6.
    figures.peak_floor = peaks.kib([floor, figures.recorded_only_end], paths.only_end)
    figures.peak_floor_session = peaks.kib([floor, figures.recorded], paths.session)
    figures.peak_fixed = peaks.kib([program], paths.repeated, layout)
    figures.peak_fixed_tenth = peaks.kib([program], paths.tenth, layout)


# --- the counts ---------------------------------------------------------------


def count_instructions(paths, work, figures):
    counter = dialogue_counts.Counter(work)
    program, solves = figures.program, figures.callgrind_solves
    total_small = counter.instructions("small", [program], paths.small)
    figures.startup_instructions = counter.instructions("only-6", [program], paths.only_end)
    figures.floor_startup_instructions = counter.instructions("floor-only-6", [figures.floor,
                                                                               figures.recorded_only_end],
                                                              paths.only_end)
    figures.instructions_per_solve = per(total_small - figures.startup_instructions, solves)
    total_valid = counter.instructions("valid", [program], paths.valid)
    figures.valid_instructions_per_solve = per(total_valid - figures.startup_instructions, solves)
    # The same with --draw, less its own run that only picks 6 (which writes
    # the page's head and end), and per figure the difference from without it.
    small_page = f"{work}/page-small.html"
    draw_total = counter.instructions("draw", [program, "--draw", small_page], paths.small)
    draw_startup = counter.instructions("draw-only-6", [program, "--draw", f"{work}/page-only-6.html"],
                                        paths.only_end)
    figures.draw_instructions_per_solve = per(draw_total - draw_startup, solves)
    small_figures = figures_in(small_page)
    figures.draw_instructions_per_figure = (
        per(draw_total - draw_startup - total_small + figures.startup_instructions, small_figures)
        if small_figures > 0 else "unmeasured")
    # The profile of the run from main on, without loading and starting up
    # (link-time optimisation may inline the menu loop into main).
    counter.instructions("loop", [program], paths.small, ["--toggle-collect=main"])
    figures.annotate = dialogue_counts.where_instructions_go(counter.profile("loop"), 22)
    figures.draw_annotate = []
    if figures.annotate:
        counter.instructions("draw-loop", [program, "--draw", small_page], paths.small, ["--toggle-collect=main"])
        figures.draw_annotate = dialogue_counts.where_instructions_go(counter.profile("draw-loop"), 16)
    figures.heap_only_end = counter.heap_allocations([program], paths.only_end)
    figures.heap_small = counter.heap_allocations([program], paths.small)


def count_system_calls(paths, work, figures):
    counter = dialogue_counts.Counter(work)
    program_calls = counter.system_calls([figures.program], paths.small, f"{work}/small.out")
    floor_calls = counter.system_calls([figures.floor, f"{work}/small.out"], paths.small, os.devnull)
    small_page = f"{work}/page-small.html"
    draw_calls = counter.system_calls([figures.program, "--draw", small_page], paths.small,
                                      f"{work}/small-draw.out")
    figures.syscalls = (program_calls.get("read"), program_calls.get("write"), floor_calls.get("read"),
                        floor_calls.get("write"), draw_calls.get("write"), figures_in(small_page))


def inspect_linking(figures):
    figures.iostream_symbols = dialogue_counts.iostream_symbols(figures.program)
    figures.cxx_run_time = dialogue_counts.cxx_run_time_symbols(figures.program)
    figures.libraries = dialogue_counts.shared_libraries(figures.program)


# --- the entry ------------------------------------------------------------------


def make_work_dir():
    """The program writes some 43 MB per 100,000 solves: keep it in memory
    when the machine has a tmpfs, so that write-back to a disk adds no noise.
    The folder's name is as long as mktemp's, triangle-bench.XXXXXX: the
    floor's start-up count moves by a few instructions with the length of
    its argument, a path in the folder."""
    if not os.environ.get("TMPDIR") and os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK):
        parent = "/dev/shm"
    else:
        parent = tempfile.gettempdir()
    alphabet = string.ascii_letters + string.digits
    while True:
        path = f"{parent}/triangle-bench.{''.join(random.choices(alphabet, k=6))}"
        try:
            os.mkdir(path, 0o700)
            return path
        except FileExistsError:
            continue


def from_environment(name, default):
    return int(os.environ.get(name, default))


def parse_settings(argv):
    parser = argparse.ArgumentParser(prog="bench/run.sh", description=__doc__.split("\n\n", 1)[0])
    parser.add_argument("build", metavar="BUILD_DIR", nargs="?", default=f"{HERE}/../build/release")
    parser.add_argument("--solves", type=int, default=from_environment("SOLVES", 100_000),
                        help="solves in the timed session (100,000)")
    parser.add_argument("--callgrind-solves", type=int, default=from_environment("CALLGRIND_SOLVES", 10_000),
                        help="solves in the sessions run under valgrind (10,000)")
    parser.add_argument("--repeats", type=int, default=from_environment("REPEATS", 15),
                        help="timed pairs of runs, the program first in one pair and the floor first in the next "
                        "(15; medians, and the median of the CPU differences)")
    parser.add_argument("--startup-runs", type=int, default=from_environment("STARTUP_RUNS", 51),
                        help="runs each of the session that only picks 6 (51; mean)")
    parser.add_argument("--draw-solves", type=int, default=from_environment("DRAW_SOLVES", 10_000),
                        help="solves in the session timed with and without --draw (10,000)")
    parser.add_argument("--draw-repeats", type=int, default=from_environment("DRAW_REPEATS", 21),
                        help="timed pairs of runs without and with --draw (21; medians)")
    parser.add_argument("--no-gnu-time", action="store_true", default=bool(os.environ.get("NO_GNU_TIME")),
                        help="measure peak memory without /usr/bin/time")
    return parser.parse_args(argv)


def check_build(program, floor):
    for binary in (program, floor):
        if not os.access(binary, os.X_OK):
            sys.exit(f"run.sh: {binary} is missing; build it first, e.g.\n"
                     "  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTRIANGLE_BUILD_BENCHMARKS=ON\n"
                     "  cmake --build build/release --target triangle floor")


def main(argv):
    settings = parse_settings(argv)
    figures = SimpleNamespace(program=f"{settings.build}/triangle", floor=f"{settings.build}/bench/floor",
                              solves=settings.solves, callgrind_solves=settings.callgrind_solves,
                              repeats=settings.repeats, startup_runs=settings.startup_runs,
                              draw_solves=settings.draw_solves, draw_repeats=settings.draw_repeats)
    check_build(figures.program, figures.floor)
    work = make_work_dir()
    figures.work_parent = os.path.dirname(work)
    try:
        paths = write_sessions(work, settings)
        record(paths, work, figures)
        time_session(paths, settings, work, figures)
        time_draw(paths, settings, work, figures)
        measure_memory(paths, settings, work, figures)
        figures.counted = dialogue_counts.have_valgrind()
        if figures.counted:
            count_instructions(paths, work, figures)
        figures.syscalls = None
        if dialogue_counts.have_strace():
            count_system_calls(paths, work, figures)
        inspect_linking(figures)
        figures.tenth_solves = settings.solves // 10
    except BenchError as error:
        sys.exit(f"run.sh: {error}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    dialogue_report.print_report(figures)


if __name__ == "__main__":
    main(sys.argv[1:])
