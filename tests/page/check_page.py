#!/usr/bin/env python3
"""Checks the web page that `--draw FILE` writes, on a table of sessions.

    check_page.py structure --utf8 PROGRAM --cp932 PROGRAM [--keep DIR]
    check_page.py rendering --utf8 PROGRAM [--keep DIR]

Each session runs the built programs with --draw, in Japanese (the
default) and in English (--lang=en), and reads the page back.

structure: both programs write the same page; it parses as HTML5 with
html5lib's strict parser, also when the run ended in the failure report
and the page stops after its last figure; it is UTF-8, in its language's
lang and self-contained (no script, nothing loaded from elsewhere); an
English page holds no character beyond ASCII but the degree sign and the
dash, a Japanese one not the dialogue's degree sign; it has one figure for
each report or refusal the dialogue prints, in its order, and each report's
table holds the values the dialogue printed, under the dialogue's names;
each <svg> parses as XML and holds one polygon A, B, C with B and C on one
horizontal line, B on the left, A above, and sides in the ratios of the
printed ones; each letter stands by its own vertex, each length just
outside its own side, and each angle in its own corner of the triangle or
outside with a leader line from inside the angle.

rendering: headless Chromium renders each session's page, and in the
screenshot every drawn triangle's outline is found by its stroke colour:
it lies where the SVG puts it, at one device pixel per unit times the
screen's scale, its vertices are drawn in the stroke colour and its
centroid in the fill colour. A page without a drawn triangle shows no fill.

Exit status 0 when every check passes, 1 when one fails, 77 (skipped) when
a tool is missing: html5lib for the structure, Chromium for the rendering.
--keep DIR leaves each session's page and screenshot in DIR.
"""

import argparse
import math
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The helpers beside this file, imported without leaving compiled copies in
# the source tree.
sys.dont_write_bytecode = True
import chromium  # noqa: E402
import png_file  # noqa: E402

SKIPPED = 77

XHTML = "{http://www.w3.org/1999/xhtml}"
SVG = "{http://www.w3.org/2000/svg}"

# What a figure shows.
DRAWN = "drawn"  # a report with its triangle
UNDRAWABLE = "undrawable"  # a report whose values form no triangle to draw
REFUSED = "refused"  # 三角形になりません, Not a triangle


class Session:
    def __init__(self, name, answers, figures, ends_in_failure=False, rendered=True):
        self.name = name
        self.answers = answers
        self.figures = figures
        self.ends_in_failure = ends_in_failure
        # A needle's outline has no inside to find by its fill, nor a height
        # to measure its scale by: its page's structure is checked alone.
        self.rendered = rendered


SESSIONS = [
    Session("choice 1, sides 3 4 5", "1\n3\n4\n5\n6\n", [DRAWN]),
    Session("choice 2, sides and angle 5 60 8", "2\n5\n60\n8\n6\n", [DRAWN]),
    Session("choice 3, two solutions of 30 10 6", "3\n30\n10\n6\n6\n", [DRAWN, DRAWN]),
    Session("choice 4, angles and side 45 10 60", "4\n45\n10\n60\n6\n", [DRAWN]),
    Session("choice 5, angles and side 60 70 8", "5\n60\n70\n8\n6\n", [DRAWN]),
    Session("choice 3, the tangent case 30 10 5", "3\n30\n10\n5\n6\n", [DRAWN, DRAWN]),
    Session(
        "needles, 1 1 1.9999 and 0.01 10 0.01",
        "1\n1\n1\n1.9999\n4\n0.01\n10\n0.01\n6\n",
        [DRAWN, DRAWN],
        rendered=False,
    ),
    Session("choice 1 refused, sides 1 2 3", "1\n1\n2\n3\n6\n", [REFUSED]),
    Session("choice 4 undrawable, 100 10 100", "4\n100\n10\n100\n6\n", [UNDRAWABLE]),
    # Sides that close, and an angle B beyond 180°: the reason names the
    # angle and its range.
    Session("choice 2 undrawable, 3 200 4", "2\n3\n200\n4\n6\n", [UNDRAWABLE]),
    Session(
        "every kind in one run",
        "1\n3\n4\n5\n1\n1\n2\n3\n4\n100\n10\n100\n3\n30\n10\n6\n6\n",
        [DRAWN, REFUSED, UNDRAWABLE, DRAWN, DRAWN],
    ),
    # Choice 1 with sides 0 0 0 fails in its arithmetic: the failure report
    # ends the run and the page stops after the figure before.
    Session("failure report after one figure", "1\n3\n4\n5\n1\n0\n0\n0\n", [DRAWN], ends_in_failure=True),
]

