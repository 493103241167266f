"""The places: floor tiles of the three stages and the bonus map, stage pictures, home maps.

Floor tiles are 1080 x 1000 px (10.8 x 10 units) and follow each other in a loop, so every
long line runs straight through the top and bottom edges and every decoration stays inside
its tile. The track's nine columns are 120 px wide; the classroom planks follow them.
"""
import math
import random

from registry import add
from svg import (INK, circle, ellipse, g, line, path, poly, rect, shine, star, svg, text,
                 lin_grad)

W, H = 1080, 1000


# ---------------------------------------------------------------------------- stage 1: classroom

def _paper_ball(x, y, r):
    return (circle(x, y, r, "#ffffff", INK, 3)
            + path(f"M{x-r*0.6},{y-r*0.2} L{x},{y+r*0.3} L{x+r*0.5},{y-r*0.4}", "none", "#adb5bd", 2.5))


def _pencil(x, y, ang):
    body = (rect(-40, -7, 70, 14, "#ffd43b", rx=3, sw=3)
            + rect(-48, -7, 10, 14, "#ff8fab", rx=3, sw=3)
            + poly([(30, -7), (46, 0), (30, 7)], "#f5d7a1", INK, 3) + poly([(41, -2.5), (46, 0), (41, 2.5)], INK, None))
    return g(body, f"translate({x} {y}) rotate({ang})")


def _eraser(x, y, ang):
    return g(rect(-22, -12, 44, 24, "#ffffff", rx=4, sw=3) + rect(-22, -12, 18, 24, "#4dabf7", rx=4, sw=3),
             f"translate({x} {y}) rotate({ang})")


def _chalk_doodle(x, y, kind):
    c = 'opacity="0.55"'
    if kind == 0:
        return star(x, y, 34, 14, "none", "#ffffff", 4, extra=c)
    if kind == 1:
        return path(f"M{x-40},{y} q20,-30 40,0 t40,0", "none", "#ffffff", 4, c)
    return circle(x, y, 26, "none", "#ffffff", 4, c) + circle(x - 9, y - 6, 3, "#ffffff", None, extra=c) + \
        circle(x + 9, y - 6, 3, "#ffffff", None, extra=c) + path(f"M{x-12},{y+8} q12,10 24,0", "none", "#ffffff", 3, c)


def classroom_tile(i):
    rnd = random.Random(100 + i)
    out = rect(0, 0, W, H, "#e8b46e", stroke=None)
    for c in range(9):
        col = "#eebd7a" if c % 2 == 0 else "#e3aa62"
        out += rect(c * 120, 0, 120, H, col, stroke=None)
        for k in range(6):                                   # grain
            gx = c * 120 + 15 + rnd.random() * 90
            gy = rnd.random() * (H - 160) + 20
            out += line(gx, gy, gx, gy + 60 + rnd.random() * 80, "#c98d45", 3, 'opacity="0.45"')
        for k in range(2):                                   # plank end joints, inside the tile
            jy = 120 + rnd.random() * (H - 240)
            out += line(c * 120, jy, c * 120 + 120, jy, "#a86f30", 4)
            out += circle(c * 120 + 14, jy + 12, 3.5, "#a86f30", None) + circle(c * 120 + 106, jy + 12, 3.5, "#a86f30", None)
    for c in range(1, 9):
        out += line(c * 120, -5, c * 120, H + 5, "#a86f30", 5)
    out += rect(0, -5, 26, H + 10, "#8d5a2b", stroke=None) + rect(W - 26, -5, 26, H + 10, "#8d5a2b", stroke=None)
    out += line(26, -5, 26, H + 5, INK, 4) + line(W - 26, -5, W - 26, H + 5, INK, 4)
    deco = [lambda: _paper_ball(rnd.uniform(80, 1000), rnd.uniform(100, 900), 18),
            lambda: _pencil(rnd.uniform(120, 960), rnd.uniform(120, 880), rnd.uniform(0, 360)),
            lambda: _eraser(rnd.uniform(120, 960), rnd.uniform(120, 880), rnd.uniform(0, 360)),
            lambda: _chalk_doodle(rnd.uniform(150, 930), rnd.uniform(150, 850), rnd.randrange(3))]
    for k in range(3):                                       # faded, so pickups stay the brightest things
        out += g(deco[(i + k) % 4](), extra='opacity="0.45"')
    if i == 2:                                               # a strip of floor tape marking a line
        out += rect(26, 480, W - 52, 26, "#ffd43b", stroke=INK, sw=3, extra='opacity="0.9"')
    if i == 4:
        out += rect(380, 380, 320, 220, "#74c0fc", rx=30, stroke=INK, sw=4, extra='opacity="0.35"')
    return svg(W, H, out)


