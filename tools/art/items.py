"""Things on the track: obstacles, pickups, coins, the bonus letters, their shadows and twinkles."""
import math

from registry import add
from characters import shadow_svg
from svg import (INK, circle, ellipse, g, line, path, poly, rect, shine, star, svg, text,
                 rad_grad)

GOLD, GOLD_DARK, GOLD_LIGHT = "#ffd23f", "#f08c00", "#fff3b0"


# ---------------------------------------------------------------------------- coins

def coin_body(cx=50, cy=50, r=44, squeeze=1.0):
    """A gold coin with a star, squeezed horizontally for the spin frames."""
    rx = max(r * squeeze, 6)
    out = ellipse(cx, cy, rx, r, GOLD_DARK)
    if squeeze > 0.3:
        out += ellipse(cx, cy, rx * 0.86, r * 0.86, GOLD, None)
        out += ellipse(cx, cy, rx * 0.66, r * 0.66, "none", GOLD_DARK, 2.4)
        k = r / 44
        out += g(star(0, 0, 20, 9, GOLD_LIGHT, GOLD_DARK, 2.2),
                 f"translate({cx} {cy}) scale({squeeze * k:.3f} {k:.3f})")
        out += shine(cx - rx * 0.42, cy - r * 0.45, rx * 0.22, r * 0.12, -40, 0.7)
    else:
        out += rect(cx - rx * 0.5, cy - r * 0.8, rx, r * 1.6, GOLD, rx=3, stroke=None)
    return out


def make_coins():
    add("Prefabs/Item/Coin", svg(50, 50, coin_body(), vb="0 0 100 100"), 50, 50)
    # The spin never turns fully edge-on: a field of coins spinning in step must stay readable.
    for n, sq in enumerate((1.0, 0.78, 0.45, 0.78)):
        add(f"Prefabs/Item/Coin/spin_{n}", svg(50, 50, coin_body(squeeze=sq), vb="0 0 100 100"), 50, 50)
    add("Prefabs/Item/Coin/shadow", shadow_svg(40, 14), 40, 14)


# ---------------------------------------------------------------------------- obstacles

def book():
    out = path("M8,44 L52,30 L94,46 L50,62 Z", "#ffffff")                        # page block top
    out += path("M8,44 L8,62 L50,80 L50,62 Z", "#f1f1f1")                        # left pages
    out += path("M50,62 L50,80 L94,64 L94,46 Z", "#e9e3d4")                      # right pages
    for i in range(1, 4):
        out += line(8, 44 + 4.5 * i, 50, 62 + 4.5 * i, "#c9c2b0", 1.2)
        out += line(50, 62 + 4.5 * i, 94, 46 + 4.5 * i, "#c9c2b0", 1.2)
    out += path("M6,40 L52,24 L96,41 L50,58 Z", "#3a86ff")                       # cover
    out += path("M50,58 L96,41 L96,46 L50,63 Z", "#265fbf")
    out += path("M6,40 L50,58 L50,63 L6,45 Z", "#2f6fd6")
    out += path("M30,38 L54,30 L70,36 L46,44 Z", "#ffd23f", "#c99700", 1.6)      # label
    out += line(38, 39, 56, 33, "#c99700", 1.4)
    out += path("M18,44 L60,29", "none", "#ffffff", 1.6, 'opacity="0.6"')
    return out


def balloon():
    out = path("M50,70 C46,80 56,86 50,98", "none", INK, 1.8)
    out += path("M50,4 C74,4 84,24 82,40 C80,58 62,70 50,70 C38,70 20,58 18,40 C16,24 26,4 50,4 Z",
                "#ff4f6d")
    out += poly([(50, 69), (45, 76), (55, 76)], "#e03553", INK, 2)
    out += shine(36, 22, 6, 11, 25, 0.6) + circle(33, 40, 2.6, "#ffffff", None, extra='opacity="0.6"')
    return out


def cone():
    out = rect(6, 84, 88, 12, "#ff7b00", rx=4)
    out += path("M38,8 L62,8 L82,86 L18,86 Z", "#ff8c1a")
    out += path("M34,28 L66,28 L70,44 L30,44 Z", "#ffffff", None)
    out += path("M27,56 L73,56 L77,70 L23,70 Z", "#ffffff", None)
    out += path("M38,8 L62,8 L82,86 L18,86 Z", "none")
    out += rect(36, 4, 28, 7, "#ff7b00", rx=3)
    out += line(46, 14, 36, 80, "#ffffff", 2.4, 'opacity="0.45"')
    return out


def make_obstacles():
    add("Prefabs/Enemy/Obstacle", svg(84, 72, book(), vb="0 0 100 86"), 84, 72)
    add("Prefabs/Enemy/Obstacle/book", svg(84, 72, book(), vb="0 0 100 86"), 84, 72)
    add("Prefabs/Enemy/Obstacle/balloon", svg(64, 110, balloon(), vb="-4 0 108 100"), 64, 110)
    add("Prefabs/Enemy/Obstacle/cone", svg(64, 92, cone(), vb="0 0 100 100"), 64, 92)


# ---------------------------------------------------------------------------- pickups

def badge(color, dark, inner=""):
    return (circle(50, 50, 45, "#ffffff") + circle(50, 50, 38, color, dark, 3)
            + inner + shine(34, 30, 12, 6, -35, 0.45))