# The report's values, in its order, by what they measure.
REPORT_VALUES = ["A", "B", "C", "AB", "BC", "CA", "area"]
PAGE_END = "</body>\n</html>\n"

# The dialogue's degree sign in Japanese, and the page's own.
JAPANESE_DEGREE = "゜"
PAGE_DEGREE = "°"


class Language:
    """What a page and its dialogue say in one language: the report's names
    in its order, as the dialogue and the figure's table give them, the
    texts the checks look for, and what the page must never hold."""

    def __init__(self, tag, options, report_names, not_a_triangle, second_of_two, same_as_first, cannot_draw,
                 dialogue_degree, stray, stray_named):
        self.tag = tag
        self.options = options
        self.report_names = report_names
        self.not_a_triangle = not_a_triangle
        self.second_of_two = second_of_two
        self.same_as_first = same_as_first
        self.cannot_draw = cannot_draw
        self.dialogue_degree = dialogue_degree
        self.stray = re.compile(stray)
        self.stray_named = stray_named
        # "角 A  =  53.13゜", "Angle A =  53.13°": the name, blanks, "=" and
        # the value right-aligned, on lines that end in CR LF.
        self.report = re.compile("".join(rf"{name} *= *(\S+)\r\n" for name in report_names))


LANGUAGES = [
    # The default: the run is given no --lang.
    Language(
        "ja",
        [],
        ["角 A", "角 B", "角 C", "辺 AB", "辺 BC", "辺 CA", "面積"],
        "三角形になりません",
        "2 つの解の 2 つ目",
        "1 つ目と表示の桁まで同じ三角形",
        "描けません",
        JAPANESE_DEGREE,
        JAPANESE_DEGREE,
        "the dialogue's degree sign",
    ),
    Language(
        "en",
        ["--lang=en"],
        ["Angle A", "Angle B", "Angle C", "Side AB", "Side BC", "Side CA", "Area"],
        "Not a triangle",
        "second of two solutions",
        "the same triangle as the first to the printed digits",
        "Cannot be drawn",
        PAGE_DEGREE,
        rf"[^\x00-\x7f{PAGE_DEGREE}—]",
        "a character beyond ASCII but the degree sign and the dash (a text left in Japanese?)",
    ),
]


class Failures:
    """The failed checks, each with the session it belongs to."""

    def __init__(self):
        self.messages = []
        self.session = ""
        self.count = 0

    def check(self, condition, message):
        self.count += 1
        if not condition:
            self.messages.append(f"{self.session}: {message}")
        return condition


# ---------------------------------------------------------------------------
# Running a session


def sessions_in_every_language(failures):
    """Each session in each language, with the stem of its files' names;
    the failures are each session's in its language."""
    for language in LANGUAGES:
        for number, session in enumerate(SESSIONS, 1):
            failures.session = f"{session.name} ({language.tag})"
            yield language, session, f"session-{number}-{language.tag}"


class Run:
    def __init__(self, status, dialogue, stderr, page):
        self.status = status
        self.dialogue = dialogue
        self.stderr = stderr
        self.page = page


def run_session(program, session, language, page_path, encoding, joined=False):
    """Runs `program` on the session's answers in `language`; `joined` gives
    the page as --draw=FILE rather than --draw FILE."""
    page_path = pathlib.Path(page_path)
    if page_path.exists():
        page_path.unlink()
    draw = [f"--draw={page_path}"] if joined else ["--draw", str(page_path)]
    result = subprocess.run(
        [str(program), *language.options, *draw],
        input=session.answers.encode("ascii"),
        capture_output=True,
        timeout=120,  # a hung run fails rather than waits for ever
        check=False,
    )
    page = page_path.read_bytes() if page_path.is_file() else None
    return Run(result.returncode, result.stdout.decode(encoding), result.stderr, page)


def dialogue_events(dialogue, language):
    """What the dialogue printed, in its order: a list of the 7 values of
    each report, as printed but with the page's degree sign, or None for a
    refusal."""
    events = [
        (m.start(), [value.replace(language.dialogue_degree, PAGE_DEGREE) for value in m.groups()])
        for m in language.report.finditer(dialogue)
    ]
    events += [(m.start(), None) for m in re.finditer(language.not_a_triangle, dialogue)]
    return [values for _, values in sorted(events, key=lambda event: event[0])]