# ---------------------------------------------------------------------------- stage 2: university street

def _leaf(x, y, ang, col):
    return g(path("M0,-14 C10,-6 10,6 0,14 C-10,6 -10,-6 0,-14 Z", col, INK, 2.5) + line(0, -12, 0, 12, INK, 1.5),
             f"translate({x} {y}) rotate({ang})")


def _manhole(x, y, dark=False):
    c1, c2 = ("#4a4e69", "#22223b") if dark else ("#868e96", "#495057")
    out = circle(x, y, 46, c1, INK, 4) + circle(x, y, 36, "none", c2, 4)
    for k in range(-2, 3):
        out += line(x - 30, y + k * 12, x + 30, y + k * 12, c2, 4)
    return out


def _planter(x, y):
    return (rect(x - 50, y - 50, 100, 100, "#a47148", rx=10, sw=4) + circle(x, y, 38, "#52b788", INK, 4)
            + circle(x - 14, y - 10, 16, "#74c69d", None) + circle(x + 16, y + 8, 13, "#74c69d", None)
            + circle(x + 6, y - 18, 6, "#ff8fab", INK, 2) + circle(x - 18, y + 14, 6, "#ffd43b", INK, 2))


def street_tile(i):
    rnd = random.Random(200 + i)
    walk, walk2, road, lane, seam = "#e9dcc9", "#dccbb3", "#8f96a3", "#ffffff", "#c3b29a"
    side = 210
    out = rect(0, 0, W, H, road, stroke=None)
    for sx in (0, W - side):                                  # sidewalks of square slabs
        out += rect(sx, 0, side, H, walk, stroke=None)
        for r in range(10):
            for c in range(2):
                if (r + c) % 2:
                    out += rect(sx + c * 105, r * 100, 105, 100, walk2, stroke=None)
        for r in range(0, 10):
            out += line(sx, r * 100, sx + side, r * 100, seam, 3)
        out += line(sx + 105, -5, sx + 105, H + 5, seam, 3)
    out += rect(side - 16, -5, 16, H + 10, "#adb5bd", stroke=None)
    out += rect(W - side, -5, 16, H + 10, "#adb5bd", stroke=None)
    out += line(side, -5, side, H + 5, INK, 5) + line(W - side, -5, W - side, H + 5, INK, 5)
    for k in range(4):                                        # centre dashes, 250 px period
        if not (i == 3 and k == 2):                           # none under the painted word
            out += rect(W / 2 - 8, k * 250 + 60, 16, 130, lane, rx=6, stroke=None)
    for x in (side + 220, W - side - 220):
        out += rect(x - 4, -5, 8, H + 10, lane, stroke=None, extra='opacity="0.35"')
    for k in range(6):
        out += g(_leaf(rnd.uniform(30, W - 30), rnd.uniform(60, 940), rnd.uniform(0, 360),
                       ["#f4a261", "#e9c46a", "#e76f51"][k % 3]), extra='opacity="0.55"')
    out += _planter(side / 2 if i % 2 else W - side / 2, 300 + 400 * (i % 2))
    if i == 1:
        out += _manhole(W / 2 + 190, 520)
    if i == 2:                                                # crosswalk
        for c in range(7):
            out += rect(side + 30 + c * 92, 420, 56, 200, "#ffffff", rx=4, stroke=None, extra='opacity="0.6"')
    if i == 3:
        out += text(W / 2, 640, "천천히", 120, "#ffffff", None, extra='opacity="0.5"')
    if i == 4:
        out += _road_arrow(lane, 0.55)
    return svg(W, H, out)


