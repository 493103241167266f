"""Tiny SVG writing helpers shared by the uprush art generators.

Every picture is written as an SVG string in a design space (its viewBox) and later
rasterised by rsvg-convert to the pixel size listed in docs/ART.md. The house style is
flat colour, one dark outline colour, rounded joins, and a soft highlight on round shapes.
"""

INK = "#2a1f3d"          # the one outline colour of the whole game
SW = 2.6                 # default outline width in design units (100-unit figures)
FONT = "NanumSquareRound"


def svg(w, h, body, vb=None, defs=""):
    vb = vb or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{vb}"><defs>{defs}</defs>{body}</svg>\n')


def _st(fill, stroke, sw, extra):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    if extra:
        s += " " + extra
    return s


def circle(cx, cy, r, fill, stroke=INK, sw=SW, extra=""):
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" {_st(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=SW, extra=""):
    return (f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" '
            f'{_st(fill, stroke, sw, extra)}/>')


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=SW, extra=""):
    return (f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{rx:.2f}" '
            f'{_st(fill, stroke, sw, extra)}/>')


def path(d, fill, stroke=INK, sw=SW, extra=""):
    return f'<path d="{d}" {_st(fill, stroke, sw, extra)}/>'


def poly(points, fill, stroke=INK, sw=SW, extra=""):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<polygon points="{pts}" {_st(fill, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, color=INK, sw=SW, extra=""):
    return (f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="{color}" '
            f'stroke-width="{sw}" stroke-linecap="round" {extra}/>')


def limb(x1, y1, x2, y2, color, width, sw=SW):
    """A rounded limb: a thick dark stroke with a thinner coloured stroke on top."""
    return (line(x1, y1, x2, y2, INK, width + 2 * sw * 0.85)
            + line(x1, y1, x2, y2, color, width))


def text(x, y, s, size, fill, stroke=INK, sw=SW, weight="bold", anchor="middle", extra=""):
    st = f'stroke="{stroke}" stroke-width="{sw}" paint-order="stroke" stroke-linejoin="round"' if stroke else ""
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="{FONT}" font-weight="{weight}" '
            f'font-size="{size}" text-anchor="{anchor}" fill="{fill}" {st} {extra}>{s}</text>')


def g(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>{body}</g>"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, r_in, fill, stroke=INK, sw=SW, n=5, rot=-90.0, extra=""):
    return poly(star_points(cx, cy, r_out, r_in, n, rot), fill, stroke, sw, extra)


def shine(cx, cy, rx, ry, rot=-30, opacity=0.55):
    """The white highlight put on round, glossy things."""
    return (f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="#ffffff" '
            f'opacity="{opacity}" transform="rotate({rot} {cx:.2f} {cy:.2f})"/>')


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}'
            f'</linearGradient>')


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'