def check_run(failures, session, language, run, program):
    expected_status = 1 if session.ends_in_failure else 0
    failures.check(run.status == expected_status, f"{program} ended with status {run.status}, not {expected_status}")
    failures.check(run.stderr == b"", f"{program} wrote to standard error: {run.stderr!r}")
    if not failures.check(run.page is not None, f"{program} wrote no page"):
        return False
    events = dialogue_events(run.dialogue, language)
    kinds = [REFUSED if values is None else "report" for values in events]
    expected = ["report" if kind != REFUSED else REFUSED for kind in session.figures]
    return failures.check(kinds == expected, f"the dialogue of {program} printed {kinds}, expected {expected}")


# ---------------------------------------------------------------------------
# The SVG drawings, as XML


def parse_number(text):
    if not re.fullmatch(r"-?\d+(\.\d+)?", text):
        raise ValueError(f"not a coordinate: {text!r}")
    return float(text)


def parse_points(text):
    points = []
    for pair in text.split():
        x, y = pair.split(",")
        points.append((parse_number(x), parse_number(y)))
    return points


class Drawing:
    """A drawing's <svg> element as XML, and its triangle."""

    def __init__(self, source):
        self.source = source
        self.root = ElementTree.fromstring(source)
        if self.root.tag != SVG + "svg":
            raise ValueError(f"the root element is {self.root.tag}, not an SVG <svg>")
        self.view_box = [parse_number(v) for v in self.root.get("viewBox", "").split()]
        self.width = parse_number(self.root.get("width", ""))
        self.height = parse_number(self.root.get("height", ""))
        self.polygons = self.root.findall(f".//{SVG}polygon")
        self.vertices = parse_points(self.polygons[0].get("points", "")) if len(self.polygons) == 1 else []

    def leaders(self):
        """The leader lines to the angles' labels set outside, as pairs of
        points: "M x,y L x,y" each."""
        found = []
        for path in self.root.iter(SVG + "path"):
            if "lead" in path.get("class", "").split():
                for start, end in re.findall(r"M([-\d.]+,[-\d.]+)L([-\d.]+,[-\d.]+)", path.get("d", "")):
                    found.append(tuple(tuple(parse_number(v) for v in point.split(",")) for point in (start, end)))
        return found

    def labels(self, kind):
        """The texts of one class ("v" letters, "g" angles, "l" lengths), in
        order: a text's own class or that of a group around it."""
        found = []

        def walk(element, inherited):
            classes = inherited | set(element.get("class", "").split())
            if element.tag == SVG + "text" and kind in classes:
                found.append((element.text or "", (parse_number(element.get("x")), parse_number(element.get("y")))))
            for child in element:
                walk(child, classes)

        walk(self.root, set())
        return found


def svg_sources(page_text):
    return re.findall(r"<svg\b.*?</svg>", page_text, re.S)


def distance(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1])


def printed_number(text):
    return float(text.rstrip(PAGE_DEGREE))


# Coordinates are written with one decimal, the report's values with two.
COORDINATE_STEP = 0.1
PRINTED_STEP = 0.01


