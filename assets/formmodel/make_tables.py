#!/usr/bin/env python3
"""Writes the rating model's two tables beside this script.

RatingDistribution: 1000 rows of 15 tab-separated performance deviations, one column per kind of
race and runner, on the coefficient's scale (rating points). Each column is a normal spread, drawn
at evenly spaced quantiles so that its mean and spread are exact, shuffled with a fixed seed; the
jumping columns add a tail of bad runs for falls and blunders. Unexposed horses spread widest.

OddsProbablity: the British fractional odds ladder, each price with the probability it stands for,
den / (num + den).

Run with --check to print the win chance of the favourite in a few sample fields.
"""
import random
import statistics
import sys
from pathlib import Path

ROWS = 1000
HERE = Path(__file__).resolve().parent

# column: (spread, share of bad runs, size of a bad run)
COLUMNS = {
    0: (7.0, 0.00, 0),    # flat handicap
    1: (10.0, 0.06, 30),  # chase handicap
    2: (9.0, 0.03, 25),   # hurdle handicap
    3: (8.0, 0.00, 0),    # spare
    4: (11.0, 0.03, 25),  # hurdle, not a handicap
    5: (12.0, 0.06, 30),  # chase, not a handicap
    6: (8.0, 0.00, 0),    # spare
    7: (9.0, 0.00, 0),    # two-year-old handicap
    8: (16.0, 0.00, 0),   # first outing
    9: (13.0, 0.00, 0),   # second outing
    10: (11.0, 0.00, 0),  # third outing
    11: (8.0, 0.00, 0),   # any other race
    12: (7.0, 0.00, 0),   # highly rated two-year-old or group horse
    13: (11.0, 0.00, 0),  # other two-year-old
    14: (9.0, 0.00, 0),   # group or listed, middling rating
}

LADDER = [
    (1, 100), (1, 50), (1, 33), (1, 25), (1, 20), (1, 16), (1, 14), (1, 12), (1, 10), (1, 9), (1, 8),
    (2, 15), (1, 7), (2, 13), (1, 6), (2, 11), (1, 5), (2, 9), (1, 4), (2, 7), (3, 10), (1, 3), (4, 11),
    (2, 5), (4, 9), (1, 2), (8, 15), (4, 7), (8, 13), (4, 6), (8, 11), (4, 5), (5, 6), (10, 11), (1, 1),
    (11, 10), (6, 5), (5, 4), (11, 8), (6, 4), (13, 8), (7, 4), (15, 8), (2, 1), (85, 40), (9, 4), (5, 2),
    (11, 4), (3, 1), (100, 30), (7, 2), (4, 1), (9, 2), (5, 1), (11, 2), (6, 1), (13, 2), (7, 1), (15, 2),
    (8, 1), (17, 2), (9, 1), (10, 1), (11, 1), (12, 1), (14, 1), (16, 1), (18, 1), (20, 1), (22, 1),
    (25, 1), (28, 1), (33, 1), (40, 1), (50, 1), (66, 1), (80, 1), (100, 1), (125, 1), (150, 1),
    (200, 1), (250, 1), (500, 1),
]


def column_values(spread, bad_share, bad_size, rng):
    unit = statistics.NormalDist()
    values = [spread * unit.inv_cdf((i + 0.5) / ROWS) for i in range(ROWS)]
    bad = round(bad_share * ROWS)
    for i in range(bad):  # the lowest quantiles become bad runs
        values[i] -= bad_size * (0.5 + i / max(bad, 1))
    mean = sum(values) / ROWS
    values = [v - mean for v in values]
    rng.shuffle(values)
    return values


def rating_distribution():
    rng = random.Random(20191217)
    columns = [column_values(*COLUMNS[c], rng) for c in range(len(COLUMNS))]
    rows = ["\t".join(f"{columns[c][r]:.2f}" for c in range(len(COLUMNS))) for r in range(ROWS)]
    return "\n".join(rows) + "\n"


def odds_probability():
    return "\n".join(f"{n}\t{d}\t{d / (n + d):.6f}" for n, d in LADDER)


def favourite_share(coefficients, column, races=20000):
    rng = random.Random(1)
    values = column_values(*COLUMNS[column], random.Random(20191217 + column))
    wins = [0] * len(coefficients)
    for _ in range(races):
        perf = [k + values[rng.randrange(ROWS)] for k in coefficients]
        wins[perf.index(max(perf))] += 1
    return max(wins) / races


def check():
    fields = {
        "12-runner flat handicap": ([84, 83, 82, 82, 81, 80, 80, 79, 78, 77, 76, 75], 0),
        "12-runner chase handicap": ([130, 129, 128, 127, 127, 126, 125, 124, 122, 121, 120, 118], 1),
        "10-runner maiden, first outings": ([80, 78, 77, 75, 74, 72, 70, 69, 66, 62], 8),
        "8-runner group race": ([118, 116, 115, 113, 112, 110, 108, 105], 12),
    }
    for name, (coefficients, column) in fields.items():
        print(f"{name}: favourite wins {favourite_share(coefficients, column):.1%}")


if __name__ == "__main__":
    if "--check" in sys.argv:
        check()
    else:
        (HERE / "RatingDistribution").write_text(rating_distribution())
        (HERE / "OddsProbablity").write_text(odds_probability())
