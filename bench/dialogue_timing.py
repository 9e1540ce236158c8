"""What the dialogue bench times and measures on the machine as it is: pairs
of runs of the program and the floor, start-up to exit, the session with and
without --draw, and peak memory. These figures move with the machine's load
and are never checked in CI.

Each time is the wall time from spawn to wait and the CPU time (user +
system) that wait4 reports.
"""

import os
import subprocess
import time

import batch_runs


def timed(argv, input_path, output_path):
    """(wall, CPU, user, system) seconds of argv <input_path >output_path,
    standard error dropped; a regular file at output_path is removed first,
    outside the clock."""
    batch_runs.remove_old_output(output_path)
    with open(input_path, "rb") as stdin, open(output_path, "wb") as stdout:
        actions = [(os.POSIX_SPAWN_DUP2, stdin.fileno(), 0), (os.POSIX_SPAWN_DUP2, stdout.fileno(), 1),
                   (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
        start = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
        _, _, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_utime, usage.ru_stime


def alternating_pairs(first, second, repeats):
    """Pairs of runs, so that both of a pair see the same load, the first of a
    pair taken in turn (first, then second, then first...), so that neither
    always runs first: a list of (first's result, second's result)."""
    pairs = []
    for run in range(repeats):
        if run % 2 == 0:
            a = first()
            b = second()
        else:
            b = second()
            a = first()
        pairs.append((a, b))
    return pairs


def startup_walls(program, floor, runs):
    """The mean wall time in seconds of each of the two runs, alternating,
    over the runs: one run takes about a millisecond, and a single run's
    time is too coarse to compare."""
    program_total = floor_total = 0.0
    for _ in range(runs):
        program_total += program()
        floor_total += floor()
    return program_total / runs, floor_total / runs


# --- peak memory ---------------------------------------------------------


def fixed_layout():
    """The address-space layout can be fixed (setarch -R) for a run, so that
    the peak is the same from run to run."""
    return batch_runs.fixed_layout()


class PeakMemory:
    """The peak resident set size in KiB of a run: GNU time's Maximum resident
    set size, or without GNU time the VmHWM that /proc gives while the
    process waits for the last line of its input. A layout prefix (setarch)
    goes outside whatever measures, so that the peak is the program's and
    not setarch's (the peak of a process counts what it held before its
    exec)."""

    def __init__(self, work, use_gnu_time=True):
        self.work = work
        self.gnu_time = "/usr/bin/time" if use_gnu_time and batch_runs.is_gnu_time("/usr/bin/time") else None
        if self.gnu_time:
            self.method = "/usr/bin/time -v, Maximum resident set size"
        else:
            self.method = "VmHWM from /proc while the process waits for its last line (no /usr/bin/time)"

    def kib(self, argv, input_path, layout=()):
        if self.gnu_time:
            return batch_runs.peak_kib(self.gnu_time, argv, input_path, f"{self.work}/peak.out", layout=layout)
        return self.waiting_peak(argv, input_path, layout)

    def waiting_peak(self, argv, input_path, layout):
        """The input goes through a pipe held open until the process has read
        all of it but the last line and waits in a read of standard input
        (so the pipe is empty); its VmHWM is read then, and the last line
        lets it end. setarch runs the program in its own place (exec), which
        starts a new VmHWM, so /proc/PID is the program's once it waits."""
        with open(input_path, "rb") as session:
            answers = session.read()
        reader, writer = os.pipe()
        with open(f"{self.work}/peak.out", "wb") as output:
            process = subprocess.Popen([*layout, *argv], stdin=reader, stdout=output)
        os.close(reader)
        with os.fdopen(writer, "wb") as pipe:
            pipe.write(answers[:-3])
            pipe.flush()
            while not waits_on_standard_input(process.pid):
                time.sleep(0.01)
            with open(f"/proc/{process.pid}/status", encoding="ascii") as status:
                peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM"))
            pipe.write(answers[-3:])
        process.wait()
        return peak


def waits_on_standard_input(pid):
    """Whether the process is in a read (call 0) of descriptor 0."""
    try:
        with open(f"/proc/{pid}/syscall", encoding="ascii") as call:
            return call.read().startswith("0 0x0 ")
    except OSError:
        return False