def check_drawing(failures, where, drawing, values):
    """The triangle against the report's printed `values` (REPORT_VALUES' order)."""
    if not failures.check(len(drawing.polygons) == 1, f"{where}: {len(drawing.polygons)} polygons, not 1"):
        return
    if not failures.check(len(drawing.vertices) == 3, f"{where}: polygon points {drawing.vertices}"):
        return
    left, top, width, height = drawing.view_box
    failures.check(
        (drawing.width, drawing.height) == (width, height),
        f"{where}: width and height {drawing.width} x {drawing.height} are not the viewBox's {width} x {height}",
    )
    a, b, c = drawing.vertices
    failures.check(abs(b[1] - c[1]) <= COORDINATE_STEP / 2, f"{where}: B {b} and C {c} not on one horizontal line")
    failures.check(b[0] < c[0], f"{where}: B {b} is not left of C {c}")
    # (A needle's A may lie within a tenth of BC's line, and be drawn on it.)
    failures.check(a[1] <= b[1], f"{where}: A {a} is below BC (y {b[1]})")
    for name, p in zip("ABC", (a, b, c)):
        failures.check(
            left < p[0] < left + width and top < p[1] < top + height,
            f"{where}: vertex {name} {p} outside the viewBox {drawing.view_box}",
        )

    # |AB| : |BC| : |CA| as printed, within the roundings of both.
    printed = {name: printed_number(value) for name, value in zip(REPORT_VALUES, values)}
    drawn = {"AB": distance(a, b), "BC": distance(b, c), "CA": distance(c, a)}
    for side in ("AB", "CA"):
        ratio = drawn[side] / drawn["BC"]
        expected = printed[side] / printed["BC"]
        slack = (COORDINATE_STEP * 1.5 / drawn[side] + COORDINATE_STEP * 1.5 / drawn["BC"]
                 + PRINTED_STEP / 2 / printed[side] + PRINTED_STEP / 2 / printed["BC"])
        failures.check(
            abs(ratio / expected - 1) <= slack,
            f"{where}: {side} : BC drawn {ratio:.5f}, printed {expected:.5f}",
        )

    # Each label by its own vertex or side, and saying what the report says.
    vertices = {"A": a, "B": b, "C": c}
    letters = drawing.labels("v")
    failures.check([text for text, _ in letters] == ["A", "B", "C"], f"{where}: vertex letters {letters}")
    for text, at in letters:
        if text in vertices:
            nearest = min(vertices, key=lambda name: distance(vertices[name], at))
            failures.check(nearest == text, f"{where}: the letter {text} at {at} stands by vertex {nearest}")
    angles = drawing.labels("g")
    failures.check(len(angles) == 3, f"{where}: {len(angles)} angle labels")
    leaders = drawing.leaders()
    for name, (text, at) in zip("ABC", angles):
        failures.check(text == printed_text(values, name), f"{where}: angle {name} labelled {text!r}")
        others = [vertices[other] for other in "ABC" if other != name]
        if inside(at, a, b, c):
            # In its own corner: its barycentric coordinate the largest.
            shares = {v: share(at, vertices[v], *[vertices[o] for o in "ABC" if o != v]) for v in "ABC"}
            corner = max(shares, key=shares.get)
            failures.check(corner == name, f"{where}: angle {name}'s label at {at} stands in the corner of {corner}")
        else:
            # Outside, with a leader from inside the angle to it.
            led = [line for line in leaders if distance(line[1], at) < 60]
            failures.check(
                any(distance(line[0], vertices[name]) < min(distance(line[0], o) for o in others) for line in led),
                f"{where}: angle {name}'s label at {at} stands outside its angle with no leader from it",
            )
    lengths = drawing.labels("l")
    failures.check(len(lengths) == 3, f"{where}: {len(lengths)} length labels")
    opposite = {"AB": (a, b, c), "BC": (b, c, a), "CA": (c, a, b)}
    for side, (text, at) in zip(("AB", "BC", "CA"), lengths):
        failures.check(text == printed_text(values, side), f"{where}: side {side} labelled {text!r}")
        p, q, o = opposite[side]
        # (A needle's drawn points, to a tenth, may lie on one line.)
        failures.check(
            (turn(p, q, at) * turn(p, q, o) < 0 or turn(p, q, o) == 0) and segment_distance(at, p, q) < 60,
            f"{where}: side {side}'s label at {at} is not just outside its side",
        )


def turn(o, p, q):
    return (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0])


def share(x, v, p, q):
    """The barycentric coordinate of x for the vertex v, opposite p and q."""
    return turn(p, q, x) / turn(p, q, v)


def inside(x, a, b, c):
    turns = (turn(a, b, x), turn(b, c, x), turn(c, a, x))
    return all(t > 0 for t in turns) or all(t < 0 for t in turns)


def segment_distance(x, p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    t = max(0, min(1, ((x[0] - p[0]) * dx + (x[1] - p[1]) * dy) / (dx * dx + dy * dy)))
    return distance(x, (p[0] + t * dx, p[1] + t * dy))


def printed_text(values, name):
    return values[REPORT_VALUES.index(name)]


# ---------------------------------------------------------------------------
# The page's structure


def text_of(element):
    return "".join(element.itertext()).strip()


def local_name(tag):
    return tag.rsplit("}", 1)[-1]


def parse_strictly(failures, html5lib, data, what):
    """The document, or None when the strict parser refuses it."""
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=True)
    try:
        document = parser.parse(data)
    except html5lib.html5parser.ParseError as error:
        place = ""
        if parser.errors:
            (line, column), code, _ = parser.errors[0]
            place = f" at line {line}, column {column} ({code})"
        failures.check(False, f"{what} is not valid HTML5{place}: {error}")
        return None
    failures.check(parser.documentEncoding == "utf-8", f"{what} declares the encoding {parser.documentEncoding}")
    return document


# Elements and attributes that would run a script or load something.
FOREIGN_ELEMENTS = {"script", "link", "img", "iframe", "object", "embed", "video", "audio", "source", "base"}
FOREIGN_ATTRIBUTES = {"src", "href", "srcset", "action", "data", "{http://www.w3.org/1999/xlink}href"}


