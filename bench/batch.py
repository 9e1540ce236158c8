"""Times the batch face (`--batch --format=json` and `--format=csv`, of both
programs) on a million questions, and sets it against a floor that reads the
same questions and writes the same bytes without computing, against the same
questions through the dialogue, and against the peers a user would pick
instead (Python, awk, node with trigonometry-calculator). Prints each one's
time per question, peak memory and ratios to the floor and to the fastest
peer, and the json batch's peak memory at 1,000 and at 1,000,000 questions.

A batch mode that the program does not have (status 2, "unrecognized
option") is reported as not available and skipped.

    batch.py [--questions N] [--repeats N] [--memory-runs N] [--keep] BUILD_DIR
    batch.py --instructions [--questions N] BUILD_DIR

--instructions times nothing: it counts with callgrind the user-space
instructions per question of each batch mode on 10,000 questions.
"""

import argparse
import filecmp
import os
import platform
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

import batch_checks
import batch_questions
import batch_runs

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ("triangle-utf8", "triangle")
FORMATS = ("json", "csv")
PEER_PACKAGE = "trigonometry-calculator@2.0.0"

# The aims, printed beside the figures.
PEER_SPEED_AIM = 3.5
MEMORY_GROWTH_AIM_KIB = 64


@dataclass
class Questions:
    count: int
    batch: str  # the batch's lines
    answers: str  # the same questions as the dialogue's answers
    check: str  # the first CHECK_QUESTIONS of them, for the checks
    small: str  # the first SMALL_QUESTIONS of them, for the peak memory


CHECK_QUESTIONS = 10_000
SMALL_QUESTIONS = 1_000


@dataclass
class Contender:
    name: str
    kind: str  # "batch", "floor", "dialogue" or "peer"
    argv: list
    input_path: str
    env: dict | None = None
    format: str = "json"  # of its output: "json", "csv" or "dialogue"
    notes: list = field(default_factory=list)
    skipped: str = ""  # why it is not measured
    summary: dict | None = None
    bytes_out: int = 0
    walls: list = field(default_factory=list)  # seconds
    cpus: list = field(default_factory=list)  # seconds, user + system
    peak: int | None = None  # KiB


# --- the questions --------------------------------------------------------


def write_question_sets(work, count, seed):
    questions = Questions(count, f"{work}/questions.txt", f"{work}/answers.txt", f"{work}/check.txt",
                          f"{work}/small.txt")
    batch_questions.write_questions(count, questions.batch, questions.answers, seed)
    batch_questions.write_questions(min(count, CHECK_QUESTIONS), questions.check, os.devnull, seed)
    batch_questions.write_questions(min(count, SMALL_QUESTIONS), questions.small, os.devnull, seed)
    return questions


def kinds_of(path):
    counts = {}
    with open(path, encoding="ascii") as lines:
        for line in lines:
            kind = line.split(None, 1)[0]
            counts[kind] = counts.get(kind, 0) + 1
    return counts


# --- the contenders -------------------------------------------------------


def batch_contenders(build, questions):
    return [
        Contender(f"{program} --batch --format={form}", "batch",
                  [f"{build}/{program}", "--batch", f"--format={form}"], questions.batch, format=form)
        for program in PROGRAMS for form in FORMATS
    ]


def dialogue_contender(build, questions):
    return Contender("triangle, the dialogue (answers on stdin)", "dialogue", [f"{build}/triangle"],
                     questions.answers, format="dialogue")


def peer_contenders(build, questions):
    python = Contender(f"python3 {platform.python_version()} (math)", "peer",
                       [sys.executable, f"{HERE}/peers/triangle_peer.py"], questions.batch)
    awk_path, awk_version = awk()
    awk_peer = Contender(f"{awk_version}", "peer", [awk_path, "-f", f"{HERE}/peers/triangle_peer.awk"],
                         questions.batch)
    return [python, awk_peer, node_peer(build, questions)]


