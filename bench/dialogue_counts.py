"""What the dialogue bench counts rather than times: user-space instructions
(callgrind), heap allocations (memcheck), system calls (strace -c) and what
the program links. The counts do not move with the machine's load.

Under valgrind the x87 unit computes with 64-bit doubles and its faults do
not trap, so the outputs of those runs are not looked at: only the counts
are. They go to a file all the same: /dev/null is a character device, on
which the program writes out its buffer after every statement, as on a
console.
"""

import re
import shutil
import subprocess

import batch_runs


def per(total, count):
    """total / count, rounded towards zero, as the shell's $(( )) gives it."""
    return total // count


class Counter:
    """Runs commands under valgrind or strace, each profile in the folder work."""

    def __init__(self, work):
        self.work = work

    def instructions(self, name, argv, input_path, options=()):
        """The user-space instructions of argv <input_path; the profile is
        left in self.profile(name)."""
        total = batch_runs.callgrind_instructions(argv, input_path, f"{self.work}/{name}", options=options)
        if total is None:
            raise RuntimeError(f"callgrind wrote no counts for {' '.join(argv)}")
        return total

    def profile(self, name):
        return f"{self.work}/{name}.callgrind"

    def heap_allocations(self, argv, input_path):
        """The allocations memcheck's heap summary counts in argv <input_path."""
        run = batch_runs.run(["valgrind", "--tool=memcheck", *argv], input_path, f"{self.work}/memcheck.out")
        found = re.search(rb"total heap usage: ([0-9,]+) allocs", run.stderr)
        if found is None:
            raise RuntimeError(f"memcheck gave no heap summary for {' '.join(argv)}")
        return int(found.group(1).replace(b",", b""))

    def system_calls(self, argv, input_path, output_path):
        """The calls of each system call that argv <input_path >output_path
        makes, from strace -c (its columns: % time, seconds, usecs/call,
        calls, errors, name)."""
        summary = f"{self.work}/strace.summary"
        batch_runs.run(["strace", "-c", "-o", summary, *argv], input_path, output_path)
        calls = {}
        with open(summary, encoding="utf-8") as lines:
            for line in lines:
                words = line.split()
                if len(words) >= 5 and words[3].isdigit():
                    calls[words[-1]] = int(words[3])
        return calls


def have_valgrind():
    return shutil.which("valgrind") is not None


def have_strace():
    return shutil.which("strace") is not None


# callgrind_annotate's lines of functions, their files dropped and a long
# type shortened (pattern, replacement, how many: 0 for all).
ANNOTATE_CLEANUP = ((re.compile(r"  (\?\?\?|[.]?/[^:]*):"), "  ", 1), (re.compile(r" \[[^]]*\]$"), "", 1),
                    (re.compile(r"std::basic_string_view<char, std::char_traits<char> >"), "std::string_view", 0))


def where_instructions_go(profile, lines):
    """The first lines of callgrind_annotate's table of self costs, or none
    without callgrind_annotate."""
    if not shutil.which("callgrind_annotate"):
        return []
    annotated = subprocess.run(["callgrind_annotate", "--inclusive=no", "--auto=no", profile],
                               capture_output=True, text=True, check=False).stdout
    table, rules = [], 0
    for line in annotated.splitlines():
        if re.fullmatch(r"-+", line):
            rules += 1
        elif rules >= 3 and line.split():
            for pattern, replacement, count in ANNOTATE_CLEANUP:
                line = pattern.sub(replacement, line, count=count)
            table.append(line)
    return table[:lines]


# --- what the program links ------------------------------------------------

IOSTREAM = re.compile(r"std::(basic_(i|o)stream|ios_base|cout|cin|cerr|basic_streambuf)")
CXX_RUN_TIME = re.compile(r"^(std::|__cxa_[^f]|operator (new|delete))|@GLIBCXX|@CXXABI")


def undefined_symbols(program):
    listing = subprocess.run(["nm", "-D", "--undefined-only", "--demangle", program], capture_output=True,
                             text=True, check=True).stdout
    return [re.sub(r"^ *[A-Za-z] ", "", line) for line in listing.splitlines()]


def iostream_symbols(program):
    return sum(1 for symbol in undefined_symbols(program) if IOSTREAM.search(symbol))


def cxx_run_time_symbols(program):
    return [symbol for symbol in undefined_symbols(program) if CXX_RUN_TIME.search(symbol)]


def shared_libraries(program):
    """The libraries ldd lists, the vDSO and the loader left out."""
    listing = subprocess.run(["ldd", program], capture_output=True, text=True, check=False).stdout
    names = [line.split()[0] for line in listing.splitlines() if line.split()]
    return [name for name in names if not name.startswith(("linux-vdso", "/"))]
