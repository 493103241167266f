#!/usr/bin/python3
"""Rasterises every SVG listed in out/manifest.tsv with rsvg-convert, eight at a time."""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))


def render(entry):
    svg_file, png, w, h = entry
    os.makedirs(os.path.dirname(png), exist_ok=True)
    r = subprocess.run(["rsvg-convert", "-w", w, "-h", h, "-o", png, svg_file],
                       capture_output=True, text=True)
    return png if r.returncode == 0 else f"FAILED {png}: {r.stderr.strip()}"


def main():
    with open(os.path.join(HERE, "out", "manifest.tsv"), encoding="utf-8") as f:
        entries = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    with ThreadPoolExecutor(8) as pool:
        results = list(pool.map(render, entries))
    bad = [r for r in results if r.startswith("FAILED")]
    for b in bad:
        print(b, file=sys.stderr)
    print(f"{len(results) - len(bad)} pictures built")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