def awk():
    """gawk where it is there, else mawk, else the system's awk; with its
    version's first line."""
    for name, flag in (("gawk", "--version"), ("mawk", "-Wversion"), ("awk", "--version")):
        path = shutil.which(name)
        if path:
            version = subprocess.run([path, flag], capture_output=True, text=True, check=False)
            first = (version.stdout or version.stderr or name).splitlines()[0]
            return path, " ".join(first.split()[:2])
    sys.exit("batch: no awk")


def node_peer(build, questions):
    peers = f"{build}/bench-peers"
    contender = Contender("node + " + PEER_PACKAGE, "peer", ["node", f"{HERE}/peers/triangle_peer.js"],
                          questions.batch, env=dict(os.environ, NODE_PATH=f"{peers}/node_modules"))
    if not shutil.which("node") or not shutil.which("npm"):
        contender.skipped = "node or npm is missing"
    elif not install_peer_package(peers):
        contender.skipped = f"npm install {PEER_PACKAGE} failed (see above)"
    else:
        version = subprocess.run(["node", "--version"], capture_output=True, text=True, check=False).stdout
        contender.name = f"node {version.strip()} + {PEER_PACKAGE}"
    return contender


def install_peer_package(peers):
    """Installs the node peer's package into a folder of its own, once."""
    name, version = PEER_PACKAGE.split("@")
    manifest = f"{peers}/node_modules/{name}/package.json"
    if os.path.exists(manifest) and f'"version": "{version}"' in open(manifest, encoding="utf-8").read():
        return True
    os.makedirs(peers, exist_ok=True)
    print(f"batch: npm install --prefix {peers} {PEER_PACKAGE}", file=sys.stderr)
    install = ["npm", "install", "--prefix", peers, "--no-audit", "--no-fund", PEER_PACKAGE]
    return subprocess.run(install, stdout=sys.stderr, check=False).returncode == 0


def floor_contender(build, questions, recording, source):
    floor = build_floor(build)
    contender = Contender("floor (reads, writes the recording)", "floor", [floor or "batch_floor", recording],
                          questions.batch,
                          notes=[f"recording: the output of {source}, mapped: its pages count in the peak"])
    if floor is None:
        contender.skipped = "cc could not build bench/batch_floor.c"
    return contender


def build_floor(build):
    """Compiles the floor into the build directory when it is missing or older
    than its source; its path, or None."""
    source = f"{HERE}/batch_floor.c"
    floor = f"{build}/bench-batch/batch_floor"
    if os.path.exists(floor) and os.path.getmtime(floor) >= os.path.getmtime(source):
        return floor
    os.makedirs(os.path.dirname(floor), exist_ok=True)
    compiler = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    if compiler is None:
        return None
    built = subprocess.run([compiler, "-std=c11", "-O2", "-o", floor, source], check=False)
    return floor if built.returncode == 0 else None


# --- the first runs: availability and checks ------------------------------


def unavailable(result):
    return result.status == 2 and b"unrecognized option" in result.stderr


def check_on_small_set(contenders, reference_peer, questions, work):
    """Runs each contender on the check questions: a batch mode the program
    does not have is marked skipped, and each JSON output is compared with
    the reference peer's."""
    reference = f"{work}/check-reference.jsonl"
    batch_runs.run(reference_peer.argv, questions.check, reference, reference_peer.env)
    for contender in contenders:
        if contender.skipped:
            continue
        output = f"{work}/check.out"
        result = batch_runs.run(contender.argv, questions.check, output, contender.env)
        if contender.kind == "batch" and unavailable(result):
            contender.skipped = "not available (unrecognized option)"
        elif result.status != 0 and contender.kind == "peer":
            contender.skipped = f"failed on the check questions ({result.status}): {first_line(result)}"
        elif contender.format == "json" and contender is not reference_peer:
            count, first = batch_checks.disagreements(output, reference)
            checked = min(questions.count, CHECK_QUESTIONS)
            agreement = f"{checked - count:,} of {checked:,} check questions answered as by the Python peer"
            contender.notes.append(agreement + (f" (first other: line {first})" if count else ""))


def first_line(result):
    lines = result.stderr.decode(errors="replace").strip().splitlines()
    return lines[0] if lines else "no message on standard error"


