#!/usr/bin/env python3
"""Measures a region of one or two screenshots, the region given as fractions of the picture
(x0 y0 x1 y1, from the top left), so a check reads the same at every window size.

  png_region.py A.png x0 y0 x1 y1 dark        share of the region's pixels that are black
  png_region.py A.png x0 y0 x1 y1 cyan        share of the region's pixels of the diamonds' cyan
  png_region.py A.png B.png x0 y0 x1 y1 diff  mean difference of the two pictures per channel
"""
import sys

from png_stats import rows


def pixels(lines, channels, box, width, height):
    x0, y0, x1, y1 = int(box[0] * width), int(box[1] * height), int(box[2] * width), int(box[3] * height)
    for y in range(y0, y1, 2):
        line = lines[y]
        for x in range(x0, x1, 2):
            yield tuple(line[x * channels:x * channels + 3])


def main():
    args = sys.argv[1:]
    mode = args[-1]
    if mode == "diff":
        wa, ha, ca, la = rows(args[0])
        wb, hb, cb, lb = rows(args[1])
        box = [float(v) for v in args[2:6]]
        a = list(pixels(la, ca, box, wa, ha))
        b = list(pixels(lb, cb, box, wb, hb))
        total = sum(abs(p - q) for pa, pb in zip(a, b) for p, q in zip(pa, pb))
        print(round(total / (3 * len(a)), 3))
        return
    w, h, c, lines = rows(args[0])
    box = [float(v) for v in args[1:5]]
    px = list(pixels(lines, c, box, w, h))
    if mode == "dark":
        hits = sum(1 for r, g, b in px if r < 16 and g < 16 and b < 16)
    else:  # cyan: the crystal's blue-green, found nowhere on the home screen's wood and buttons
        hits = sum(1 for r, g, b in px if b > 170 and g > 150 and r < 140 and b - r > 80)
    print(round(hits / len(px), 5))


if __name__ == "__main__":
    main()