def check_self_contained(failures, document):
    found = []
    for element in document.iter():
        name = local_name(element.tag) if isinstance(element.tag, str) else ""
        if name in FOREIGN_ELEMENTS:
            found.append(f"<{name}>")
        found += [
            f"<{name} {attribute}>"
            for attribute in element.attrib
            if attribute in FOREIGN_ATTRIBUTES or local_name(attribute).startswith("on")
        ]
        if name == "style" and ("url(" in (element.text or "") or "@import" in (element.text or "")):
            found.append("a style that loads something")
    failures.check(found == [], f"the page runs or loads something: {found}")


def check_figures(failures, document, page_text, session, language, events):
    html = document
    failures.check(
        html.tag == XHTML + "html" and html.get("lang") == language.tag,
        f"the root is not <html lang=\"{language.tag}\">",
    )
    head = html.find(XHTML + "head")
    failures.check(head is not None and head.find(XHTML + "title") is not None, "the page has no <title>")
    metas = [] if head is None else [m.get("charset", "").lower() for m in head.iter(XHTML + "meta")]
    failures.check("utf-8" in metas, "no <meta charset=\"utf-8\">")
    check_self_contained(failures, document)

    body = html.find(XHTML + "body")
    figures = [] if body is None else body.findall(XHTML + "figure")
    if not failures.check(
        len(figures) == len(session.figures), f"{len(figures)} figures, expected {len(session.figures)}"
    ):
        return

    sources = svg_sources(page_text)
    svgs_in_tree = list(document.iter(SVG + "svg"))
    failures.check(len(sources) == len(svgs_in_tree), f"{len(sources)} <svg> texts, {len(svgs_in_tree)} parsed")
    polygons = list(document.iter(SVG + "polygon"))
    drawn_count = session.figures.count(DRAWN)
    failures.check(len(polygons) == drawn_count, f"{len(polygons)} polygons on the page, expected {drawn_count}")

    svg_index = 0
    previous = None
    for number, (figure, kind, values) in enumerate(zip(figures, session.figures, events), 1):
        where = f"figure {number}"
        children = [local_name(child.tag) for child in figure]
        failures.check(children[:1] == ["figcaption"], f"{where} starts with {children[:1]}, not a <figcaption>")
        # Choice 3's second solution says when it prints as the first.
        caption = text_of(figure.find(XHTML + "figcaption")) if children[:1] == ["figcaption"] else ""
        if language.second_of_two in caption:
            failures.check(
                (language.same_as_first in caption) == (values == previous),
                f"{where}: the second of two {'does not say' if values == previous else 'says'} it is the first",
            )
        else:
            failures.check(
                language.same_as_first not in caption, f"{where}: only a second of two can be the first again"
            )
        previous = values
        svgs = figure.findall(SVG + "svg")
        tables = figure.findall(XHTML + "table")
        paragraphs = {p.get("class"): text_of(p) for p in figure.findall(XHTML + "p")}
        if kind == REFUSED:
            failures.check(svgs == [] and tables == [], f"{where}: a refusal with a drawing or a table")
            failures.check(
                paragraphs.get("no") == language.not_a_triangle,
                f"{where}: no <p class=\"no\">{language.not_a_triangle}",
            )
            continue
        if kind == UNDRAWABLE:
            failures.check(svgs == [], f"{where}: an undrawable report with a drawing")
            failures.check(
                paragraphs.get("why", "").startswith(language.cannot_draw + ": "),
                f"{where}: no line says why it is not drawn",
            )
        else:
            failures.check(len(svgs) == 1 and "why" not in paragraphs, f"{where}: {len(svgs)} drawings, not 1")
        if failures.check(len(tables) == 1, f"{where}: {len(tables)} tables, not 1"):
            body_rows = [row for body in tables[0].findall(XHTML + "tbody") for row in body.findall(XHTML + "tr")]
            rows = body_rows[: len(language.report_names)]
            table = [(text_of(row.find(XHTML + "th")), printed_cells(row)) for row in rows]
            failures.check(
                table == list(zip(language.report_names, values)),
                f"{where}: the table says {table}, the dialogue {list(zip(language.report_names, values))}",
            )
            for row, printed in zip(rows, values):
                check_shortest(failures, f"{where}, {text_of(row.find(XHTML + 'th'))}", shortest_cells(row), printed)
            for row in body_rows:
                check_aligned(failures, f"{where}, {text_of(row.find(XHTML + 'th'))}", row)
        for svg in svgs:
            try:
                drawing = Drawing(sources[svg_index])
            except (ElementTree.ParseError, ValueError, IndexError) as error:
                failures.check(False, f"{where}: the <svg> is not well-formed XML: {error}")
                svg_index += 1
                continue
            svg_index += 1
            polygon = svg.find(SVG + "polygon")
            failures.check(
                polygon is not None and drawing.polygons and polygon.get("points") == drawing.polygons[0].get("points"),
                f"{where}: the HTML parser and the XML parser see different polygons",
            )
            failures.check(
                svg.get("viewBox") is not None and svg.get("width") is not None and svg.get("height") is not None,
                f"{where}: the <svg> has no viewBox, width or height",
            )
            check_drawing(failures, where, drawing, values)


