"""The aims of the program's cost, read by the benchmarks, which print each
beside its figure, and by bench/cost_check.py, which fails when a counted
one is missed; and the figure of the scripting face's bench that the check
holds the batch to."""

# Counted (callgrind, memcheck), the same on every machine: checked in CI.
INSTRUCTIONS_PER_SOLVE = 2_200  # on both of the dialogue's callgrind sessions
STARTUP_TO_FLOOR = 1.3  # start-up instructions, times the floor's
HEAP_ALLOCATIONS = 0  # in a dialogue, on the session that only picks 6 and on 10,000 solves

# The SHA-256 of the two callgrind sessions (bench/sessions.py, 10,000 solves
# each) that the instructions a solve have been counted on since the sessions
# were drawn by awk: another session would move the figures, not the program.
SESSION_SHA256 = {
    ("mixed", 7): "bdf85757e540217802c3e4437a49cd0c8d79e5a9a59d8f884dbf7b740827e6a5",
    ("valid", 11): "e85cec30e5c445713c954fdbac57dd00f7c69c2e809e378596109426dff603c0",
}

# The batch's user-space instructions a question, as `bench/batch.sh
# --instructions build/release` printed them on commit 27280b7 (10,000
# questions, less a run on no question; triangle-utf8 and triangle alike).
BATCH_INSTRUCTIONS_PER_QUESTION = {"json": 9_056, "csv": 8_759}
BATCH_TOLERANCE = 0.10  # either way

# Timed, measured by hand: they move with the machine and stay out of CI.
FLOOR_RATIO = 2  # wall time, times the floor's
PEAK_MEMORY_KIB = 2_048  # under 2 MiB
DRAW_CPU_RATIO = 1.5  # CPU time with --draw, times that without