def _road_arrow(col, opacity):
    return poly([(W / 2 - 150, 560), (W / 2 - 150, 360), (W / 2 - 200, 360), (W / 2 - 120, 260),
                 (W / 2 - 40, 360), (W / 2 - 90, 360), (W / 2 - 90, 560)], col, None, extra=f'opacity="{opacity}"')


# ---------------------------------------------------------------------------- stage 3: the street at night
# The camera shows about 4.5 units of the tile's width (x = 315 ... 765 px on a tall phone,
# 180 ... 900 on a squat tablet), so the night has to show on the road itself: deep blue
# asphalt, pools of lamplight with the lamp heads at the edges, light from lit shop windows
# falling across the kerbs, and puddles that mirror the lit windows. Everything on the road
# stays darker and calmer than the pickups, the enemies and the runner.

NIGHT_ROAD, NIGHT_ROAD2 = "#1f2a4f", "#233058"
NIGHT_WALK, NIGHT_WALK2, NIGHT_SEAM = "#2e3763", "#293159", "#1a2142"
NIGHT_KERB = "#4c5688"
LAMP_LIGHT = "#b9c2ff"                                         # lamplight on asphalt: a cool, lighter blue
# A lit window: the colour of its glass, and the light it throws on the dark pavement (opaque,
# so warm light over blue does not turn grey).
WINDOW_LIGHTS = (("#ffd66b", "#4b4a7e"), ("#ffe9a8", "#46508a"), ("#5fe3ff", "#2f5f8f"), ("#ff7ad9", "#5a4586"))
NIGHT_SIDE = 230                                              # sidewalk width; the kerb line stands here
LAMP_ARM = 120                                                # the lamp heads hang just inside the view


def _lamp_post(x_kerb, y, facing):
    """A street lamp seen from above: its foot on the kerb, the arm over the road, the lit head."""
    hx = x_kerb + facing * LAMP_ARM
    out = line(x_kerb, y, hx, y, INK, 13) + line(x_kerb, y, hx, y, "#6c7399", 7)
    out += circle(x_kerb, y, 13, "#6c7399", INK, 3.5)
    out += rect(hx - 22, y - 15, 44, 30, "#4a5178", rx=12, sw=3.5)
    out += rect(hx - 15, y - 8, 30, 16, "#fff6c9", rx=7, stroke=None)
    return out


def _window_light(x0, y, w, facing, colours):
    """A lit shop window at the building line and the light it throws across the sidewalk."""
    glass, light = colours
    x1 = x0 + facing * w
    out = poly([(x0, y), (x0, y + 70), (x1, y + 90), (x1, y - 20)], light, None)
    return out + rect(min(x0, x0 + facing * 16), y - 4, 16, 78, glass, stroke=None)


def _puddle(x, y, rnd):
    """A puddle that mirrors lit windows of the buildings above it."""
    out = ellipse(x, y, 84, 36, "#151c3a", "#46558f", 4)
    for k in range(4):
        wx = x - 48 + k * 26
        out += rect(wx, y - 12 + (k % 2) * 6, 12, 14, rnd.choice(WINDOW_LIGHTS[:3])[0], rx=2, stroke=None,
                    extra='opacity="0.8"')
    out += path(f"M{x+30},{y+20} q22,-4 36,-16", "none", "#9fb0ff", 4, 'opacity="0.6"')
    return out