def first_run(contender, questions, output):
    """The untimed first run on all the questions: the summary of what it
    answered, or why the contender is skipped."""
    result = batch_runs.run(contender.argv, contender.input_path, output, contender.env)
    if result.status != 0 and (contender.kind != "batch" or unavailable(result)):
        contender.skipped = f"status {result.status}: {first_line(result)}"
        return
    contender.bytes_out = os.path.getsize(output)
    if contender.format == "json":
        contender.summary = batch_checks.json_summary(output)
        if contender.summary["lines"] != questions.count:
            contender.notes.append(f"{contender.summary['lines']:,} lines for {questions.count:,} questions")
    elif contender.format == "csv":
        contender.summary = batch_checks.csv_summary(output)
    else:
        contender.summary = batch_checks.dialogue_summary(output, "cp932")
    if result.status != 0:
        contender.notes.append(f"status {result.status}")


# --- timing and memory ----------------------------------------------------


def time_rounds(contenders, repeats, work):
    """Runs every contender once a round, the order turned by one each round,
    so that each sees the machine's load as the others do."""
    measured = [c for c in contenders if not c.skipped]
    for round_number in range(repeats if measured else 0):
        turn = round_number % len(measured)
        for contender in measured[turn:] + measured[:turn]:
            result = batch_runs.run(contender.argv, contender.input_path, f"{work}/timed.out", contender.env)
            contender.walls.append(result.wall)
            contender.cpus.append(result.cpu)


def median_peak(contender, input_path, time_path, runs, work, layout=()):
    """The median of the contender's peaks in KiB over the runs on input_path."""
    peaks = [
        batch_runs.peak_kib(time_path, contender.argv, input_path, f"{work}/peak.out", contender.env, layout)
        for _ in range(runs)
    ]
    peaks = [p for p in peaks if p is not None]
    return int(batch_runs.median(peaks)) if peaks else None


def measure_peaks(contenders, time_path, runs, work):
    for contender in contenders:
        if not contender.skipped:
            contender.peak = median_peak(contender, contender.input_path, time_path, runs, work)


def memory_growth(contender, questions, time_path, runs, work):
    """The json batch's peaks at 1,000 and at all the questions, the layout
    fixed; and whether it could be fixed."""
    layout = batch_runs.fixed_layout()
    paths = (questions.small, questions.batch)
    peaks = [median_peak(contender, path, time_path, runs, work, layout) for path in paths]
    return peaks, bool(layout)


# --- the report -----------------------------------------------------------


def per_question_ns(seconds, questions):
    return seconds * 1e9 / questions.count


def fastest_peer(contenders):
    peers = [c for c in contenders if c.kind == "peer" and c.walls]
    return min(peers, key=lambda c: batch_runs.median(c.walls), default=None)


def ratio(contender, other):
    if other is None or not contender.walls or not other.walls:
        return None
    return batch_runs.median(contender.walls) / batch_runs.median(other.walls)


def format_ratio(value):
    return "" if value is None else f"{value:.2f}"


def summary_text(contender):
    s = contender.summary or {}
    if contender.format == "json":
        text = (f"{s.get('solved', 0):,} solved ({s.get('solutions', 0):,} solutions), "
                f"{s.get('not a triangle', 0):,} not a triangle")
        if s.get("fault") or s.get("error"):
            text += f", {s.get('fault', 0):,} fault, {s.get('error', 0):,} error"
        return text
    if contender.format == "csv":
        return f"{s.get('lines', 0):,} lines"
    return f"{s.get('solutions', 0):,} reports, {s.get('not a triangle', 0):,} not a triangle"


def machine():
    model = "unknown processor"
    with open("/proc/cpuinfo", encoding="utf-8", errors="replace") as info:
        for line in info:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return f"{model}, {os.cpu_count()} cores, {platform.system()} {platform.release()}"


def print_header(questions, repeats, work, time_path):
    kinds = kinds_of(questions.batch)
    print(f"machine:   {machine()}")
    print(f"questions: {questions.count:,} ({', '.join(f'{n:,} {k}' for k, n in sorted(kinds.items()))}),")
    print(f"           {os.path.getsize(questions.batch):,} bytes as the batch's lines, "
          f"{os.path.getsize(questions.answers):,} as the dialogue's answers")
    print(f"timings:   median of {repeats} runs each, one run of each a round, the order turned each round;")
    print(f"           standard input a file, standard output a file in {os.path.dirname(work)}")
    memory = f"GNU time's %M ({time_path})" if time_path else "not measured (no GNU time)"
    print(f"memory:    peak resident set, {memory}")
    print()


