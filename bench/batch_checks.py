"""What bench/batch.py checks of an output: that it answered every question,
how, and whether its figures agree with the Python peer's."""

import itertools
import json
import math

CHUNK = 16 * 1024 * 1024

RESULTS = ("solved", "not a triangle", "fault", "error")


def count_in_file(path, patterns):
    """How many times each byte pattern occurs in the file, read in chunks."""
    counts = dict.fromkeys(patterns, 0)
    # Each pattern's tail: the last bytes read, one fewer than the pattern,
    # so that a pattern across two chunks is found once.
    tails = dict.fromkeys(patterns, b"")
    with open(path, "rb") as stream:
        while chunk := stream.read(CHUNK):
            for pattern in patterns:
                window = tails[pattern] + chunk
                counts[pattern] += window.count(pattern)
                tails[pattern] = window[len(window) - len(pattern) + 1:]
    return counts


def json_summary(path):
    """Lines, each result's records and solutions of a JSON Lines output."""
    patterns = [b"\n", b'"area":'] + [f'"result":"{result}"'.encode() for result in RESULTS]
    counts = count_in_file(path, patterns)
    summary = {"lines": counts[b"\n"], "solutions": counts[b'"area":']}
    for result in RESULTS:
        summary[result] = counts[f'"result":"{result}"'.encode()]
    return summary


def csv_summary(path):
    return {"lines": count_in_file(path, [b"\n"])[b"\n"]}


def dialogue_summary(path, encoding):
    """Reports (one per solution) and refusals in the dialogue's output."""
    report, refusal = "面積".encode(encoding), "三角形になりません".encode(encoding)
    counts = count_in_file(path, [report, refusal])
    return {"solutions": counts[report], "not a triangle": counts[refusal]}


def disagreements(path, reference_path):
    """The number of records of a JSON Lines output whose result or figures
    differ from the reference's (to a millionth), or that are missing, and
    the first one's line."""
    count, first = 0, None
    with open(path, encoding="utf-8") as output, open(reference_path, encoding="utf-8") as reference:
        for number, (line, expected) in enumerate(itertools.zip_longest(output, reference), 1):
            if not same_answer(parsed(line), parsed(expected)):
                count += 1
                first = first or number
    return count, first


def parsed(line):
    """The record of a line, or None for a missing or malformed one."""
    try:
        return json.loads(line) if line is not None else None
    except ValueError:
        return None


def same_answer(record, expected):
    if not isinstance(record, dict) or expected is None or record.get("result") != expected["result"]:
        return False
    solutions = sorted(record.get("solutions", []), key=lambda s: s.get("AB", 0))
    expected_solutions = sorted(expected["solutions"], key=lambda s: s["AB"])
    if len(solutions) != len(expected_solutions):
        return False
    return all(
        math.isclose(solution.get(key, math.nan), value, rel_tol=1e-6, abs_tol=1e-9)
        for solution, other in zip(solutions, expected_solutions) for key, value in other.items())