def night_street_tile(i):
    rnd = random.Random(250 + i)
    side = NIGHT_SIDE
    out = rect(0, 0, W, H, NIGHT_ROAD, stroke=None)
    for c in range(2, 7):                                     # faint lanes of fresher asphalt
        if c % 2:
            out += rect(c * 120 + 30, -5, 120, H + 10, NIGHT_ROAD2, stroke=None)
    for sx in (0, W - side):                                  # dark sidewalks of square slabs
        out += rect(sx, -5, side, H + 10, NIGHT_WALK, stroke=None)
        for r in range(10):
            for c in range(2):
                if (r + c) % 2:
                    out += rect(sx + c * side / 2, r * 100, side / 2, 100, NIGHT_WALK2, stroke=None)
        for r in range(10):
            out += line(sx, r * 100, sx + side, r * 100, NIGHT_SEAM, 3)
        out += line(sx + side / 2, -5, sx + side / 2, H + 5, NIGHT_SEAM, 3)
    for k in range(3):                                        # lit shop windows on both sides
        for facing, x0 in ((1, 0), (-1, W)):
            y = 60 + k * 320 + rnd.uniform(0, 120)
            out += _window_light(x0, y, side + 70, facing, rnd.choice(WINDOW_LIGHTS))
    out += rect(side - 14, -5, 14, H + 10, NIGHT_KERB, stroke=None) + rect(W - side, -5, 14, H + 10, NIGHT_KERB, stroke=None)
    out += line(side, -5, side, H + 5, INK, 5) + line(W - side, -5, W - side, H + 5, INK, 5)
    for x in (430, 650):                                      # lane lines, dim under the lamps
        out += rect(x - 4, -5, 8, H + 10, "#c9d1f0", stroke=None, extra='opacity="0.22"')
    for k in range(4):                                        # centre dashes, 250 px period
        if not (i == 3 and k == 2):                           # none under the painted word
            out += rect(W / 2 - 8, k * 250 + 60, 16, 130, "#ffd43b", rx=6, stroke=None, extra='opacity="0.9"')
    if i == 1:
        out += _manhole(W / 2 + 170, 520, dark=True)
    if i == 2:                                                # crosswalk
        for c in range(7):
            out += rect(side + 25 + c * 87, 420, 52, 200, "#dfe4ff", rx=4, stroke=None, extra='opacity="0.3"')
    if i == 3:
        out += text(W / 2, 640, "천천히", 120, "#ffd43b", None, extra='opacity="0.55"')
    if i == 4:
        out += _road_arrow("#dfe4ff", 0.35)
    if i in (0, 3):
        out += _puddle(W / 2 + (-150 if i == 0 else 140), 250 if i == 0 else 820, rnd)
    # Two street lamps a tile, on alternating kerbs, each with its pool of light; both stay
    # inside the tile so the tiles join without a cut in the glow.
    lamps = [(side, 280, 1), (W - side, 720, -1)] if i % 2 == 0 else [(W - side, 260, -1), (side, 740, 1)]
    for xk, y, facing in lamps:                               # flat rings of light, brightest under the head
        cx = xk + facing * LAMP_ARM
        for rx, ry, a in ((240, 200, 0.07), (175, 145, 0.08), (110, 92, 0.1)):
            out += ellipse(cx, y, rx, ry, LAMP_LIGHT, None, extra=f'opacity="{a}"')
    for xk, y, facing in lamps:
        out += _lamp_post(xk, y, facing)
    return svg(W, H, out)


# ---------------------------------------------------------------------------- bonus map

