"""Collects the pictures the generators make: asset path (without .png), SVG text, pixel size."""

ITEMS = []


def add(asset_path, svg_text, w, h):
    ITEMS.append((asset_path, svg_text, w, h))
