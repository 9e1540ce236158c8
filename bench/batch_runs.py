"""Runs a command of bench/batch.py on a file and measures it: its wall and CPU
time, its peak memory (GNU time) and its instructions (callgrind)."""

import os
import platform
import shutil
import statistics
import subprocess
import sys
import time
from dataclasses import dataclass


@dataclass
class Run:
    status: int
    wall: float  # seconds, spawn to wait
    cpu: float  # seconds, user + system
    stderr: bytes


def remove_old_output(path):
    """Removes what an earlier run left at path, outside the clock, when it
    is a regular file: an output such as /dev/null stays where it is."""
    if os.path.isfile(path) and not os.path.islink(path):
        os.unlink(path)


def run(argv, input_path, output_path, env=None):
    """Runs argv with standard input from input_path and standard output to
    output_path (a regular file there is removed first, outside the clock),
    and times it."""
    remove_old_output(output_path)
    error_path = output_path + ".stderr"
    with open(input_path, "rb") as stdin, open(output_path, "wb") as stdout, open(error_path, "wb") as stderr:
        actions = [(os.POSIX_SPAWN_DUP2, stdin.fileno(), 0), (os.POSIX_SPAWN_DUP2, stdout.fileno(), 1),
                   (os.POSIX_SPAWN_DUP2, stderr.fileno(), 2)]
        start = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, env if env is not None else os.environ, file_actions=actions)
        _, wait_status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    with open(error_path, "rb") as stderr:
        error = stderr.read()
    return Run(os.waitstatus_to_exitcode(wait_status), wall, usage.ru_utime + usage.ru_stime, error)


def median(values):
    return statistics.median(values) if values else None


def gnu_time():
    """The path of GNU time, installed with apt-get when missing and this is
    root; None (with a message) when it cannot be had."""
    path = "/usr/bin/time"
    if not is_gnu_time(path) and os.geteuid() == 0 and shutil.which("apt-get"):
        print("batch: installing GNU time (apt-get install time) for the peak memory", file=sys.stderr)
        install = ["apt-get", "install", "-y", "-qq", "time"]
        if subprocess.run(install, stdout=subprocess.DEVNULL, check=False).returncode != 0:
            subprocess.run(["apt-get", "update", "-qq"], stdout=subprocess.DEVNULL, check=False)
            subprocess.run(install, stdout=subprocess.DEVNULL, check=False)
    if is_gnu_time(path):
        return path
    print("batch: GNU time (/usr/bin/time, Debian's package time) is missing: peak memory is not measured",
          file=sys.stderr)
    return None


def is_gnu_time(path):
    if not os.access(path, os.X_OK):
        return False
    probe = subprocess.run([path, "-f", "%M", "true"], capture_output=True, check=False)
    return probe.returncode == 0 and probe.stderr.strip().isdigit()


def fixed_layout():
    """The prefix that runs a command with its address space laid out the same
    each time (setarch -R), or none where setarch cannot."""
    prefix = ["setarch", platform.machine(), "-R"]
    if shutil.which("setarch") and subprocess.run(prefix + ["true"], check=False).returncode == 0:
        return prefix
    return []


def peak_kib(time_path, argv, input_path, output_path, env=None, layout=()):
    """The peak resident set of argv in KiB, as GNU time's %M gives it. The
    layout prefix goes outside the measure, so that the peak is the
    command's own. None when it was not measured."""
    report = output_path + ".time"
    measured = list(layout) + [time_path, "-f", "%M", "-o", report] + list(argv)
    run(measured, input_path, output_path, env)
    # After a status other than 0, GNU time says so on a line before %M's.
    with open(report, encoding="ascii") as lines:
        words = lines.read().split()
    return int(words[-1]) if words and words[-1].isdigit() else None


def callgrind_instructions(argv, input_path, output_path, env=None, options=()):
    """The user-space instructions of argv <input_path, counted by callgrind
    (with the further valgrind options), whose profile is left in
    output_path + ".callgrind"."""
    counts = output_path + ".callgrind"
    remove_old_output(counts)
    valgrind = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={counts}", *options]
    run(valgrind + list(argv), input_path, output_path, env)
    if not os.path.exists(counts):
        return None
    with open(counts, encoding="utf-8", errors="replace") as profile:
        for line in profile:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    return None