def bonus_tile(i):
    """A violet track between gold rails: festive, and dark enough that the gold coins of bonus
    time, which fill the whole view, stand out on it."""
    rnd = random.Random(400 + i)
    out = rect(0, 0, W, H, "#3c096c", stroke=None)
    for c in range(9):
        col = ["#5a189a", "#4a1282"][c % 2]
        out += rect(c * 120, 0, 120, H, col, stroke=None, extra='opacity="0.7"')
    out += rect(180, 0, W - 360, H, "url(#track)", stroke=None)
    for x in (300, 420, 660, 780):                            # lane seams
        out += rect(x - 3, -5, 6, H + 10, "#9d4edd", stroke=None, extra='opacity="0.35"')
    out += rect(180, -5, 22, H + 10, "url(#gold)", stroke=None) + rect(W - 202, -5, 22, H + 10, "url(#gold)", stroke=None)
    out += line(180, -5, 180, H + 5, INK, 5) + line(W - 180, -5, W - 180, H + 5, INK, 5)
    out += line(202, -5, 202, H + 5, INK, 3) + line(W - 202, -5, W - 202, H + 5, INK, 3)
    for k in range(5):                                        # 200 px period chevrons
        y = k * 200 + 100
        out += path(f"M{W/2-160},{y+40} L{W/2},{y-30} L{W/2+160},{y+40}", "none", "#ffd23f", 14,
                    'opacity="0.3"')
    for k in range(14):
        x = rnd.choice([rnd.uniform(20, 160), rnd.uniform(W - 160, W - 20)])
        y = rnd.uniform(40, 960)
        r = rnd.uniform(10, 22)
        out += star(x, y, r, r * 0.45, "#ffe066", INK, 2.5)
    for k in range(8):
        out += star(rnd.uniform(220, W - 220), rnd.uniform(40, 960), 9, 3, "#ffffff", None, n=4,
                    extra='opacity="0.6"')
    defs = (lin_grad("gold", [(0, "#ffd23f", 1), (0.5, "#ffe97a", 1), (1, "#ffd23f", 1)], 0, 0, 1, 0)
            + lin_grad("track", [(0, "#6a1fb0", 1), (0.5, "#7e32c4", 1), (1, "#6a1fb0", 1)], 0, 0, 1, 0))
    return svg(W, H, out, defs=defs)


# ---------------------------------------------------------------------------- stage pictures

def _sky(top, bottom):
    return lin_grad("sky", [(0, top, 1), (1, bottom, 1)])


def classroom_picture():
    S = 640
    out = rect(0, 0, S, S, "#fff1d6", stroke=None)
    out += rect(0, 0, S, 60, "#ffe3a3", stroke=None)
    out += rect(60, 80, 520, 250, "#2f6f4f", rx=10, sw=6) + rect(60, 318, 520, 20, "#a86f30", sw=4)
    out += text(320, 190, "아싸 vs 인싸", 64, "#ffffff", None, extra='opacity="0.9"')
    out += _chalk_doodle(150, 265, 0) + _chalk_doodle(480, 270, 2)
    out += path("M250,230 q40,-30 80,0 t80,0", "none", "#ffd43b", 5, 'opacity="0.8"')
    out += rect(0, 400, S, 240, "#e8b46e", stroke=None)
    for k in range(1, 9):
        out += line(320 + (k - 4.5) * 40, 400, 320 + (k - 4.5) * 150, 640, "#a86f30", 4)
    for row, (y, sc) in enumerate(((420, 0.7), (500, 1.0))):
        for col in range(3):
            x = 110 + col * 210
            out += g(rect(-70, 0, 140, 34, "#c98d45", rx=6, sw=4) + rect(-60, 34, 10, 50, "#6c757d", sw=3)
                     + rect(50, 34, 10, 50, "#6c757d", sw=3) + rect(-30, 4, 40, 18, "#ffffff", rx=2, sw=2),
                     f"translate({x} {y}) scale({sc})")
    out += rect(20, 360, 600, 40, "#8d5a2b", stroke=None) + line(0, 400, S, 400, INK, 5)
    out += rect(3, 3, S - 6, S - 6, "none", rx=24, sw=6)
    return svg(S, S, out)