def print_table(contenders, questions):
    floor = next((c for c in contenders if c.kind == "floor" and c.walls), None)
    peer = fastest_peer(contenders)
    print(f"{'':48} {'ns/question':>17} {'peak':>9} {'times':>7} {'times the':>10} {'bytes out':>10}")
    print(f"{'':48} {'wall':>8} {'CPU':>8} {'KiB':>9} {'floor':>7} {'fastest':>10} {'/question':>10}")
    for contender in contenders:
        if contender.skipped:
            print(f"{contender.name:48} {contender.skipped}")
            continue
        wall = per_question_ns(batch_runs.median(contender.walls), questions)
        cpu = per_question_ns(batch_runs.median(contender.cpus), questions)
        peak = f"{contender.peak:,}" if contender.peak is not None else "-"
        to_floor, to_peer = format_ratio(ratio(contender, floor)), format_ratio(ratio(contender, peer))
        print(f"{contender.name:48} {wall:8.0f} {cpu:8.0f} {peak:>9} {to_floor:>7} {to_peer:>10} "
              f"{contender.bytes_out / questions.count:10.1f}")
        print(f"{'':4}{'; '.join([summary_text(contender)] + contender.notes)}")
    if peer is not None:
        print(f"\nfastest peer: {peer.name}")


def print_aims(contenders, growth, questions):
    print()
    peer = fastest_peer(contenders)
    for contender in contenders:
        if contender.kind != "batch" or contender.format != "json":
            continue
        aim = f"aim: {contender.name} at least {PEER_SPEED_AIM} times as fast as the fastest peer:"
        if contender.skipped or peer is None:
            print(f"{aim} not measured: {contender.skipped or 'no peer ran'}")
        else:
            speed = 1 / ratio(contender, peer)
            print(f"{aim} {verdict(speed >= PEER_SPEED_AIM)} ({speed:.2f} times {peer.name}, wall)")
    for name, (peaks, fixed) in growth.items():
        aim = (f"aim: {name} peak memory flat from {SMALL_QUESTIONS:,} to {questions.count:,} questions, "
               f"within {MEMORY_GROWTH_AIM_KIB} KiB:")
        small, large = peaks
        if small is None or large is None:
            print(f"{aim} not measured")
            continue
        layout = "layout fixed" if fixed else "layout not fixed (no setarch)"
        print(f"{aim} {verdict(large - small <= MEMORY_GROWTH_AIM_KIB)} ({small:,} KiB and {large:,} KiB; "
              f"{layout})")


def verdict(met):
    return "met" if met else "missed"


# --- the modes --------------------------------------------------------------


def make_work_dir():
    """A folder for the inputs and outputs, in memory where there is a tmpfs,
    so that write-back to a disk adds no noise."""
    if not os.environ.get("TMPDIR") and os.access("/dev/shm", os.W_OK):
        return tempfile.mkdtemp(prefix="triangle-batch.", dir="/dev/shm")
    return tempfile.mkdtemp(prefix="triangle-batch.")


def check_build(build):
    for program in PROGRAMS:
        if not os.access(f"{build}/{program}", os.X_OK):
            sys.exit(f"batch: {build}/{program} is missing: cmake --workflow --preset release builds it")