# A row of the table: its name, the report's text in two cells (the whole
# part, then the rest from the point or exponent on), the unit (or
# nothing), and the shortest decimal in two cells again.
def row_cells(row):
    return [text_of(cell) for cell in row.findall(XHTML + "td")]


def printed_cells(row):
    """The report's text with its unit, as the dialogue prints it."""
    return "".join(row_cells(row)[0:3])


def shortest_cells(row):
    return "".join(row_cells(row)[3:5])


def check_aligned(failures, where, row):
    """Each number is cut at its point, so that its column lines up on it."""
    cells = row_cells(row)
    if not failures.check(len(cells) == 5, f"{where}: {len(cells)} cells: {cells}"):
        return
    for whole, rest in (cells[0:2], cells[3:5]):
        failures.check(
            re.search(r"[.eE]", whole) is None and (rest == "" or rest[0] in ".eE"),
            f"{where}: {whole!r} {rest!r} is not cut at its point",
        )
    failures.check(cells[2] in ("", PAGE_DEGREE), f"{where}: the unit column holds {cells[2]!r}")


def check_shortest(failures, where, shortest, printed):
    """`shortest` is a double's shortest decimal (or the report's word for
    what is not finite) that the report's `printed` text rounds."""
    printed = printed.rstrip(PAGE_DEGREE)
    if printed in ("+Inf", "-Inf", "Nan"):
        failures.check(shortest == printed, f"{where}: {shortest!r} beside the report's {printed!r}")
        return
    if not failures.check(
        re.fullmatch(r"-?\d+(\.\d+)?(e[+-]\d+)?", shortest) is not None, f"{where}: {shortest!r} is no decimal"
    ):
        return
    value = float(shortest)
    failures.check(repr(value) == shortest or float(repr(value)) == value, f"{where}: {shortest!r} reads back")
    # The report rounds to two decimals, or keeps two significant digits
    # in its exponent form.
    step = 0.01 if "E" not in printed else 10 ** (math.floor(math.log10(abs(float(printed)))) - 1)
    failures.check(
        abs(value - float(printed)) <= step / 2 * (1 + 1e-9),
        f"{where}: {shortest!r} is not what the report's {printed!r} rounds",
    )


def check_structure(failures, arguments, folder):
    try:
        import html5lib
        import html5lib.html5parser  # noqa: F401  (ParseError)
    except ImportError:
        print(f"skipped: {sys.executable} has no html5lib (Debian's python3-html5lib)")
        return SKIPPED
    # The page is UTF-8 whichever encoding the dialogue is in; the second
    # program is given the page's name in the option's other form.
    programs = {"triangle-utf8": (arguments.utf8, "utf-8", False), "triangle": (arguments.cp932, "cp932", True)}
    for language, session, stem in sessions_in_every_language(failures):
        runs = {}
        for name, (program, encoding, joined) in programs.items():
            run = run_session(program, session, language, folder / f"{stem}-{name}.html", encoding, joined)
            if check_run(failures, session, language, run, name):
                runs[name] = run
        if len(runs) != len(programs):
            continue
        run = runs["triangle-utf8"]
        failures.check(runs["triangle"].page == run.page, "the two programs wrote different pages")
        try:
            page_text = run.page.decode("utf-8")
        except UnicodeDecodeError as error:
            failures.check(False, f"the page is not UTF-8: {error}")
            continue
        if session.ends_in_failure:
            failures.check(PAGE_END not in page_text, "a run that failed wrote the page's end")
            failures.check(page_text.endswith("</figure>\n"), "a run that failed left a figure unfinished")
        else:
            failures.check(page_text.endswith(PAGE_END), "the page does not end with </body></html>")
        strays = sorted(set(language.stray.findall(page_text)))
        failures.check(strays == [], f"the page has {language.stray_named}: {strays}")
        document = parse_strictly(failures, html5lib, run.page, "the page")
        if document is not None:
            events = dialogue_events(run.dialogue, language)
            check_figures(failures, document, page_text, session, language, events)
    return 0


# ---------------------------------------------------------------------------
# The rendering

