"""Short effects: sparks, bursts, the flying coin, revive thunder and magic circle, touch and
drag marks, the map-change curtain, the keyhole, and the full-screen run backgrounds."""
import math
import random

from registry import add
from items import coin_body
from svg import (INK, circle, ellipse, g, line, path, poly, rect, star, svg, text, rad_grad,
                 lin_grad)


def starburst(n, of=6):
    t = n / (of - 1)
    out = ""
    rnd = random.Random(5)
    if t < 0.5:
        out += circle(50, 50, 10 + 30 * t, "#ffffff", None, extra=f'opacity="{0.9 - 1.6 * t:.2f}"')
    for k in range(8):
        a = math.radians(k * 45 + rnd.uniform(-10, 10))
        d = 8 + 36 * math.sqrt(t)
        r = 11 * (1 - t) + 2
        col = ["#ffe066", "#ffffff", "#ff922b", "#ffe066"][k % 4]
        out += star(50 + d * math.cos(a), 50 + d * math.sin(a), r, r * 0.42, col, INK, 1.8 * (1 - t) + 0.6,
                    rot=k * 20 + n * 15, extra=f'opacity="{1 - 0.7 * t:.2f}"')
    return out


def ring_burst(n, of=5, col="#ffe066"):
    t = n / (of - 1)
    out = circle(50, 50, 12 + 34 * t, "none", col, 10 * (1 - t) + 1.5, f'opacity="{1 - 0.8 * t:.2f}"')
    for k in range(6):
        a = math.radians(k * 60 + 30)
        d = 14 + 32 * t
        out += star(50 + d * math.cos(a), 50 + d * math.sin(a), 7 * (1 - t) + 1.5, 2.5 * (1 - t) + 0.6,
                    "#ffffff", None, n=4, extra=f'opacity="{1 - 0.6 * t:.2f}"')
    return out


def thunder(n):
    rnd = random.Random(30 + n)
    out = rect(30, 0, 40, 200, "url(#beam)", stroke=None)
    for bolt in range(2):
        x = 50 + rnd.uniform(-6, 6)
        pts = [(x, 0)]
        y = 0
        while y < 190:
            y += rnd.uniform(14, 26)
            x = 50 + rnd.uniform(-18, 18)
            pts.append((x, min(y, 196)))
        d = "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in pts)
        out += path(d, "none", "#4dabf7", 9, 'opacity="0.6"') + path(d, "none", "#e7f5ff", 3.2)
    out += ellipse(50, 188, 40 + 6 * (n % 2), 8, "#a5d8ff", None, extra='opacity="0.6"')
    return out


def magic_circle():
    out = circle(50, 50, 46, "url(#mc)", None)
    out += circle(50, 50, 44, "none", "#74c0fc", 2.4) + circle(50, 50, 38, "none", "#a5d8ff", 1.4)
    out += circle(50, 50, 24, "none", "#74c0fc", 2)
    pts = [(50 + 38 * math.cos(math.radians(-90 + k * 144)), 50 + 38 * math.sin(math.radians(-90 + k * 144)))
           for k in range(5)]
    out += path("M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z", "none", "#d0ebff", 1.8)
    for k in range(12):
        a = math.radians(k * 30)
        x, y = 50 + 41 * math.cos(a), 50 + 41 * math.sin(a)
        out += g(rect(-2, -2.6, 4, 5.2, "#e7f5ff", stroke=None) + line(-2.6, 0, 2.6, 0, "#4dabf7", 0.8),
                 f"translate({x:.2f} {y:.2f}) rotate({k*30+90})")
    out += star(50, 50, 10, 4, "#e7f5ff", None, n=6)
    return out


def touch_ring(n, of=5):
    t = n / (of - 1)
    return (circle(50, 50, 14 + 30 * t, "none", "#ffffff", 8 * (1 - t) + 1, f'opacity="{1 - 0.85 * t:.2f}"')
            + circle(50, 50, 10 + 20 * t, "none", "#ffe066", 4 * (1 - t) + 0.5, f'opacity="{1 - t:.2f}"'))


def curtain(n):
    rnd = random.Random(60 + n)
    out = rect(0, 0, 1080, 400, "url(#cur)", stroke=None)
    for k in range(40):
        x = rnd.uniform(0, 1080)
        y = (rnd.uniform(0, 400) + n * 40) % 400
        r = rnd.uniform(8, 22)
        out += star(x, y, r, r * 0.35, rnd.choice(["#ffffff", "#ffe066", "#b197fc"]), None, n=4,
                    extra=f'opacity="{rnd.uniform(0.5, 1):.2f}"')
    return out


def keyhole():
    hole = ("M256,150 a62,62 0 1,1 -0.1,0 Z" if False else
            "M256,146 A64,64 0 0,1 292,263 L318,370 L194,370 L220,263 A64,64 0 0,1 256,146 Z")
    return path("M0,0 L512,0 L512,512 L0,512 Z " + hole, "#ffffff", None, extra='fill-rule="evenodd"')


