#!/usr/bin/env python3
"""Reads the scripting face's JSON Lines and CSV with Python's own readers.

    check_records.py --utf8 PROGRAM --cp932 PROGRAM --expected DIR

The batch DIR/batch.txt, run from DIR, must give DIR/batch.json and
DIR/batch.csv byte for byte in both programs: files a person has read once
and checked by hand. Then that batch, a batch of lines drawn from a seed
(bytes of every kind among them) and a few questions on the command line
are read strictly, in both programs, which must write the same bytes:

JSON: every line is UTF-8 and one object that json.loads reads with a
repeated key refused, and NaN and Infinity refused as words; its keys come
in the face's order (file, line, kind, given, result, fault and message or
error and text, solutions), each value of its kind; every real is the
shortest decimal that reads back to its double, or "+Inf", "-Inf" or "NaN";
the text of a line that is no question is the line as read, each byte of
no UTF-8 character as U+FFFD, cut on a character to 256 bytes.

CSV: UTF-8, each row ended by CR LF, read by the csv module in strict mode
as rows of 16 fields under the header; each record's rows carry its JSON
record's texts.

Exit status 0 when every check passes, 1 when one fails, 77 (skipped) when
this Python is older than 3.8.
"""

import argparse
import csv
import io
import json
import pathlib
import random
import subprocess
import sys

SKIPPED = 77

KINDS = ["sss", "sas", "ssa", "asa", "aas"]
RESULTS = ["solved", "not a triangle", "fault", "error"]
FAULTS = {
    "EZeroDivide": "0 による浮動小数点数除算",
    "EInvalidOp": "不正な浮動小数点数演算命令",
    "EOverflow": "浮動小数点数のオーバーフロー",
}
SOLUTION_KEYS = ["A", "B", "C", "AB", "BC", "CA", "area"]
NOT_FINITE = ["+Inf", "-Inf", "NaN"]
CSV_HEADER = "file,line,kind,given1,given2,given3,result,solution,A,B,C,AB,BC,CA,area,detail".split(",")
SHOWN_LINE_BYTES = 256


class Failures:
    """The failed checks, each with what it was about."""

    def __init__(self):
        self.messages = []
        self.where = ""
        self.count = 0

    def check(self, condition, message):
        self.count += 1
        if not condition:
            self.messages.append(f"{self.where}: {message}")
        return condition


class Number:
    """A JSON number as written."""

    def __init__(self, text):
        self.text = text


def refuse_duplicates(pairs):
    keys = [key for key, _ in pairs]
    if len(set(keys)) != len(keys):
        raise ValueError(f"a repeated key among {keys}")
    return dict(pairs)


def refuse_constant(word):
    raise ValueError(f"the word {word} is no JSON number")


def parse_json_line(text):
    return json.loads(
        text,
        object_pairs_hook=refuse_duplicates,
        parse_constant=refuse_constant,
        parse_float=Number,
        parse_int=Number,
    )


def significant_digits(text):
    mantissa = text.lstrip("-").lower().split("e")[0].replace(".", "")
    return mantissa.strip("0")


def real_text(value):
    """The text of a record's real, or None when the value is none."""
    if isinstance(value, Number):
        return value.text
    if isinstance(value, str) and value in NOT_FINITE:
        return value
    return None


def check_real(failures, value, what):
    text = real_text(value)
    if not failures.check(text is not None, f"{what} is no real: {value!r}"):
        return None
    if text in NOT_FINITE:
        return text
    real = float(text)
    # repr gives the shortest digits that read back to the double.
    failures.check(
        significant_digits(text) == significant_digits(repr(real)),
        f"{what} {text} is not the shortest decimal of its double ({repr(real)})",
    )
    return text


def shown_line(line):
    """A line as its error record shows it: each valid UTF-8 sequence as it
    is, each byte of none as U+FFFD, up to 256 bytes of the line."""
    shown = []
    at = 0
    while at < len(line):
        for size in (1, 2, 3, 4):
            try:
                character = line[at : at + size].decode("utf-8")
            except UnicodeDecodeError:
                continue
            break
        else:
            character, size = "\ufffd", 1
        if at + size > SHOWN_LINE_BYTES:
            break
        shown.append(character)
        at += size
    return "".join(shown)


