"""What a user might write instead of the batch: Python with its math module.

Reads questions, one a line, `KIND V1 V2 V3` (blank- or comma-separated):
sss AB BC CA, sas AB B BC, ssa BC CA B (both triangles when there are two),
asa B BC C, aas A B BC, angles in degrees. Writes one JSON line per question,
as the batch does, with every angle, side and area of each solution in
Python's shortest form (repr).

    triangle_peer.py < questions > records
"""

import math
import sys


def acos_degrees(x):
    # A cosine computed from sides may pass 1 by a rounding.
    return math.degrees(math.acos(max(-1.0, min(1.0, x))))


def by_cosine_rule(ab, bc, ca, b):
    """Completes a triangle of three sides and the angle B (degrees)."""
    a = acos_degrees((ca * ca + ab * ab - bc * bc) / (2 * ca * ab))
    area = ab * bc * math.sin(math.radians(b)) / 2
    return (a, b, 180 - a - b, ab, bc, ca, area)


def by_sine_rule(a, b, c, bc):
    """Completes a triangle of three angles (degrees) and BC, if they are."""
    if min(a, b, c) <= 0:
        return ()
    k = bc / math.sin(math.radians(a))
    ab = k * math.sin(math.radians(c))
    ca = k * math.sin(math.radians(b))
    return ((a, b, c, ab, bc, ca, ab * bc * math.sin(math.radians(b)) / 2),)


def sss(ab, bc, ca):
    if ab + bc <= ca or bc + ca <= ab or ca + ab <= bc:
        return ()
    b = acos_degrees((ab * ab + bc * bc - ca * ca) / (2 * ab * bc))
    return (by_cosine_rule(ab, bc, ca, b),)


def sas(ab, b, bc):
    ca = math.sqrt(ab * ab + bc * bc - 2 * ab * bc * math.cos(math.radians(b)))
    return (by_cosine_rule(ab, bc, ca, b),)


def ssa(bc, ca, b):
    """CA may reach the line AB on both sides of the altitude's foot."""
    h = bc * math.sin(math.radians(b))
    if ca < h:
        return ()
    d = math.sqrt(ca * ca - h * h)
    e = bc * math.cos(math.radians(b))
    sides_ab = (e + d, e - d) if d > 0 else (e + d,)
    return tuple(by_cosine_rule(ab, bc, ca, b) for ab in sides_ab if ab > 0)


def asa(b, bc, c):
    return by_sine_rule(180 - b - c, b, c, bc)


def aas(a, b, bc):
    return by_sine_rule(a, b, 180 - a - b, bc)


SOLVERS = {"sss": sss, "sas": sas, "ssa": ssa, "asa": asa, "aas": aas}


SOLUTION = '{{"A":{!r},"B":{!r},"C":{!r},"AB":{!r},"BC":{!r},"CA":{!r},"area":{!r}}}'


def record(line_number, kind, given, solutions):
    given_text = ",".join(map(repr, given))
    if not solutions:
        return (f'{{"file":"-","line":{line_number},"kind":"{kind}","given":[{given_text}],'
                f'"result":"not a triangle","solutions":[]}}\n')
    solutions_text = ",".join(SOLUTION.format(*s) for s in solutions)
    return (f'{{"file":"-","line":{line_number},"kind":"{kind}","given":[{given_text}],'
            f'"result":"solved","solutions":[{solutions_text}]}}\n')


def main():
    write = sys.stdout.write
    for line_number, line in enumerate(sys.stdin, 1):
        kind, *values = line.replace(",", " ").split()
        given = tuple(map(float, values))
        write(record(line_number, kind, given, SOLVERS[kind](*given)))


if __name__ == "__main__":
    main()