def speed_lines():
    rnd = random.Random(77)
    out = ""
    for k in range(46):
        x = rnd.uniform(0, 540)
        edge = min(x, 540 - x)
        if edge > 170:
            continue
        y = rnd.uniform(-100, 960)
        out += line(x, y, x, y + rnd.uniform(120, 320), "#ffffff", rnd.uniform(3, 8),
                    f'opacity="{rnd.uniform(0.3, 0.7):.2f}"')
    return out


def make_all():
    for n in range(6):
        add(f"EffectPrefabs/StarBurst2D/burst_{n}", svg(160, 160, starburst(n), vb="0 0 100 100"), 160, 160)
    add("EffectPrefabs/StarBurst2D", svg(160, 160, starburst(1), vb="0 0 100 100"), 160, 160)
    add("Prefabs/Effect/ItemEarnInfo", svg(240, 72, rect(4, 4, 232, 64, "#ffffff", rx=32, stroke=INK, sw=4,
                                                          extra='fill-opacity="0.85"')), 240, 72)
    for n in range(5):
        add(f"Prefabs/Effect/EarnEffect/burst_{n}", svg(128, 128, ring_burst(n), vb="0 0 100 100"), 128, 128)
    add("Prefabs/Effect/EarnEffect", svg(128, 128, ring_burst(1), vb="0 0 100 100"), 128, 128)
    add("Prefabs/Effect/EffectCoin", svg(64, 64, coin_body(50, 50, 44), vb="0 0 100 100"), 64, 64)
    beam = lin_grad("beam", [(0, "#4dabf7", 0), (0.5, "#a5d8ff", 0.55), (1, "#4dabf7", 0)], 0, 0, 1, 0)
    for n in range(4):
        add(f"Prefabs/Effect/MagicBuffBlue/thunder_{n}", svg(256, 512, thunder(n), vb="0 0 100 200", defs=beam), 256, 512)
    add("Prefabs/Effect/MagicBuffBlue", svg(256, 512, thunder(0), vb="0 0 100 200", defs=beam), 256, 512)
    mc = rad_grad("mc", [(0, "#74c0fc", 0.05), (0.8, "#4dabf7", 0.35), (1, "#1c7ed6", 0)])
    add("Prefabs/Effect/MagicCircle", svg(320, 320, magic_circle(), vb="0 0 100 100", defs=mc), 320, 320)
    for n in range(5):
        add(f"Sprites/Effect/touch_{n}", svg(128, 128, touch_ring(n), vb="0 0 100 100"), 128, 128)
    add("Sprites/Effect/drag", svg(96, 96, circle(50, 50, 30, "#ffffff", "#ffe066", 6, 'fill-opacity="0.35"')
                                   + circle(50, 50, 12, "#ffffff", None, extra='opacity="0.8"'), vb="0 0 100 100"), 96, 96)
    cur = lin_grad("cur", [(0, "#b197fc", 0), (0.5, "#e5dbff", 0.75), (1, "#b197fc", 0)])
    for n in range(4):
        add(f"Sprites/Effect/map_change_{n}", svg(1080, 400, curtain(n), defs=cur), 1080, 400)
    add("Sprites/Effect/keyhole", svg(512, 512, keyhole()), 512, 512)
    add("Sprites/Effect/filler", svg(8, 8, rect(0, 0, 8, 8, "#ffffff", stroke=None)), 8, 8)
    add("Sprites/Effect/boost_bg", svg(540, 960, rect(0, 0, 540, 960, "url(#bv)", stroke=None) + speed_lines(),
                                       defs=rad_grad("bv", [(0.55, "#ffd43b", 0), (1, "#ff922b", 0.55)])), 540, 960)
    # The two plain glows are soft gradients stretched over the screen: half the pixels
    # look the same and weigh a quarter.
    add("Sprites/Effect/hit_bg", svg(270, 480, rect(0, 0, 540, 960, "url(#hv)", stroke=None), vb="0 0 540 960",
                                     defs=rad_grad("hv", [(0.5, "#ff0033", 0), (1, "#ff0033", 0.6)])), 270, 480)
    add("Sprites/Effect/lowhp_bg", svg(270, 480, rect(0, 0, 540, 960, "url(#lv)", stroke=None), vb="0 0 540 960",
                                       defs=rad_grad("lv", [(0.65, "#ff3b5c", 0), (1, "#c9184a", 0.7)])), 270, 480)
    fever = (poly([(0, 60), (1080, 0), (1080, 300), (0, 360)], "#ff4d6d", INK, 8)
             + poly([(0, 90), (1080, 30), (1080, 60), (0, 120)], "#ffd43b", None, extra='opacity="0.8"')
             + text(540, 250, "FEVER!", 190, "#ffd43b", INK, 16))
    add("Sprites/Effect/fever_cut", svg(1080, 360, fever), 1080, 360)
    for n in range(4):
        col = ["#ffe066", "#74c0fc", "#ff8fab", "#69db7c"][n]
        body = "".join(line(50, 50, 50 + 46 * math.cos(math.radians(a + n * 11)), 50 + 46 * math.sin(math.radians(a + n * 11)),
                            col, 5, 'opacity="0.8"') for a in range(0, 360, 30))
        body += circle(50, 50, 20, "none", "#ffffff", 4, 'opacity="0.8"')
        add(f"Sprites/Effect/combo_{n}", svg(256, 256, body, vb="0 0 100 100"), 256, 256)