STROKE = (0x1A, 0x4F, 0x8F)  # the polygon's stroke, as the page's style sets it
FILL = (0xDB, 0xE8, 0xF6)  # and its fill
WHITE = (0xFF, 0xFF, 0xFF)  # the page's background
STROKE_HALF_WIDTH = 1  # half of its stroke-width, in the drawing's units
# How near a pixel must be to each colour to count as it: the stroke's
# edges blend with what lies beside, the fill is flat (and the greys of the
# text's edges and of the table's lines come within 20 of it).
STROKE_REACH = 60
FILL_REACH = 6
# Device pixels to the CSS pixel: two, so that the 2-unit stroke is 4 pixels
# wide and a vertex's round join a disc of radius 2 around it.
SCALE = 2
WINDOW_WIDTH = 640  # CSS pixels: the page's 40rem column, every drawing at its natural size


def colour_distance(p, q):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(p, q)))


def classify(image):
    """The stroke-coloured pixels, as a set of (x, y), and the number of
    fill-coloured ones."""
    kinds = {}
    stroke = set()
    fills = 0
    white = b"\xff" * (3 * image.width)
    for y, row in enumerate(image.rows):
        if row == white:
            continue
        for i in range(0, len(row), 3):
            colour = row[i : i + 3]
            kind = kinds.get(colour)
            if kind is None:
                kind = "s" if colour_distance(colour, STROKE) <= STROKE_REACH else ""
                kind = kind or ("f" if colour_distance(colour, FILL) <= FILL_REACH else "-")
                kinds[colour] = kind
            if kind == "s":
                stroke.add((i // 3, y))
            elif kind == "f":
                fills += 1
    return stroke, fills


def components(pixels):
    """The 8-connected parts of a set of pixels, largest first."""
    unseen = set(pixels)
    parts = []
    while unseen:
        start = unseen.pop()
        part, stack = [start], [start]
        while stack:
            x, y = stack.pop()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    neighbour = (x + dx, y + dy)
                    if neighbour in unseen:
                        unseen.remove(neighbour)
                        part.append(neighbour)
                        stack.append(neighbour)
        parts.append(part)
    parts.sort(key=len, reverse=True)
    return parts


def window_height(session, drawings):
    """CSS pixels enough for the whole page: a drawing, or a line, and the
    table of each figure."""
    height = 120
    drawn = iter(drawings)
    for kind in session.figures:
        if kind == REFUSED:
            height += 100
        else:
            height += 440 + (next(drawn).height if kind == DRAWN else 40)
    return int(height)


def check_screenshot(failures, image, drawings):
    white = b"\xff" * (3 * image.width)
    failures.check(
        all(row == white for row in image.rows[-10:]), "the page is taller than the window: enlarge window_height()"
    )
    stroke, fills = classify(image)
    if not drawings:
        failures.check(fills == 0, f"{fills} pixels in the fill colour, with no triangle drawn")
        return
    parts = components(stroke)
    n = len(drawings)
    # Each outline is one large part; the rest (the lengths' digits, also in
    # the stroke colour) are far smaller.
    sizes = [len(part) for part in parts]
    if not failures.check(
        len(parts) >= n and (len(parts) == n or sizes[n - 1] >= 4 * sizes[n]),
        f"no {n} triangle outlines among the stroke-coloured parts of {sizes[: n + 3]} pixels",
    ):
        return
    outlines = sorted(parts[:n], key=lambda part: min(y for _, y in part))
    for number, (outline, drawing) in enumerate(zip(outlines, drawings), 1):
        check_outline(failures, f"drawing {number}", image, outline, drawing)


def check_outline(failures, where, image, outline, drawing):
    # The outline's pixels span the polygon's box and the stroke's half width
    # around it (the joins are round). Its size says how many pixels a unit
    # is drawn with; its centre, where the centre of the polygon's box lies
    # (the edges' partly covered pixels drop out of both sides alike).
    xs = [x for x, _ in outline]
    ys = [y for _, y in outline]
    left, right, top, bottom = min(xs), max(xs) + 1, min(ys), max(ys) + 1
    x0 = min(x for x, _ in drawing.vertices)
    x1 = max(x for x, _ in drawing.vertices)
    y0 = min(y for _, y in drawing.vertices)
    y1 = max(y for _, y in drawing.vertices)
    scale = SCALE * drawing.width / drawing.view_box[2]
    kx = (right - left) / (x1 - x0 + 2 * STROKE_HALF_WIDTH)
    ky = (bottom - top) / (y1 - y0 + 2 * STROKE_HALF_WIDTH)
    if not failures.check(
        abs(kx / scale - 1) <= 0.02 and abs(ky / scale - 1) <= 0.02,
        f"{where}: drawn at {kx:.3f} x {ky:.3f} pixels to the unit, not {scale:.3f}",
    ):
        return

    def onto_screen(point):
        return ((left + right) / 2 + (point[0] - (x0 + x1) / 2) * scale,
                (top + bottom) / 2 + (point[1] - (y0 + y1) / 2) * scale)

    def disc(point, radius):
        """The colours of the pixels within `radius` units of `point`."""
        cx, cy = onto_screen(point)
        reach = radius * scale
        colours = []
        for y in range(int(cy - reach) - 1, int(cy + reach) + 2):
            for x in range(int(cx - reach) - 1, int(cx + reach) + 2):
                if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= reach:
                    inside = 0 <= x < image.width and 0 <= y < image.height
                    colours.append(image.pixel(x, y) if inside else WHITE)
        return colours

    # A vertex's round join is a disc of the stroke's half width around it;
    # the altitude, drawn from A over it, may cover up to half of A's.
    for name, vertex in zip("ABC", drawing.vertices):
        join = disc(vertex, STROKE_HALF_WIDTH)
        stroked = sum(colour_distance(colour, STROKE) <= STROKE_REACH for colour in join) / len(join)
        failures.check(
            stroked >= 1 / 3,
            f"{where}: vertex {name} {vertex} is drawn in the stroke colour on {stroked:.0%} of its join",
        )
    # The centroid lies in the fill: none of the pixels around it shows the
    # page's white, and some show the fill itself, not all of them, since an
    # angle's label may stand over it (A's, in choice 3's obtuse solution).
    centroid = tuple(sum(p[i] for p in drawing.vertices) / 3 for i in range(2))
    around = disc(centroid, STROKE_HALF_WIDTH)
    filled = sum(colour_distance(colour, FILL) <= FILL_REACH for colour in around)
    blank = sum(colour_distance(colour, WHITE) <= FILL_REACH for colour in around)
    failures.check(
        filled > 0 and blank == 0,
        f"{where}: around the centroid {centroid}, {filled} of {len(around)} pixels show the fill and {blank} the page",
    )


def check_rendering(failures, arguments, folder):
    browser = chromium.find()
    if browser is None:
        print("skipped: no Chromium (Debian's chromium) on the PATH, nor named by TRIANGLE_CHROMIUM")
        return SKIPPED
    for language, session, stem in sessions_in_every_language(failures):
        if not session.rendered:
            continue
        page = folder / f"{stem}.html"
        run = run_session(arguments.utf8, session, language, page, "utf-8")
        if not check_run(failures, session, language, run, "triangle-utf8"):
            continue
        try:
            drawings = [Drawing(source) for source in svg_sources(run.page.decode("utf-8"))]
        except (ElementTree.ParseError, ValueError, UnicodeDecodeError) as error:
            failures.check(False, f"the page's drawings cannot be read: {error}")
            continue
        if not failures.check(
            len(drawings) == session.figures.count(DRAWN) and all(len(d.vertices) == 3 for d in drawings),
            f"{len(drawings)} drawings, expected {session.figures.count(DRAWN)} triangles",
        ):
            continue
        png = chromium.screenshot(
            browser, page, folder / f"{stem}.png", WINDOW_WIDTH, window_height(session, drawings), SCALE
        )
        check_screenshot(failures, png_file.read(png), drawings)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("check", choices=["structure", "rendering"])
    parser.add_argument("--utf8", required=True, help="the built triangle-utf8")
    parser.add_argument("--cp932", help="the built triangle (needed by the structure check)")
    parser.add_argument("--keep", help="a folder to leave the pages and screenshots in")
    arguments = parser.parse_args()
    if arguments.check == "structure" and not arguments.cp932:
        parser.error("the structure check needs --cp932")

    failures = Failures()
    with tempfile.TemporaryDirectory(prefix="triangle-page-") as scratch:
        folder = pathlib.Path(arguments.keep or scratch)
        folder.mkdir(parents=True, exist_ok=True)
        check = check_structure if arguments.check == "structure" else check_rendering
        if check(failures, arguments, folder) == SKIPPED:
            return SKIPPED
    for message in failures.messages:
        print(f"FAIL {message}")
    print(
        f"{len(SESSIONS)} sessions in {len(LANGUAGES)} languages: {failures.count} checks,"
        f" {len(failures.messages)} failed"
    )
    return 1 if failures.messages else 0


if __name__ == "__main__":
    sys.exit(main())