def check_json(failures, output, batch, lines=None):
    """The records of a run's JSON output, each checked; `lines` maps a line's
    number to its bytes, for the text of its error record."""
    records = []
    if not failures.check(output == b"" or output.endswith(b"\n"), "the JSON ends in no line end"):
        return records
    failures.check(b"\r" not in output, "the JSON holds a CR")
    for number, line in enumerate(output.split(b"\n")[:-1], 1):
        where = f"JSON line {number}"
        try:
            record = parse_json_line(line.decode("utf-8"))
        except (UnicodeDecodeError, ValueError) as error:
            failures.check(False, f"{where} cannot be read: {error}: {line!r}")
            continue
        if not failures.check(isinstance(record, dict), f"{where} is no object"):
            continue
        records.append(record)
        result = record.get("result")
        failures.check(result in RESULTS, f"{where}: result {result!r}")
        expected_keys = (["file", "line"] if batch else []) + [
            key for key in ("kind", "given") if key in record
        ]
        expected_keys.append("result")
        if result == "fault":
            expected_keys += ["fault", "message"]
        elif result == "error":
            # A line's text; a question on the command line, or a file that
            # cannot be read, has no line.
            expected_keys += ["error", "text"] if "line" in record else ["error"]
        expected_keys.append("solutions")
        if not failures.check(list(record) == expected_keys, f"{where}: keys {list(record)}, expected {expected_keys}"):
            continue

        if batch:
            failures.check(isinstance(record["file"], str), f"{where}: file {record['file']!r}")
            line_number = record["line"]
            failures.check(
                isinstance(line_number, Number) and line_number.text.isdigit() and not line_number.text.startswith("0"),
                f"{where}: line {line_number!r}",
            )
        if "kind" in record:
            failures.check(record["kind"] in KINDS, f"{where}: kind {record['kind']!r}")
        if "given" in record:
            given = record["given"]
            if failures.check(isinstance(given, list) and len(given) == 3, f"{where}: given {given!r}"):
                for i, value in enumerate(given):
                    check_real(failures, value, f"{where}: given {i + 1}")
            failures.check(result != "error", f"{where}: an error with given values")
        else:
            failures.check(result in ("fault", "error"), f"{where}: {result} without given values")
        if result == "fault":
            fault = record["fault"]
            failures.check(FAULTS.get(fault) == record["message"], f"{where}: fault {fault!r}, {record['message']!r}")
        if result == "error":
            failures.check(isinstance(record["error"], str) and record["error"], f"{where}: error {record['error']!r}")
            if lines is not None and batch and isinstance(record["line"], Number):
                source = lines.get(int(record["line"].text))
                failures.check(
                    source is not None and record["text"] == shown_line(source),
                    f"{where}: text {record['text']!r} is not the line {source!r}",
                )

        solutions = record["solutions"]
        if not failures.check(isinstance(solutions, list) and len(solutions) <= 2, f"{where}: solutions"):
            continue
        failures.check(
            (len(solutions) > 0) == (result == "solved") or result == "fault",
            f"{where}: {len(solutions)} solutions for {result}",
        )
        for s, solution in enumerate(solutions, 1):
            if failures.check(
                isinstance(solution, dict) and list(solution) == SOLUTION_KEYS,
                f"{where}: solution {s} {solution!r}",
            ):
                for key in SOLUTION_KEYS:
                    check_real(failures, solution[key], f"{where}: solution {s} {key}")
    return records


def expected_rows(record):
    """The CSV rows of a JSON record, as the fields' texts."""
    start = [
        record.get("file", ""),
        record["line"].text if "line" in record else "",
        record.get("kind", ""),
    ]
    start += [real_text(value) for value in record["given"]] if "given" in record else ["", "", ""]
    start.append(record["result"])
    if record["result"] == "fault":
        detail = f"{record['fault']}: {record['message']}"
    elif record["result"] == "error":
        detail = record["error"]
    else:
        detail = ""
    if not record["solutions"]:
        return [start + [""] * 8 + [detail]]
    return [
        start + [str(s)] + [real_text(solution[key]) for key in SOLUTION_KEYS] + [detail]
        for s, solution in enumerate(record["solutions"], 1)
    ]


def check_csv(failures, output, records):
    """The CSV output against the JSON records of the same run."""
    try:
        text = output.decode("utf-8")
    except UnicodeDecodeError as error:
        failures.check(False, f"the CSV is not UTF-8: {error}")
        return
    failures.check(
        text.endswith("\r\n") and text.count("\n") == text.count("\r\n") == text.count("\r"),
        "the CSV's rows do not all end in CR LF",
    )
    try:
        rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    except csv.Error as error:
        failures.check(False, f"the CSV cannot be read: {error}")
        return
    if not failures.check(rows and rows[0] == CSV_HEADER, f"the CSV header {rows[:1]}"):
        return
    for number, row in enumerate(rows[1:], 2):
        failures.check(len(row) == len(CSV_HEADER), f"CSV row {number} has {len(row)} fields")
    expected = [row for record in records for row in expected_rows(record)]
    failures.check(len(rows) - 1 == len(expected), f"{len(rows) - 1} CSV rows for {len(expected)}")
    for number, (row, wanted) in enumerate(zip(rows[1:], expected), 2):
        failures.check(row == wanted, f"CSV row {number} {row}, expected from its JSON record {wanted}")


def run(program, arguments, input_bytes=b"", cwd=None):
    return subprocess.run(
        [program, *arguments], input=input_bytes, capture_output=True, cwd=cwd, timeout=60, check=False
    )