def street_picture(variant, night=False):
    S = 640
    rnd = random.Random(700 + variant + (10 if night else 0))
    if night:
        skies = [("#14213d", "#3d348b"), ("#0b132b", "#5b2a86"), ("#1b1a2b", "#7b2cbf"), ("#10002b", "#3c096c")]
    else:
        skies = [("#8ecae6", "#e0fbfc"), ("#ffb4a2", "#ffe5d9"), ("#a2d2ff", "#ffffff"), ("#bde0fe", "#fdfcdc")]
    top, bot = skies[variant % 4]
    out = rect(0, 0, S, S, "url(#sky)", stroke=None)
    if night:
        out += circle(520, 90, 40, "#fff3b0", INK, 4)
        for k in range(20):
            out += star(rnd.uniform(10, 630), rnd.uniform(10, 250), 4, 1.5, "#ffffff", None, n=4)
    else:
        out += circle(100 + variant * 130, 100, 46, "#ffe066", INK, 4)
        for k in range(2):
            x, y = rnd.uniform(80, 560), rnd.uniform(60, 200)
            out += ellipse(x, y, 60, 22, "#ffffff", INK, 3) + ellipse(x + 20, y - 14, 34, 20, "#ffffff", None)
    x = -10
    while x < S:
        w = rnd.uniform(90, 150)
        h = rnd.uniform(180, 340)
        cols = (["#3d348b", "#5a189a", "#2b2d42", "#403d58"] if night else
                ["#ffafcc", "#a2d2ff", "#ffd6a5", "#caffbf", "#fdffb6", "#bdb2ff"])
        c = cols[rnd.randrange(len(cols))]
        out += rect(x, 470 - h, w, h + 10, c, sw=4)
        for wy in range(int(470 - h + 24), 440, 44):
            for wx in range(int(x + 14), int(x + w - 24), 34):
                lit = rnd.random() < (0.6 if night else 0.15)
                wc = rnd.choice(["#ffe066", "#3bf4fb", "#ff4fd8"]) if (night and lit) else ("#ffffff" if lit else ("#22223b" if night else "#8ecae6"))
                out += rect(wx, wy, 20, 26, wc, rx=3, sw=2.5)
        if night and rnd.random() < 0.6:
            nc = rnd.choice(["#ff4fd8", "#3bf4fb", "#ffe066"])
            out += rect(x + 10, 470 - h + 6, w - 20, 26, "#1b1a2b", rx=6, stroke=nc, sw=4)
            out += text(x + w / 2, 470 - h + 27, rnd.choice(["CAFE", "PC", "노래", "BAR", "치킨"]), 20, nc, None)
        x += w + rnd.uniform(4, 20)
    if not night:
        for k in range(4):
            tx = 60 + k * 170 + rnd.uniform(-20, 20)
            out += rect(tx - 7, 420, 14, 60, "#8d5a2b", sw=3) + circle(tx, 400, 42, "#52b788", INK, 4) + \
                circle(tx - 12, 388, 14, "#74c69d", None)
    out += rect(0, 470, S, 60, "#e9dcc9" if not night else "#3d3b5c", sw=4)
    out += rect(0, 530, S, 110, "#8f96a3" if not night else "#26243b", stroke=None)
    for k in range(5):
        out += rect(k * 140 + 20, 580, 80, 12, "#ffffff" if not night else "#ffd43b", rx=5, stroke=None)
    if night:
        for k in range(3):
            lx = 100 + k * 220
            out += rect(lx - 4, 380, 8, 150, "#6c757d", sw=2.5) + circle(lx, 378, 12, "#fff3b0", INK, 3) + \
                circle(lx, 378, 40, "#fff3b0", None, extra='opacity="0.2"')
    out += rect(3, 3, S - 6, S - 6, "none", rx=24, sw=6)
    return svg(S, S, out, defs=_sky(top, bot))


# ---------------------------------------------------------------------------- home maps

def _tree_top(x, y, r, rnd):
    return (circle(x + 8, y + 10, r, "#1b4332", None, extra='opacity="0.25"') + circle(x, y, r, "#52b788", INK, 4)
            + circle(x - r * 0.3, y - r * 0.3, r * 0.45, "#74c69d", None))


