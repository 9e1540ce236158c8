#!/usr/bin/env python3
"""Makes docs/drawing.png, the README's picture of a page that --draw writes.

    docs/make-drawing.py PROGRAM [OUTPUT]

PROGRAM is a built triangle-utf8 (build/release/triangle-utf8, say); OUTPUT
is docs/drawing.png by default. The session solves 3 4 5 with choice 1 and
30 10 6 with choice 3 (two triangles), and asks 1 2 3 with choice 1, which
forms none. Headless Chromium renders the page in a window 640 CSS pixels
wide, one device pixel each, as tall as the page; it needs Debian's chromium
and fonts-noto-cjk, whose Japanese glyphs the page's sans-serif font falls
back to (without them the Japanese shows as boxes). The environment variable
TRIANGLE_CHROMIUM may name another Chromium.
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
# The screenshot and the PNG reader of the page's tests, imported without
# leaving compiled copies in the source tree.
sys.path.insert(0, str(HERE.parent / "tests" / "page"))
sys.dont_write_bytecode = True

import chromium  # noqa: E402
import png_file  # noqa: E402

ANSWERS = "1\n3\n4\n5\n3\n30\n10\n6\n1\n1\n2\n3\n6\n"
WIDTH = 640  # the page's 40rem column and its margins
TALLEST = 4000  # more than the page needs
MARGIN = 24  # white below the last figure


def last_drawn_row(image):
    white = b"\xff" * (3 * image.width)
    for y in range(image.height - 1, -1, -1):
        if image.rows[y] != white:
            return y
    return 0


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.split("\n\n")[1])
    program = sys.argv[1]
    output = pathlib.Path(sys.argv[2] if len(sys.argv) == 3 else HERE / "drawing.png")
    browser = chromium.find()
    if browser is None:
        sys.exit("no Chromium: install Debian's chromium, or name it in TRIANGLE_CHROMIUM")
    with tempfile.TemporaryDirectory(prefix="triangle-drawing-") as scratch:
        page = pathlib.Path(scratch) / "drawing.html"
        subprocess.run(
            [program, "--draw", str(page)],
            input=ANSWERS.encode("ascii"),
            stdout=subprocess.DEVNULL,
            check=True,
        )
        # Once to see how tall the page is, then in a window just that tall.
        tall = chromium.screenshot(browser, page, pathlib.Path(scratch) / "tall.png", WIDTH, TALLEST)
        height = last_drawn_row(png_file.read(tall)) + 1 + MARGIN
        if height > TALLEST:
            sys.exit(f"the page is taller than {TALLEST} pixels")
        shot = chromium.screenshot(browser, page, pathlib.Path(scratch) / "drawing.png", WIDTH, height)
        shutil.copyfile(shot, output)
    print(f"{output}: {WIDTH} x {height}, {output.stat().st_size} bytes")


if __name__ == "__main__":
    main()
