#!/usr/bin/python3
"""Writes every SVG the game's art needs into tools/art/out/ and a manifest for build.sh.

Usage: gen.py [module ...]   (default: all modules). The manifest lines are
"<svg file>\t<png file>\t<width>\t<height>".
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import registry  # noqa: E402

MODULES = [m for m in ["characters", "items", "world", "ui", "effects", "particles"] if os.path.exists(os.path.join(HERE, m + ".py"))]


def main():
    mods = sys.argv[1:] or MODULES
    for m in mods:
        importlib.import_module(m).make_all()
    out = os.path.join(HERE, "out")
    root = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
    lines = []
    seen = set()
    for asset, text, w, h in registry.ITEMS:
        if asset in seen:
            raise SystemExit(f"two pictures for {asset}: rename one")
        seen.add(asset)
        svg_file = os.path.join(out, asset + ".svg")
        os.makedirs(os.path.dirname(svg_file), exist_ok=True)
        with open(svg_file, "w", encoding="utf-8") as f:
            f.write(text)
        lines.append(f"{svg_file}\t{os.path.join(root, asset + '.png')}\t{w}\t{h}")
    with open(os.path.join(out, "manifest.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{len(lines)} pictures described")


if __name__ == "__main__":
    main()
