"""Writes the dialogue's benchmark sessions: the menu's answers, CR LF line
ends, ending with the answer 6.

Every choice and value is drawn from a Park-Miller generator, so a session is
the same bytes on every machine. The arithmetic is done in doubles in the
order awk did it when these sessions were first written by an awk script, and
the values are compared as awk compared them (as text where the script did),
so the sessions are the same bytes as those the earlier figures were counted
on.

    sessions.py mixed|valid SOLVES SEED > session
"""

import math
import sys


class Draws:
    """The Park-Miller generator and the values drawn from it."""

    def __init__(self, seed):
        self.seed = seed

    def random(self):
        self.seed = self.seed * 16807 % 2147483647
        return self.seed

    def pick(self, lo, hi):
        """A value from lo to hi (whole numbers) with 0, 1 or 2 decimals, as text."""
        places = self.random() % 3
        scale = 10**places
        return f"{(lo * scale + self.random() % ((hi - lo) * scale + 1)) / scale:.{places}f}"

    def fraction(self, lo, hi):
        """A value a thousandth-step of the way from lo to hi."""
        return lo + (hi - lo) * (self.random() % 1001) / 1000


def two_decimals(value):
    return f"{value:.2f}"


# --- the mixed session: some data form no triangle ---------------------------
# Its values stay clear of the inputs that end the run with an arithmetic
# fault (a zero side or angle, three sides of which one is the sum of the
# other two, a nearly isosceles ambiguous case).


def mixed_three_sides(draws):
    ab, bc = draws.pick(1, 100), draws.pick(1, 100)
    if draws.random() % 8 == 0:  # one side too long: not a triangle
        if draws.random() % 2:
            ca = two_decimals(float(ab) + float(bc) + float(draws.pick(1, 50)))
        else:
            ca, bc = bc, ab
            ab = two_decimals(float(bc) + float(ca) + float(draws.pick(1, 50)))
    else:
        # The sides are compared as text, as the first script compared them.
        low = float(ab) - float(bc) if ab > bc else float(bc) - float(ab)
        ca = two_decimals(low + 2 * float(ab if ab < bc else bc) * draws.fraction(0.1, 0.9))
    return [ab, bc, ca]


def mixed_two_sides_included_angle(draws):
    return [draws.pick(1, 100), draws.pick(10, 170), draws.pick(1, 100)]


def mixed_two_sides_one_angle(draws):
    kind = draws.random() % 4
    b = draws.pick(100, 170) if kind == 3 else draws.pick(10, 60)
    bc = draws.pick(1, 100)
    side = float(bc)
    h = math.sin(float(b) * 3.14159265358979 / 180) * side
    if kind == 0:  # not a triangle
        ca = two_decimals(h * draws.fraction(0.1, 0.9))
    elif kind == 1:  # two triangles
        ca = two_decimals(h + (side - h) * draws.fraction(0.2, 0.8))
    elif kind == 2:  # one triangle
        ca = two_decimals(side * draws.fraction(1.2, 3))
    else:  # obtuse B: none, silently
        ca = two_decimals(h + (side - h) * draws.fraction(0.2, 0.8))
    near = float(ca) - h < 0.01 * side or side - float(ca) < 0.05 * side
    if kind != 2 and (float(ca) <= 0 or near and kind != 0):
        ca = two_decimals(side * draws.fraction(1.2, 3))
    return [b, bc, ca]


def mixed_two_angles_included_side(draws):
    if draws.random() % 20 == 0:  # sum past 180
        return [draws.pick(100, 150), draws.pick(1, 100), draws.pick(50, 79)]
    return [draws.pick(5, 85), draws.pick(1, 100), draws.pick(5, 85)]


def mixed_two_angles_one_side(draws):
    return [draws.pick(5, 85), draws.pick(5, 85), draws.pick(1, 100)]


MIXED_CHOICES = (mixed_three_sides, mixed_two_sides_included_angle, mixed_two_sides_one_angle,
                 mixed_two_angles_included_side, mixed_two_angles_one_side)


def mixed_answers(solves, seed):
    """The answers of solves questions over the five choices, the choice drawn
    for each, some of them forming no triangle."""
    draws = Draws(seed)
    answers = []
    for _ in range(solves):
        choice = 1 + draws.random() % 5
        answers.append(str(choice))
        answers += MIXED_CHOICES[choice - 1](draws)
    return answers + ["6"]


# --- the valid session: every question forms exactly one triangle ------------
# The five choices in turn, values from 1 to 1000 with 0, 1 or 2 decimals
# (angles below 180). Three sides: the third between the difference of the
# first two and their sum. Two sides and an angle not between them: CA,
# opposite the angle, longer than BC, so that exactly one triangle fits. Two
# angles: their sum below 180.


def inside(draws, lo, hi):
    """A value with 2 decimals well inside lo to hi."""
    return two_decimals(lo + (hi - lo) * draws.fraction(0.1, 0.9))


def valid_three_sides(draws):
    ab, bc = draws.pick(1, 1000), draws.pick(1, 1000)
    a, b = float(ab), float(bc)
    return [ab, bc, inside(draws, max(abs(a - b), 1), min(a + b, 1000))]


def valid_two_sides_included_angle(draws):
    return [draws.pick(1, 1000), draws.pick(1, 179), draws.pick(1, 1000)]


def valid_two_sides_one_angle(draws):
    bc = draws.pick(1, 800)
    b = draws.pick(1, 179)
    return [b, bc, inside(draws, 1.2 * float(bc), min(3 * float(bc), 1000))]


def two_angles(draws):
    first = draws.pick(1, 177)
    return first, draws.pick(1, 178 - int(float(first)))


def valid_two_angles_included_side(draws):
    first, second = two_angles(draws)
    return [first, draws.pick(1, 1000), second]


def valid_two_angles_one_side(draws):
    first, second = two_angles(draws)
    return [first, second, draws.pick(1, 1000)]


VALID_CHOICES = (valid_three_sides, valid_two_sides_included_angle, valid_two_sides_one_angle,
                 valid_two_angles_included_side, valid_two_angles_one_side)


def valid_answers(solves, seed):
    """The answers of solves questions that each form one triangle."""
    draws = Draws(seed)
    answers = []
    for number in range(solves):
        choice = 1 + number % 5
        answers.append(str(choice))
        answers += VALID_CHOICES[choice - 1](draws)
    return answers + ["6"]


# --- the files ------------------------------------------------------------

KINDS = {"mixed": mixed_answers, "valid": valid_answers}
END = b"6\r\n"


def session_bytes(answers):
    return "".join(f"{answer}\r\n" for answer in answers).encode("ascii")


def write_session(path, kind, solves, seed):
    with open(path, "wb") as session:
        session.write(session_bytes(KINDS[kind](solves, seed)))


def write_repeated(path, source, copies):
    """The session at source with its answers copies times over, one 6 at the end."""
    with open(source, "rb") as session:
        answers = session.read()[:-len(END)]
    with open(path, "wb") as session:
        session.write(answers * copies + END)


def write_only_end(path):
    with open(path, "wb") as session:
        session.write(END)


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in KINDS:
        sys.exit(__doc__.rsplit("\n\n", 1)[1])
    sys.stdout.buffer.write(session_bytes(KINDS[sys.argv[1]](int(sys.argv[2]), int(sys.argv[3]))))
