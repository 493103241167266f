#!/usr/bin/env python3
"""Prints one line per pair of consecutive PNGs given: the mean absolute difference of their
colour channels (0 to 255) on a grid of sample points. A hard cut between two screens shows
as one large value; a fade as a run of small ones."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_stats import rows  # noqa: E402


def main():
    prev = None
    for path in sys.argv[1:]:
        width, height, channels, lines = rows(path)
        if prev is not None:
            total = count = 0
            for y in range(0, height, 6):
                a, b = prev[y], lines[y]
                for x in range(0, width * channels, channels * 6):
                    for c in range(3):
                        total += abs(a[x + c] - b[x + c])
                        count += 1
            print("%.2f" % (total / count))
        prev = lines


if __name__ == "__main__":
    main()
