"""Makes the questions of bench/batch.py: the batch's input and the same
questions as the dialogue's answers.

Every question is drawn from one seeded generator, so a run with the same seed
and count writes the same bytes, and a shorter run writes the first questions
of a longer one. Sides are log-uniform from 0.01 to 10^4 (a side too long to
close a triangle may reach past it), written with six significant digits;
angles are in degrees with up to four decimals.

The values keep clear of the questions whose arithmetic faults (a degenerate
triangle, two angles that make 180 degrees): the dialogue ends its run at a
fault, and the rest of its answers would go unread.

    batch_questions.py COUNT BATCH_INPUT DIALOGUE_ANSWERS [SEED]
"""

import math
import random
import sys

DEFAULT_SEED = 20240611

SMALLEST_SIDE = 0.01
LARGEST_SIDE = 1e4

# The batch's value order for each kind, and the dialogue's menu choice with
# its prompts' order of the same values (indexes into the batch's order).
DIALOGUE_CHOICES = {
    "sss": (1, (0, 1, 2)),  # AB BC CA, asked AB BC CA
    "sas": (2, (0, 1, 2)),  # AB B BC, asked AB B BC
    "ssa": (3, (2, 0, 1)),  # BC CA B, asked B BC CA
    "asa": (4, (0, 1, 2)),  # B BC C, asked B BC C
    "aas": (5, (0, 1, 2)),  # A B BC, asked A B BC
}
KINDS = tuple(DIALOGUE_CHOICES)


def side_text(value):
    """A side with six significant digits, as plain decimals."""
    places = max(0, 5 - math.floor(math.log10(value)))
    return plain(f"{value:.{places}f}")


def angle_text(degrees):
    """An angle with up to four decimals."""
    return plain(f"{degrees:.4f}")


def plain(text):
    """The text without the trailing zeros of its decimals."""
    return text.rstrip("0").rstrip(".") if "." in text else text


def log_uniform(rng, low, high):
    return math.exp(rng.uniform(math.log(low), math.log(high)))


def side(rng):
    return log_uniform(rng, SMALLEST_SIDE, LARGEST_SIDE)


def side_near(rng, other):
    """A side within a factor of 100 of `other`, inside the sides' range, so
    that a third side between their difference and their sum stays clear of
    both in six digits."""
    low = max(SMALLEST_SIDE, other / 100)
    high = min(LARGEST_SIDE, other * 100)
    return log_uniform(rng, low, high)


def value(text):
    return float(text)


def three_sides(rng):
    """AB BC CA; one in eight too long to close the triangle."""
    ab = side_text(side(rng))
    bc = side_text(side_near(rng, value(ab)))
    low, high = abs(value(ab) - value(bc)), value(ab) + value(bc)
    if rng.random() < 1 / 8:
        ca = high * rng.uniform(1.05, 3)
    else:
        ca = low + (high - low) * rng.uniform(0.05, 0.95)
    return ab, bc, side_text(ca)


def two_sides_included_angle(rng):
    """AB B BC: always one triangle."""
    return side_text(side(rng)), angle_text(rng.uniform(0.5, 179.5)), side_text(side(rng))


def two_sides_one_angle(rng):
    """BC CA B, against the angle: two triangles one time in ten, none one
    time in five (CA short of the altitude, or an obtuse B whose CA does not
    pass BC), one otherwise (CA past BC)."""
    bc = side_text(side(rng))
    draw = rng.random()
    if draw < 0.1:
        b = angle_text(rng.uniform(5, 80))
        ca = between_altitude_and(rng, value(bc), value(b), 0.1, 0.9)
    elif draw < 0.2:
        b = angle_text(rng.uniform(5, 85))
        ca = altitude(value(bc), value(b)) * rng.uniform(0.05, 0.9)
    elif draw < 0.3:
        b = angle_text(rng.uniform(95, 175))
        ca = between_altitude_and(rng, value(bc), value(b), 0.05, 0.95)
    else:
        b = angle_text(rng.uniform(0.5, 179.5))
        ca = value(bc) * rng.uniform(1.05, max(1.1, min(100, LARGEST_SIDE / value(bc))))
    return bc, side_text(ca), b


def altitude(bc, degrees):
    return bc * math.sin(math.radians(degrees))


def between_altitude_and(rng, bc, degrees, low, high):
    """A side a fraction from `low` to `high` of the way from the altitude of
    C onto AB up to BC."""
    h = altitude(bc, degrees)
    return h + (bc - h) * rng.uniform(low, high)


def two_angles(rng):
    """Two angles: one time in ten past 180 together (no triangle)."""
    first = rng.uniform(0.5, 178)
    if rng.random() < 0.1:
        second = rng.uniform(180.5 - first, 270 - first)
    else:
        second = rng.uniform(0.5, 179.5 - first)
    return angle_text(first), angle_text(second)


def two_angles_included_side(rng):
    """B BC C."""
    b, c = two_angles(rng)
    return b, side_text(side(rng)), c


def two_angles_one_side(rng):
    """A B BC."""
    a, b = two_angles(rng)
    return a, b, side_text(side(rng))


DRAWERS = {
    "sss": three_sides,
    "sas": two_sides_included_angle,
    "ssa": two_sides_one_angle,
    "asa": two_angles_included_side,
    "aas": two_angles_one_side,
}


def questions(count, seed=DEFAULT_SEED):
    """Yields (kind, (v1, v2, v3)) as texts, the kinds drawn evenly."""
    rng = random.Random(seed)
    for _ in range(count):
        kind = KINDS[rng.randrange(len(KINDS))]
        yield kind, DRAWERS[kind](rng)


def batch_line(kind, values):
    return f"{kind} {values[0]} {values[1]} {values[2]}\n"


def dialogue_answers(kind, values):
    choice, order = DIALOGUE_CHOICES[kind]
    return f"{choice}\n{values[order[0]]}\n{values[order[1]]}\n{values[order[2]]}\n"


def write_questions(count, batch_path, answers_path, seed=DEFAULT_SEED):
    """Writes the batch input and the dialogue's answers (ending with 6)."""
    with open(batch_path, "w", encoding="ascii") as batch, \
            open(answers_path, "w", encoding="ascii") as answers:
        for kind, values in questions(count, seed):
            batch.write(batch_line(kind, values))
            answers.write(dialogue_answers(kind, values))
        answers.write("6\n")


def main(argv):
    if len(argv) not in (4, 5):
        sys.exit(__doc__.rsplit("\n\n", 1)[-1].strip())
    seed = int(argv[4]) if len(argv) == 5 else DEFAULT_SEED
    write_questions(int(argv[1]), argv[2], argv[3], seed)


if __name__ == "__main__":
    main(sys.argv)
