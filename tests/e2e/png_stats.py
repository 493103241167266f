#!/usr/bin/env python3
"""Prints "WIDTH HEIGHT SPREAD COLOURS" for an 8-bit RGB or RGBA PNG: SPREAD is the largest
standard deviation of a colour channel, COLOURS the number of distinct colours seen on a grid
of sample points. A blank frame (one colour, or nearly) has a small spread and few colours."""
import struct
import sys
import zlib


def rows(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, [], 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                raise ValueError("only 8-bit RGB/RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    prev = bytearray(stride)
    out = []
    for y in range(height):
        start = y * (stride + 1)
        f = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if f == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif f == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif f == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        out.append(line)
        prev = line
    return width, height, channels, out


def main():
    width, height, channels, lines = rows(sys.argv[1])
    samples = []
    for y in range(0, height, 4):
        line = lines[y]
        for x in range(0, width, 4):
            samples.append(tuple(line[x * channels:x * channels + 3]))
    spread = 0.0
    for c in range(3):
        values = [s[c] for s in samples]
        mean = sum(values) / len(values)
        spread = max(spread, (sum((v - mean) ** 2 for v in values) / len(values)) ** 0.5)
    print(width, height, round(spread, 2), len(set(samples)))


if __name__ == "__main__":
    main()