def _roof(x, y, w, h, col, rnd):
    """A building seen from above: a gable roof, lit half and shaded half, a chimney."""
    dark = {"#ff8fab": "#e56b8a", "#ffd166": "#e0a93c", "#8ecae6": "#5fa8cc", "#cdb4db": "#a98cbf",
            "#f4a261": "#d9804a"}[col]
    out = rect(x + 12, y + 12, w, h, "#1b1a2b", rx=8, stroke=None, extra='opacity="0.2"')
    out += rect(x, y, w / 2, h, col, rx=8, stroke=None) + rect(x + w / 2, y, w / 2, h, dark, rx=8, stroke=None)
    out += rect(x, y, w, h, "none", rx=8, sw=5) + line(x + w / 2, y + 4, x + w / 2, y + h - 4, INK, 4)
    for k in range(int(h // 60)):
        yy = y + 30 + k * 60
        out += line(x + 12, yy, x + w / 2 - 12, yy, INK, 2, 'opacity="0.25"')
        out += line(x + w / 2 + 12, yy, x + w - 12, yy, INK, 2, 'opacity="0.25"')
    cx = x + (w * 0.25 if rnd.random() < 0.5 else w * 0.7)
    out += rect(cx, y + 30, 30, 40, "#adb5bd", rx=3, sw=3) + rect(cx - 3, y + 26, 36, 8, "#868e96", rx=2, sw=2.5)
    return out


def _fountain(x, y):
    return (circle(x, y, 105, "#dee2e6", INK, 5) + circle(x, y, 85, "#74c0fc", INK, 4)
            + circle(x, y, 60, "none", "#a5d8ff", 4) + circle(x, y, 26, "#dee2e6", INK, 4)
            + circle(x, y, 12, "#a5d8ff", INK, 3)
            + "".join(circle(x + 45 * math.cos(a), y + 45 * math.sin(a), 5, "#e7f5ff", None)
                      for a in (0.3, 1.9, 3.4, 4.8)))


def _field(x, y, w, h):
    out = rect(x, y, w, h, "#69db7c", rx=16, sw=5)
    for k in range(int(w // 40)):
        if k % 2:
            out += rect(x + k * 40, y + 4, 40, h - 8, "#8ce99a", stroke=None)
    out += rect(x + 20, y + 20, w - 40, h - 40, "none", rx=6, stroke="#ffffff", sw=5)
    out += line(x + 20, y + h / 2, x + w - 20, y + h / 2, "#ffffff", 5) + circle(x + w / 2, y + h / 2, 40, "none", "#ffffff", 5)
    return out


def _flowerbed(x, y, w, rnd):
    out = rect(x, y, w, 90, "#8d5a2b", rx=40, sw=4)
    for k in range(int(w // 26)):
        fx, fy = x + 22 + k * 26, y + 30 + (k % 2) * 28
        out += circle(fx, fy, 11, rnd.choice(["#ff8fab", "#ffd43b", "#ffffff", "#b197fc"]), INK, 2.5) + circle(fx, fy, 4, "#ffa94d", None)
    return out


def _bench(x, y):
    return (rect(x - 14, y - 44, 28, 88, "#c98d45", rx=5, sw=3.5) + line(x - 4, y - 40, x - 4, y + 40, "#a86f30", 2.5)
            + line(x + 4, y - 40, x + 4, y + 40, "#a86f30", 2.5))


def _lamp(x, y):
    return circle(x, y, 16, "#495057", INK, 3.5) + circle(x, y, 8, "#fff3bf", None) + circle(x, y, 34, "#fff3bf", None, extra='opacity="0.25"')


def home_map(i):
    HH = 1990
    rnd = random.Random(900 + i)
    out = rect(0, 0, W, HH, "#95d5b2", stroke=None)
    for k in range(80):
        out += circle(rnd.uniform(0, W), rnd.uniform(20, HH - 20), rnd.uniform(4, 9), "#74c69d", None)
    out += rect(380, -5, 320, HH + 10, "#f1e3c8", stroke=None)
    out += line(380, -5, 380, HH + 5, INK, 5) + line(700, -5, 700, HH + 5, INK, 5)
    for k in range(int(HH // 199)):                           # paving stones, 199 px period
        y = k * 199 + 40
        out += rect(410, y, 120, 70, "#e3d0ad", rx=14, stroke=None) + rect(550, y + 95, 120, 70, "#e3d0ad", rx=14, stroke=None)
    for k in range(5):                                        # lamps and benches along the path
        y = 160 + k * 398
        out += _lamp(355, y) + _lamp(725, y + 199)
        if k % 2 == 0:
            out += _bench(350, y + 120)
        else:
            out += _bench(730, y - 60)
    for side in (0, 1):
        y = rnd.uniform(60, 160)
        x0 = 30 if side == 0 else 750
        while y < HH - 440:
            kind = rnd.random()
            if kind < 0.38:
                h = rnd.uniform(260, 360)
                out += _roof(x0, y, 300, h, rnd.choice(["#ff8fab", "#ffd166", "#8ecae6", "#cdb4db", "#f4a261"]), rnd)
                y += h + rnd.uniform(70, 130)
            elif kind < 0.62:
                for k in range(3):
                    out += _tree_top(x0 + 55 + k * 100, y + 60 + (k % 2) * 60, 55, rnd)
                y += 260
            elif kind < 0.76:
                out += _fountain(x0 + 150, y + 115)
                y += 290
            elif kind < 0.88:
                out += _field(x0, y, 300, 380)
                y += 440
            else:
                out += _flowerbed(x0 + 10, y, 280, rnd)
                y += 150
    return svg(W, HH, out)


def intro_background():
    """The title screen: a sunny campus street with the runner dashing up the middle."""
    from characters import RUNNER, figure
    Wt, Ht = 1080, 1920
    rnd = random.Random(1234)
    out = rect(0, 0, Wt, Ht, "url(#sky)", stroke=None)
    for k in range(5):
        x, y = rnd.uniform(60, 1020), rnd.uniform(80, 700)
        out += ellipse(x, y, 110, 36, "#ffffff", INK, 4) + ellipse(x + 30, y - 24, 60, 34, "#ffffff", None)
    x = -20
    while x < Wt:
        w, h = rnd.uniform(150, 240), rnd.uniform(420, 760)
        out += rect(x, 1180 - h, w, h + 20, rnd.choice(["#ffafcc", "#a2d2ff", "#ffd6a5", "#caffbf", "#bdb2ff"]), sw=6)
        for wy in range(int(1180 - h + 40), 1140, 70):
            for wx in range(int(x + 22), int(x + w - 40), 52):
                out += rect(wx, wy, 30, 40, "#ffffff" if rnd.random() < 0.2 else "#8ecae6", rx=4, sw=3.5)
        x += w + rnd.uniform(6, 30)
    out += rect(0, 1180, Wt, 740, "#8f96a3", stroke=None) + line(0, 1180, Wt, 1180, INK, 6)
    out += poly([(440, 1180), (640, 1180), (900, 1920), (180, 1920)], "#e9dcc9", INK, 6)
    for k in range(6):
        y = 1220 + k * 120
        w = 30 + k * 10
        out += rect(540 - w / 2, y, w, 60 + k * 6, "#ffffff", rx=6, stroke=None, extra='opacity="0.8"')
    out += g(figure(dict(RUNNER), "plain", a=5, s=6, back=True), "translate(340 1330) scale(4)")
    for k in range(6):
        out += line(380 + k * 60, 1770, 380 + k * 60, 1900, "#ffffff", 8, 'opacity="0.6"')
    return svg(Wt, Ht, out, defs=_sky("#74c0fc", "#e7f5ff"))


def make_all():
    add("UISprite/Title/intro_bg", intro_background(), 1080, 1920)
    for i in range(5):
        add(f"Map/stage1/tile_{i}", classroom_tile(i), W, H)
        add(f"Map/stage2/tile_{i}", street_tile(i), W, H)
        add(f"Map/stage3/tile_{i}", night_street_tile(i), W, H)
        add(f"Map/bonus/tile_{i}", bonus_tile(i), W, H)
        add(f"Map/home/home_{i}", home_map(i), W, 1990)
    add("Map/stage1/floor_", classroom_picture(), 640, 640)
    for n in range(4):
        add(f"Map/stage2/st2-map{n+1}", street_picture(n), 640, 640)
        add(f"Map/stage3/st3-map{n+1}", street_picture(n, night=True), 640, 640)