def boost():
    shoe = (path("M24,62 C24,50 34,44 44,46 L52,54 C60,56 72,58 76,64 C78,70 74,72 70,72 "
                 "L28,72 C25,72 24,68 24,62 Z", "#ffffff")
            + rect(24, 68, 54, 6, "#ff5d5d", rx=3, sw=2)
            + line(40, 52, 46, 58, INK, 1.8) + line(36, 56, 42, 62, INK, 1.8)
            + path("M30,48 C22,40 20,34 22,28 C28,34 32,38 36,46 Z", "#8ecae6", INK, 2)
            + path("M34,46 C30,36 32,28 36,24 C38,32 40,38 40,46 Z", "#bde0fe", INK, 2))
    bolt = poly([(62, 18), (48, 44), (58, 44), (52, 62), (72, 34), (61, 34), (68, 18)], "#ffe066", INK, 2.4)
    return badge("#ff8c1a", "#d9480f", shoe + bolt)


def slow():
    snail = (ellipse(44, 72, 28, 7, "#b5e48c", INK, 2.4)
             + path("M66,72 C72,60 76,54 74,46", "none", INK, 6.5) + path("M66,72 C72,60 76,54 74,46", "none", "#b5e48c", 3.6)
             + line(72, 46, 70, 36, INK, 1.8) + line(76, 46, 80, 37, INK, 1.8)
             + circle(70, 35, 2.6, INK, None) + circle(80, 36, 2.6, INK, None)
             + circle(42, 52, 22, "#f4a261"))
    clock = (circle(42, 52, 15, "#ffffff", INK, 2.2) + line(42, 52, 42, 42, INK, 2.4)
             + line(42, 52, 49, 56, INK, 2.4) + circle(42, 52, 2, INK, None))
    zz = text(72, 28, "z", 16, "#ffffff", INK, 2.2) + text(82, 18, "z", 11, "#ffffff", INK, 1.8)
    return badge("#4dabf7", "#1c7ed6", snail + clock + zz)


POTIONS = {"small": ("#ff4d6d", 0.8), "medium": ("#ff5dc8", 0.92), "full": ("#ff2e2e", 1.0)}


def potion(kind):
    col, sc = POTIONS[kind]
    body = (rect(40, 8, 20, 12, "#c08552", rx=3)
            + rect(42, 18, 16, 14, "#e7f5ff", rx=2)
            + path("M42,30 C20,38 14,58 22,76 C28,90 72,90 78,76 C86,58 80,38 58,30 Z", "#e7f5ff")
            + path("M22,58 C38,52 62,64 80,56 C82,64 80,72 78,76 C72,90 28,90 22,76 C19,70 20,64 22,58 Z",
                   col, None)
            + path("M42,30 C20,38 14,58 22,76 C28,90 72,90 78,76 C86,58 80,38 58,30 Z", "none")
            + circle(36, 70, 3.4, "#ffffff", None, extra='opacity="0.6"')
            + circle(60, 76, 2.2, "#ffffff", None, extra='opacity="0.6"')
            + shine(32, 48, 4, 10, 20, 0.7)
            + path("M44,62 C44,56 50,56 50,61 C50,56 56,56 56,62 C56,67 50,71 50,72 C50,71 44,67 44,62 Z",
                   "#ffffff", None, extra='opacity="0.9"'))
    if kind == "full":
        body += star(70, 22, 9, 4, "#ffe066", INK, 1.8)
    if kind == "medium":
        body += star(72, 26, 6, 2.6, "#ffffff", INK, 1.4, n=4)
    return g(body, f"translate(50 90) scale({sc}) translate(-50 -90)")


LETTERS = [("B", "#ff4d6d", "#c9184a"), ("O", "#ff9f1c", "#e85d04"), ("N", "#52b788", "#2d6a4f"),
           ("U", "#4dabf7", "#1864ab"), ("S", "#b185db", "#6a4c93")]


def letter(ch, col, dark, dim=False):
    if dim:
        col, dark = "#c9ccd6", "#8d92a3"
    return (star(50, 50, 47, 38, "#ffffff", INK, 2.6, n=12)
            + circle(50, 50, 36, col, dark, 3)
            + text(50, 66, ch, 46, "#ffffff", dark if not dim else "#8d92a3", 5)
            + ("" if dim else shine(34, 30, 10, 5, -35, 0.5)))


def sparkle(n):
    out = ""
    for i in range(3):
        a = n * 0.8 + i * 2.1
        r = 8 + 6 * ((n + i) % 4) / 3
        out += star(50 + 28 * math.cos(a), 50 + 28 * math.sin(a), r, r * 0.32, "#ffffff", "#ffd23f", 1.6, n=4)
    return out


def make_items():
    add("Prefabs/Item/BoostItem", svg(72, 72, boost(), vb="0 0 100 100"), 72, 72)
    add("Prefabs/Item/SlowItem", svg(72, 72, slow(), vb="0 0 100 100"), 72, 72)
    add("Prefabs/Item/PosionItem", svg(56, 72, potion("small"), vb="11 0 78 100"), 56, 72)
    for kind in POTIONS:
        add(f"Prefabs/Item/PosionItem/{kind}", svg(56, 72, potion(kind), vb="11 0 78 100"), 56, 72)
    add("Prefabs/Item/Alphabet", svg(64, 64, letter(*LETTERS[0]), vb="0 0 100 100"), 64, 64)
    for ch, col, dark in LETTERS:
        add(f"Prefabs/Item/Alphabet/{ch}", svg(64, 64, letter(ch, col, dark), vb="0 0 100 100"), 64, 64)
        add(f"Prefabs/Item/Alphabet/{ch}_dim", svg(64, 64, letter(ch, col, dark, True), vb="0 0 100 100"), 64, 64)
    add("Prefabs/Item/shadow", shadow_svg(48, 16), 48, 16)
    for n in range(4):
        add(f"Prefabs/Item/sparkle_{n}", svg(64, 64, sparkle(n), vb="0 0 100 100"), 64, 64)


def make_all():
    make_coins()
    make_obstacles()
    make_items()
