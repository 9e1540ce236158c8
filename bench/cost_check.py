#!/usr/bin/env python3
"""Checks the program's counted costs against their aims (bench/aims.py), with
no timing, so that CI can fail when one is missed on any machine:

- instructions a solve, on both of the dialogue's callgrind sessions (the
  mixed one and the one of valid triangles, as bench/run.sh draws them);
- start-up instructions, against the floor's;
- no heap allocation in a dialogue (memcheck, on the session that only
  picks 6 and on the mixed one);
- these three in every language the dialogue has: Japanese, and English
  with --lang=en once the program takes it;
- no shared library but the C library, and none of the C++ run-time's
  exception support (tests/package/check_run_time.sh);
- the batch's instructions a question, json and csv, within a tenth of the
  figure that bench/batch.sh --instructions printed (bench/aims.py).

It prints each figure beside its guard and exits with 1 when a guard is
crossed, 2 when it cannot count.

    cost_check.py BUILD_DIR

BUILD_DIR is an optimised build (Release) holding `triangle` and
`triangle-utf8`; the floor is `BUILD_DIR/bench/floor` where the benchmarks
were built, else bench/floor.cpp compiled here with the build's compiler.
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

import aims
import batch
import batch_questions
import batch_runs
import dialogue_counts
import sessions
from dialogue_counts import per

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
SOLVES = 10_000
MIXED_SEED_KIND, MIXED_SEED = "mixed", 7  # bench/run.sh's callgrind sessions
VALID_SEED_KIND, VALID_SEED = "valid", 11
BATCH_QUESTIONS = 10_000  # as bench/batch.sh --instructions counts them

# The dialogue's languages: the options that choose each.
LANGUAGES = {"Japanese": [], "English": ["--lang=en"]}


class Check:
    """The figures beside their guards, and whether any was crossed."""

    def __init__(self):
        self.crossed = []

    def figure(self, label, value, guard, met):
        print(f"  {label:<62} {value:>9}  {guard:<34} {'ok' if met else 'CROSSED'}")
        if not met:
            self.crossed.append(label)

    def note(self, text):
        print(f"  {text}")


def floor_program(build, work):
    """The benchmarks' floor, or the same source compiled with the build's
    compiler and its optimisation."""
    built = f"{build}/bench/floor"
    if os.access(built, os.X_OK):
        return built, built
    compiler = cache_value(build, "CMAKE_CXX_COMPILER") or shutil.which("c++") or "g++"
    floor = f"{work}/floor"
    subprocess.run([compiler, "-std=c++20", "-O3", "-DNDEBUG", "-o", floor, f"{HERE}/floor.cpp"], check=True)
    return floor, f"bench/floor.cpp compiled with {compiler} -O3"


def cache_value(build, name):
    try:
        with open(f"{build}/CMakeCache.txt", encoding="utf-8") as cache:
            for line in cache:
                if line.startswith(f"{name}:"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    return None


def language_available(program, options, only_end, work):
    """Whether the program takes the language's options; None when it ran
    but did not end normally on a session that only picks 6."""
    result = batch_runs.run([program, *options], only_end, f"{work}/probe.out")
    if result.status == 2 and b"unrecognized option" in result.stderr:
        return False
    return True if result.status == 0 else None


def check_dialogue(check, program, floor, language, options, paths, work):
    """The dialogue's instructions a solve, its start-up against the floor's,
    and its heap allocations, in one language."""
    counter = dialogue_counts.Counter(work)
    argv = [program, *options]
    recorded = f"{work}/recorded-only-6.out"
    batch_runs.run(argv, paths["only_end"], recorded)
    startup = counter.instructions("only-6", argv, paths["only_end"])
    floor_startup = counter.instructions("floor-only-6", [floor, recorded], paths["only_end"])
    for session, name in (("mixed", "mixed session, seed 7"), ("valid", "valid triangles, seed 11")):
        total = counter.instructions(session, argv, paths[session])
        figure = per(total - startup, SOLVES)
        check.figure(f"{language}: instructions a solve, {name}", f"{figure:,}",
                     f"at most {aims.INSTRUCTIONS_PER_SOLVE:,}", figure <= aims.INSTRUCTIONS_PER_SOLVE)
    ratio = startup / floor_startup
    check.figure(f"{language}: start-up instructions, times the floor's", f"{ratio:.3f}",
                 f"at most {aims.STARTUP_TO_FLOOR} ({startup:,}/{floor_startup:,})",
                 ratio <= aims.STARTUP_TO_FLOOR)
    for session, name in (("only_end", "only 6"), ("mixed", f"{SOLVES:,} solves")):
        allocations = counter.heap_allocations(argv, paths[session])
        check.figure(f"{language}: heap allocations, {name}", f"{allocations:,}",
                     f"at most {aims.HEAP_ALLOCATIONS}", allocations <= aims.HEAP_ALLOCATIONS)


def check_run_time(check, build):
    programs = [f"{build}/triangle", f"{build}/triangle-utf8"]
    result = subprocess.run([f"{SOURCE}/tests/package/check_run_time.sh", *programs], capture_output=True,
                            text=True, check=False)
    for line in result.stdout.splitlines():
        check.note(line)
    libraries = " ".join(dialogue_counts.shared_libraries(programs[0]))
    check.figure("shared libraries; the C++ run-time's exception support", libraries,
                 "the C library alone, none", result.returncode == 0)


def check_batch(check, build, work):
    questions = batch.write_question_sets(work, BATCH_QUESTIONS, batch_questions.DEFAULT_SEED)
    for count in batch.count_instructions(build, questions, work):
        expected = aims.BATCH_INSTRUCTIONS_PER_QUESTION[count.format]
        low, high = expected * (1 - aims.BATCH_TOLERANCE), expected * (1 + aims.BATCH_TOLERANCE)
        guard = f"{expected:,} within {aims.BATCH_TOLERANCE:.0%}"
        if count.skipped:
            check.figure(f"{count.name}: instructions a question", count.skipped, guard, False)
        else:
            check.figure(f"{count.name}: instructions a question", f"{count.per_question:,.0f}", guard,
                         low <= count.per_question <= high)


def write_sessions(check, work):
    """The callgrind sessions, which must be the bytes the figures were
    counted on, and the session that only picks 6."""
    paths = {"mixed": f"{work}/mixed.txt", "valid": f"{work}/valid.txt", "only_end": f"{work}/only-6.txt"}
    for kind, seed in ((MIXED_SEED_KIND, MIXED_SEED), (VALID_SEED_KIND, VALID_SEED)):
        sessions.write_session(paths[kind], kind, SOLVES, seed)
        with open(paths[kind], "rb") as session:
            digest = hashlib.sha256(session.read()).hexdigest()
        check.figure(f"session {kind}, seed {seed}: SHA-256", digest[:8], "as bench/aims.py has it",
                     digest == aims.SESSION_SHA256[(kind, seed)])
    sessions.write_only_end(paths["only_end"])
    return paths


def main(argv):
    sys.stdout.reconfigure(line_buffering=True)
    if len(argv) != 1:
        print("usage: bench/cost_check.py BUILD_DIR", file=sys.stderr)
        return 2
    build = os.path.abspath(argv[0])
    program = f"{build}/triangle"
    for binary in (program, f"{build}/triangle-utf8"):
        if not os.access(binary, os.X_OK):
            print(f"cost_check: {binary} is missing: cmake --workflow --preset release builds it", file=sys.stderr)
            return 2
    if not dialogue_counts.have_valgrind():
        print("cost_check: valgrind is missing (apt-get install valgrind)", file=sys.stderr)
        return 2
    work = tempfile.mkdtemp(prefix="triangle-cost.")
    try:
        floor, floor_source = floor_program(build, work)
        print(f"cost check of {build}: callgrind and memcheck, no timing; floor: {floor_source}")
        check = Check()
        paths = write_sessions(check, work)
        for language, options in LANGUAGES.items():
            available = language_available(program, options, paths["only_end"], work)
            if available is None:
                check.figure(f"{language}: the session that only picks 6", "failed", "ends with status 0", False)
            elif available:
                check_dialogue(check, program, floor, language, options, paths, work)
            else:
                check.note(f"{language}: skipped, the program does not take {' '.join(options)} "
                           "(unrecognized option)")
        check_run_time(check, build)
        check_batch(check, build, work)
    except (RuntimeError, subprocess.CalledProcessError) as error:
        print(f"cost_check: could not count: {error}", file=sys.stderr)
        return 2
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if check.crossed:
        print(f"cost_check: {len(check.crossed)} guard(s) crossed: {'; '.join(check.crossed)}")
        return 1
    print("cost_check: every guard holds")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