def timed_mode(build, settings, work):
    questions = write_question_sets(work, settings.questions, settings.seed)
    batches = batch_contenders(build, questions)
    peers = peer_contenders(build, questions)
    dialogue = dialogue_contender(build, questions)
    check_on_small_set(batches + peers, peers[0], questions, work)
    recording, source = f"{work}/recording.out", None
    for contender in batches + peers + [dialogue]:
        if contender.skipped:
            continue
        output = f"{work}/first.out"
        first_run(contender, questions, output)
        if source is None and contender.format == "json" and not contender.skipped:
            os.replace(output, recording)
            source = contender.name
    floor = floor_contender(build, questions, recording, source)
    if source is None:
        floor.skipped = "no json output to replay"
    else:
        first_run(floor, questions, f"{work}/first.out")
        if not floor.skipped and not filecmp.cmp(f"{work}/first.out", recording, shallow=False):
            floor.notes.append("its output differs from the recording")
    contenders = batches + [floor, dialogue] + peers
    time_rounds(contenders, settings.repeats, work)
    time_path = batch_runs.gnu_time()
    growth = {}
    if time_path:
        measure_peaks(contenders, time_path, settings.memory_runs, work)
        for contender in batches:
            if contender.format == "json" and not contender.skipped:
                growth[contender.name] = memory_growth(contender, questions, time_path, settings.memory_runs,
                                                       work)
    print_header(questions, settings.repeats, work, time_path)
    print_table(contenders, questions)
    print_aims(contenders, growth, questions)


@dataclass
class InstructionCount:
    name: str
    format: str
    per_question: float | None = None
    startup: int | None = None
    skipped: str = ""  # why it was not counted


def count_instructions(build, questions, work):
    """Each batch mode's user-space instructions per question, less those of
    a run on no question, with callgrind. Under valgrind the x87 unit
    computes with 64-bit doubles and its faults do not trap, so the outputs
    are not looked at: only the counts are."""
    empty = f"{work}/empty.txt"
    open(empty, "wb").close()
    counts = []
    for contender in batch_contenders(build, questions):
        count = InstructionCount(contender.name, contender.format)
        counts.append(count)
        probe = batch_runs.run(contender.argv, questions.small, f"{work}/probe.out")
        if unavailable(probe):
            count.skipped = "not available (unrecognized option)"
            continue
        total = batch_runs.callgrind_instructions(contender.argv, questions.batch, f"{work}/callgrind.out")
        start = batch_runs.callgrind_instructions(contender.argv, empty, f"{work}/callgrind.out")
        if total is None or start is None:
            count.skipped = "not counted (callgrind wrote no counts)"
            continue
        count.per_question, count.startup = (total - start) / questions.count, start
    return counts


def instructions_mode(build, settings, work):
    if not shutil.which("valgrind"):
        sys.exit("batch: valgrind is missing (apt-get install valgrind)")
    questions = write_question_sets(work, settings.questions, settings.seed)
    print(f"questions: {questions.count:,}, user-space instructions less a run on no question (callgrind)")
    for count in count_instructions(build, questions, work):
        if count.skipped:
            print(f"{count.name:40} {count.skipped}")
        else:
            print(f"{count.name:40} {count.per_question:10,.0f} instructions per question "
                  f"(start-up {count.startup:,})")


def parse_settings(argv):
    parser = argparse.ArgumentParser(prog="bench/batch.sh", description=__doc__.split("\n\n")[0])
    parser.add_argument("build", metavar="BUILD_DIR", help="a release build, e.g. build/release")
    parser.add_argument("--instructions", action="store_true",
                        help="count instructions per question with callgrind, no timing")
    parser.add_argument("--questions", type=int, help="questions (1,000,000; 10,000 with --instructions)")
    parser.add_argument("--repeats", type=int, default=5, help="timed runs of each (5; the median)")
    parser.add_argument("--memory-runs", type=int, default=3,
                        help="runs of each under GNU time (3; the median)")
    parser.add_argument("--seed", type=int, default=batch_questions.DEFAULT_SEED)
    parser.add_argument("--keep", action="store_true", help="keep the folder of inputs and outputs")
    settings = parser.parse_args(argv)
    if settings.questions is None:
        settings.questions = 10_000 if settings.instructions else 1_000_000
    return settings


def main(argv):
    sys.stdout.reconfigure(line_buffering=True)
    settings = parse_settings(argv)
    build = os.path.abspath(settings.build)
    check_build(build)
    work = make_work_dir()
    try:
        if settings.instructions:
            instructions_mode(build, settings, work)
        else:
            timed_mode(build, settings, work)
    finally:
        if settings.keep:
            print(f"\ninputs and outputs kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1:])