def check_both_formats(failures, programs, arguments, input_bytes=b"", cwd=None, batch=True, lines=None):
    """Runs both programs in JSON and CSV; returns the UTF-8 program's outputs."""
    outputs = {}
    for name in ("json", "csv"):
        runs = [run(program, ["--format=" + name, *arguments], input_bytes, cwd) for program in programs]
        failures.check(runs[0].stdout == runs[1].stdout, f"the two programs' {name} differ")
        failures.check(runs[0].returncode == runs[1].returncode, f"the two programs' {name} statuses differ")
        failures.check(runs[0].stderr == b"", f"{name} wrote on standard error: {runs[0].stderr!r}")
        outputs[name] = runs[0]
    records = check_json(failures, outputs["json"].stdout, batch, lines)
    check_csv(failures, outputs["csv"].stdout, records)
    answered = all(record["result"] in ("solved", "not a triangle") for record in records)
    failures.check(outputs["json"].returncode == (0 if answered else 1), f"JSON status {outputs['json'].returncode}")
    failures.check(outputs["csv"].returncode == outputs["json"].returncode, "CSV and JSON statuses differ")
    return outputs


def drawn_lines(seed, count):
    """Lines of a batch drawn from `seed`: questions of every kind with values
    in many spellings and bytes of every kind, and lines that are none."""
    draw = random.Random(seed)
    odd = [b"\x00", b"\x01", b"\x1b", b"\x7f", b'"', b"\\", b"\xff", b"\xe3\x81", b"\xed\xa0\x80", b"\xc0\xaf",
           b"\xf0\x9f\x98\x80", "三角".encode(), "１".encode(), b"\x82\x54"]
    lines = []
    for _ in range(count):
        kind = draw.choice(KINDS + ["1", "2", "3", "4", "5", "SsA", "x"])
        values = []
        for _ in range(3):
            roll = draw.random()
            if roll < 0.6:
                values.append(repr(10 ** draw.uniform(-3, 3)).encode())
            elif roll < 0.75:
                values.append(draw.choice([b"0", b"-0", b"30", b"90", b"180", b"1e5120", b"-1e5120", b"1e400",
                                           b"4.9e-324", b"1e-400", b"."]))
            elif roll < 0.9:
                values.append(repr(draw.uniform(-200, 400)).encode())
            else:
                values.append(b"".join(draw.choice(odd) for _ in range(draw.randint(1, 4))))
        count_roll = draw.random()
        if count_roll < 0.05:
            values = values[:2]
        elif count_roll < 0.08:
            values.append(b"7")
        apart = b"," if draw.random() < 0.3 else draw.choice([b" ", b"\t", b"  "])
        line = apart.join([kind.encode()] + values)
        if draw.random() < 0.01:
            line += b" " + b"9" * 5000  # past the longest line kept
        lines.append(line)
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--utf8", required=True, help="the built triangle-utf8")
    parser.add_argument("--cp932", required=True, help="the built triangle")
    parser.add_argument("--expected", required=True, help="the folder of batch.txt and its outputs")
    arguments = parser.parse_args()
    if sys.version_info < (3, 8):
        print("skipped: this Python is older than 3.8")
        return SKIPPED
    programs = [str(pathlib.Path(arguments.utf8).resolve()), str(pathlib.Path(arguments.cp932).resolve())]
    expected = pathlib.Path(arguments.expected)

    failures = Failures()
    failures.where = "batch.txt"
    batch_lines = expected.joinpath("batch.txt").read_bytes().split(b"\n")
    outputs = check_both_formats(
        failures, programs, ["--batch", "batch.txt"], cwd=expected,
        lines={n: line.rstrip(b"\r") for n, line in enumerate(batch_lines, 1)},
    )
    for name in ("json", "csv"):
        failures.check(
            outputs[name].stdout == expected.joinpath("batch." + name).read_bytes(),
            f"the {name} output is not batch.{name}",
        )

    failures.where = "a batch drawn at random"
    lines = drawn_lines(20270103, 600)
    check_both_formats(
        failures, programs, ["--batch"], b"\n".join(lines) + b"\n",
        lines={n: line for n, line in enumerate(lines, 1)},
    )

    for question in (["sss", "3", "4", "5"], ["3", "30", "10", "6"], ["sas", "3", "0", "5"],
                     ["asa", "30", "1e5120", "30"], ["sss", "1e309", "4", "5"], ["ssa", '"', "\\", "\x01"]):
        failures.where = "the command line " + " ".join(question)
        check_both_formats(failures, programs, question, batch=False)

    for message in failures.messages[:50]:
        print(f"FAIL {message}")
    print(f"{failures.count} checks, {len(failures.messages)} failed")
    return 1 if failures.messages else 0


if __name__ == "__main__":
    sys.exit(main())
