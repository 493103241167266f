#!/usr/bin/python3
"""Lays every PNG under assets/ (or under the folders given) on one sheet for a quick look.

Usage: contact_sheet.py [OUT.png] [folder ...]   default docs/art_contact_sheet.png, all assets.
Big pictures are shrunk into their cell; a checkerboard shows transparency.
"""
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CELL = 128
COLS = 16


def checker(w, h):
    im = Image.new("RGBA", (w, h), (235, 235, 240, 255))
    d = ImageDraw.Draw(im)
    for y in range(0, h, 16):
        for x in range((y // 16 % 2) * 16, w, 32):
            d.rectangle([x, y, x + 15, y + 15], fill=(210, 210, 220, 255))
    return im


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs", "art_contact_sheet.png")
    folders = sys.argv[2:] or [os.path.join(ROOT, "assets")]
    files = []
    for folder in folders:
        for dp, _, fs in os.walk(folder):
            files += [os.path.join(dp, f) for f in fs if f.endswith(".png")]
    files.sort()
    rows = (len(files) + COLS - 1) // COLS
    sheet = checker(COLS * CELL, rows * (CELL + 14))
    d = ImageDraw.Draw(sheet)
    for i, f in enumerate(files):
        im = Image.open(f).convert("RGBA")
        im.thumbnail((CELL - 4, CELL - 4))
        x, y = (i % COLS) * CELL, (i // COLS) * (CELL + 14)
        sheet.alpha_composite(im, (x + (CELL - im.width) // 2, y + (CELL - im.height) // 2))
        name = os.path.relpath(f, folders[0])[-22:]
        d.text((x + 2, y + CELL), name, fill=(20, 20, 30, 255))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sheet.convert("RGB").quantize(256).save(out, optimize=True)
    print(f"{len(files)} pictures on {out}")


if __name__ == "__main__":
    main()
