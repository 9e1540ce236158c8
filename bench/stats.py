"""The statistics of the dialogue bench's timed runs: medians of pairs of
runs, the differences within each pair, and their spread."""

import statistics


def median(values):
    """The middle value, or the mean of the two middle ones."""
    return statistics.median(values)


def spread(values, digits):
    """The least and the greatest value, as "LOW to HIGH"."""
    return f"{min(values):.{digits}f} to {max(values):.{digits}f}"


def ratio(numerator, denominator):
    """numerator / denominator, 0 when the denominator is 0."""
    return numerator / denominator if denominator > 0 else 0


def own_ns_per_solve(pairs, solves):
    """For each pair of (program, floor) CPU times in seconds, the program's
    own nanoseconds per solve: its time less the floor's."""
    return [(program - floor) * 1e9 / solves for program, floor in pairs]
