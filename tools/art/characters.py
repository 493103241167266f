"""The people of uprush: the runner ("아싸"), the popular kids ("인싸") of each stage, the pets.

All figures are chibi style in a 100 x 100 design box, feet near the bottom edge, so one
function draws everybody from a small description (colours, hair, outfit, face, pose).
The runner is seen from behind (running up the track); the popular kids face the player.
"""
import math

from registry import add
from svg import (INK, SW, circle, ellipse, g, limb, line, path, poly, rect, shine, star,
                 svg, text)

SKIN = ["#ffdcbc", "#f5c69c", "#e2a97e"]
SHOE = "#3d3551"


# ---------------------------------------------------------------------------- pieces

def _legs(p, a):
    hx = 7 if p.get("wide") else 6
    out = ""
    for side, off in ((-1, a), (1, -a)):
        x = 50 + side * hx
        foot = 92 - off
        out += limb(x, 74, x + side * 1.0, foot, p["bottom"], 9)
        out += ellipse(x + side * 2.0, foot + 2.5, 6.2, 3.8, p.get("shoes", SHOE))
    return out


def _arms(p, s, back=False):
    bw = p.get("bw", 36)
    out = ""
    for side, swing in ((-1, s), (1, -s)):
        sx = 50 + side * (bw / 2 - 2)
        hx = 50 + side * (bw / 2 + 7)
        hy = 69 + swing
        out += limb(sx, 57, hx, hy, p.get("sleeve", p["top"]), 8)
        out += circle(hx, hy + 1, 4.6, p["skin"])
    return out


def _body(p):
    bw = p.get("bw", 36)
    x = 50 - bw / 2
    out = rect(x, 48, bw, 31, p["top"], rx=11)
    if p.get("skirt"):
        out += path(f"M{x+3},72 L{x+bw-3},72 L{x+bw+3},84 L{x-3},84 Z", p["skirt"])
    return out


def _hair_back(p):
    st = p["hair_style"]
    if st in ("long", "pony"):
        return path("M27,32 C25,10 75,10 73,32 L75,60 C70,64 64,62 62,57 L38,57 "
                    "C36,62 30,64 25,60 Z", p["hair"])
    if st == "bob":
        return path("M26,32 C24,10 76,10 74,32 L75,48 C70,52 30,52 25,48 Z", p["hair"])
    return ""


def _hair_front(p):
    st, c = p["hair_style"], p["hair"]
    if st == "swoop":
        return path("M28,35 C25,14 44,5 57,8 C70,11 76,21 72,35 C67,25 58,21 50,23 "
                    "C43,25 35,28 28,35 Z", c)
    if st == "buzz":
        return path("M30,29 C31,11 69,11 70,29 C62,21 38,21 30,29 Z", c)
    if st in ("long", "pony", "bob"):
        return path("M29,33 C29,13 71,13 71,33 C65,25 57,28 51,21 C45,28 36,25 29,33 Z", c)
    if st == "slick":
        return (path("M29,30 C28,10 72,8 72,30 C66,22 56,18 46,19 C39,20 33,24 29,30 Z", c)
                + path("M40,14 C50,11 60,12 66,17", "none", "#ffffff", 1.6, 'opacity="0.6"'))
    if st == "beanie":
        return (path("M28,29 C27,6 73,6 72,29 Z", p.get("hat", "#e85d75"))
                + rect(26, 24, 48, 8, p.get("hat2", "#ffd166"), rx=4)
                + circle(50, 7, 5, p.get("hat2", "#ffd166")))
    if st == "cap":
        return (path("M29,28 C28,8 72,8 71,28 Z", p.get("hat", "#3a86ff"))
                + path("M50,26 C60,23 76,24 82,29 C74,31 60,31 50,29 Z", p.get("hat", "#3a86ff"))
                + circle(50, 10, 2.5, p.get("hat2", "#ffffff")))
    if st == "messy":
        return path("M28,34 L26,24 L33,26 L33,15 L41,20 L46,9 L52,18 L60,9 L63,20 L71,15 "
                    "L69,26 L75,25 L72,35 C66,26 34,26 28,34 Z", c)
    return ""


def _eyes(p, face):
    y = 34
    out = ""
    if face == "hit":
        for x in (42, 58):
            out += line(x - 3, y - 3, x + 3, y + 3, INK, 2.4) + line(x - 3, y + 3, x + 3, y - 3, INK, 2.4)
        return out
    if face == "dizzy":
        for x in (42, 58):
            out += path(f"M{x},{y} m-1,0 a1,1 0 1,1 2,0 a2.5,2.5 0 1,1 -5,0 a4,4 0 1,1 8,0",
                        "none", INK, 1.6)
        return out
    if face == "blink":
        return line(39, y, 45, y, INK, 2.2) + line(55, y, 61, y, INK, 2.2)
    if face == "happy":
        return (path(f"M38,{y+1} Q42,{y-4} 46,{y+1}", "none", INK, 2.4)
                + path(f"M54,{y+1} Q58,{y-4} 62,{y+1}", "none", INK, 2.4))
    for x in (42, 58):
        out += ellipse(x, y, 2.7, 3.5, INK, None)
        out += circle(x + 0.9, y - 1.2, 1.0, "#ffffff", None)
    if face == "smug":
        out += path(f"M38,{y-3.2} L46,{y-2}", "none", INK, 2.0)
        out += path(f"M54,{y-2} L62,{y-3.2}", "none", INK, 2.0)
    if face == "worried":
        out += path(f"M38,{y-5} L45,{y-7}", "none", INK, 1.8) + path(f"M55,{y-7} L62,{y-5}", "none", INK, 1.8)
    if face == "determined":
        out += path(f"M37,{y-7} L46,{y-4}", "none", INK, 2.2) + path(f"M54,{y-4} L63,{y-7}", "none", INK, 2.2)
    return out


def _mouth(face):
    if face in ("hit",):
        return ellipse(50, 44, 3.2, 3.8, "#7a2e3b", INK, 1.8)
    if face == "dizzy" or face == "worried":
        return path("M44,45 Q47,42 50,45 Q53,48 56,45", "none", INK, 1.8)
    if face == "happy" or face == "determined":
        return path("M44,42 Q50,49 56,42 Z", "#ffffff", INK, 1.8)
    if face == "smug":
        return path("M44,43 Q51,46 57,40", "none", INK, 2.0)
    return path("M45,43 Q50,46 55,43", "none", INK, 2.0)


def _glasses(kind):
    if kind == "round":
        return (circle(42, 34, 6.4, "#ffffff", INK, 2.0, 'fill-opacity="0.25"')
                + circle(58, 34, 6.4, "#ffffff", INK, 2.0, 'fill-opacity="0.25"')
                + line(48.4, 34, 51.6, 34, INK, 2.0))
    if kind == "sun":
        return (path("M34,30 L48,30 L47,37 C46,40 37,40 36,37 Z", "#1d1a2b", INK, 1.8)
                + path("M52,30 L66,30 L64,37 C63,40 54,40 53,37 Z", "#1d1a2b", INK, 1.8)
                + line(48, 31, 52, 31, INK, 1.8)
                + line(37, 32, 41, 32, "#8ecae6", 1.4) + line(55, 32, 59, 32, "#8ecae6", 1.4))
    if kind == "heart":
        return (path("M41,38 C33,32 36,27 41,31 C46,27 49,32 41,38 Z", "#ff4f9a", INK, 1.6)
                + path("M59,38 C51,32 54,27 59,31 C64,27 67,32 59,38 Z", "#ff4f9a", INK, 1.6)
                + line(46, 31, 54, 31, INK, 1.5))
    return ""


def _accessory(p, kind, s):
    bw = p.get("bw", 36)
    rhx, rhy = 50 + (bw / 2 + 7), 69 - s
    lhx, lhy = 50 - (bw / 2 + 7), 69 + s
    if kind == "collar":
        return (poly([(43, 48), (50, 56), (46, 59), (40, 50)], "#ffffff", INK, 1.6)
                + poly([(57, 48), (50, 56), (54, 59), (60, 50)], "#ffffff", INK, 1.6))
    if kind == "tie":
        return poly([(48, 53), (52, 53), (53.5, 66), (50, 70), (46.5, 66)], p.get("tie", "#e63946"), INK, 1.6)
    if kind == "phone":
        return (rect(rhx - 4.5, rhy - 12, 9, 14, "#2b2d42", rx=2, sw=1.8)
                + rect(rhx - 3, rhy - 10.5, 6, 10, "#8ecae6", rx=1, stroke=None))
    if kind == "selfie":
        return (line(rhx, rhy, rhx + 6, 12, "#6c757d", 2.2)
                + rect(rhx + 1, 2, 11, 15, "#ff8fab", rx=2.5, sw=1.8)
                + circle(rhx + 6.5, 6, 1.6, "#2b2d42", None))
    if kind == "coffee":
        return (path(f"M{lhx-5},{lhy-12} L{lhx+5},{lhy-12} L{lhx+4},{lhy+1} L{lhx-4},{lhy+1} Z",
                     "#ffffff", INK, 1.8)
                + rect(lhx - 5.5, lhy - 14, 11, 3.5, "#6f4e37", rx=1.5, sw=1.5)
                + rect(lhx - 4.6, lhy - 8, 9.2, 4, "#2a9d8f", stroke=None))
    if kind == "chain":
        return path("M38,52 Q50,68 62,52", "none", "#ffd43b", 2.6) + circle(50, 61, 2.8, "#ffd43b", INK, 1.4)
    if kind == "glowstick":
        return (line(rhx, rhy + 2, rhx + 3, rhy - 16, "#b8f35a", 8, 'opacity="0.35"')
                + line(rhx, rhy + 2, rhx + 3, rhy - 16, "#d8ff7a", 3.4))
    if kind == "ribbon":
        return (poly([(50, 14), (40, 8), (40, 20)], "#ff5d8f", INK, 1.6)
                + poly([(50, 14), (60, 8), (60, 20)], "#ff5d8f", INK, 1.6) + circle(50, 14, 2.6, "#ff5d8f", INK, 1.4))
    if kind == "pony":
        return path("M70,22 C84,20 86,40 78,50 C80,38 76,30 70,30 Z", p["hair"])
    if kind == "jersey":
        return text(50, 72, str(p.get("number", 7)), 13, "#ffffff", INK, 1.4)
    if kind == "headphones":
        return (path("M28,32 C28,8 72,8 72,32", "none", INK, 5.2) + path("M28,32 C28,8 72,8 72,32", "none", "#ff006e", 2.8)
                + rect(24, 28, 8, 13, "#ff006e", rx=3, sw=1.8) + rect(68, 28, 8, 13, "#ff006e", rx=3, sw=1.8))
    if kind == "tote":
        return (path(f"M{lhx-1},{lhy-4} Q{lhx+2},{lhy-14} {lhx+5},{lhy-4}", "none", INK, 1.8)
                + rect(lhx - 4, lhy - 4, 12, 13, "#f4a261", rx=2, sw=1.8))
    if kind == "sparkle":
        return (star(36, 62, 3, 1.2, "#ffffff", None, n=4) + star(62, 70, 2.4, 1, "#ffffff", None, n=4)
                + star(55, 56, 2, 0.8, "#ffffff", None, n=4))
    if kind == "earring":
        return circle(29, 41, 1.8, "#ffd43b", INK, 1.0) + circle(71, 41, 1.8, "#ffd43b", INK, 1.0)
    if kind == "hoodstrings":
        return line(46, 50, 45, 60, "#ffffff", 1.6) + line(54, 50, 55, 60, "#ffffff", 1.6)
    return ""


def figure(p, face="plain", a=0.0, s=0.0, bob=0.0, back=False, extra_front=""):
    """One chibi in the 100-unit box: a leg phase offset, s arm swing, bob vertical bounce."""
    out = ""
    if not back:
        out += _hair_back(p)
    out += _legs(p, a)
    out += _arms(p, s, back)
    out += _body(p)
    for acc in p.get("body_acc", []):
        out += _accessory(p, acc, s)
    if back:
        out += _backpack(p)
    out += circle(29.5, 35, 4.5, p["skin"]) + circle(70.5, 35, 4.5, p["skin"])
    out += circle(50, 31, 21, p["skin"])
    if back:
        out += _hair_back_view(p)
    else:
        out += ellipse(37, 41, 3.6, 2.2, "#ff8fa3", None, extra='opacity="0.55"')
        out += ellipse(63, 41, 3.6, 2.2, "#ff8fa3", None, extra='opacity="0.55"')
        out += _eyes(p, face) + _mouth(face)
        out += _glasses(p.get("glasses"))
        out += _hair_front(p)
        for acc in p.get("head_acc", []):
            out += _accessory(p, acc, s)
    for acc in p.get("hand_acc", []):
        out += _accessory(p, acc, s)
    out += extra_front
    # shrink a little about the middle so raised feet and bobbing heads stay inside the box
    return g(g(out, f"translate(0 {bob:.2f})"), "translate(50 51) scale(0.9) translate(-50 -51)")


def _backpack(p):
    c, c2 = p.get("pack", "#ff8c42"), p.get("pack2", "#ffb26b")
    return (rect(29, 46, 42, 36, c, rx=12)
            + rect(35, 62, 30, 16, c2, rx=6, sw=2.2)
            + path("M31,56 Q50,62 69,56", "none", INK, 2.0)
            + star(50, 70, 4.2, 1.9, "#ffe066", INK, 1.4)
            + rect(33, 44, 7, 6, p["top"], rx=2, sw=1.8) + rect(60, 44, 7, 6, p["top"], rx=2, sw=1.8))


def _hair_back_view(p):
    return (path("M29,37 C23,13 40,5 52,8 C67,10 77,20 71,39 C63,47 37,47 29,37 Z", p["hair"])
            + path("M48,10 C46,2 54,0 56,4 C53,4 51,7 52,10 Z", p["hair"])
            # a lighter crown, so the back of the head still stands out on the dark night street
            + path("M35,29 C34,17 44,11 53,12 C62,13 68,20 66,29 C59,23 42,23 35,29 Z", "#ffffff", None,
                   extra='opacity="0.2"')
            + path("M38,20 C44,14 56,13 63,19", "none", "#ffffff", 2.0, 'opacity="0.5"'))


# ---------------------------------------------------------------------------- effects around figures

def _flames(t):
    out = ""
    for i, (x, h, c) in enumerate(((24, 56, "#ff6b35"), (50, 76, "#ff9f1c"), (76, 56, "#ff6b35"),
                                    (37, 48, "#ffd23f"), (63, 48, "#ffd23f"))):
        hh = h + 5 * math.sin(t * 1.7 + i * 1.3)
        out += path(f"M{x-15},94 C{x-19},{88-hh*0.6} {x-3},{88-hh*0.8} {x},{88-hh} "
                    f"C{x+3},{88-hh*0.8} {x+19},{88-hh*0.6} {x+15},94 Z", c, None,
                    extra='opacity="0.85"')
    return out


def _sweat(t):
    y = 20 + 2 * (t % 2)
    return (path(f"M76,{y} C72,{y+6} 74,{y+10} 77,{y+10} C80,{y+10} 81,{y+6} 76,{y} Z", "#8ecae6", INK, 1.4)
            + path(f"M22,{y+8} C19,{y+13} 21,{y+16} 23,{y+16} C26,{y+16} 26,{y+13} 22,{y+8} Z",
                   "#8ecae6", INK, 1.4))


def _gloom(t):
    x = 50 + 3 * math.sin(t)
    return (ellipse(x, 9, 16, 6, "#9aa5c4", INK, 1.6) + ellipse(x - 9, 11, 8, 5, "#9aa5c4", INK, 1.6)
            + line(x - 6, 16, x - 8, 21, "#6c8cd5", 1.4) + line(x + 4, 16, x + 2, 22, "#6c8cd5", 1.4))


def _dizzy_stars(t):
    out = ""
    for i in range(3):
        a = t * 0.9 + i * 2.09
        out += star(50 + 20 * math.cos(a), 12 + 4 * math.sin(a), 4.2, 1.8, "#ffe066", INK, 1.2)
    return out


def shadow_svg(w, h):
    return svg(w, h, ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, "#1a1030", None,
                             extra='opacity="0.28"'))


# ---------------------------------------------------------------------------- the runner

RUNNER = {"skin": SKIN[0], "hair": "#3b2c4a", "hair_style": "messy", "top": "#7bc8a4",
          "bottom": "#4a5a8c", "shoes": "#f8f9fa", "glasses": "round", "bw": 36,
          "pack": "#ff8c42", "pack2": "#ffb26b"}
RUNNER_SLOW = dict(RUNNER, top="#8fa8c8", pack="#8c9ac8", pack2="#aab6dc", bottom="#55607f")
RUNNER_FEVER = dict(RUNNER, top="#ff5d5d", pack="#ffd23f", pack2="#fff0a0")


def _runner_frame(p, n, of, speed=1.0, back=True, extra_under="", extra_over="", tilt=0):
    ph = 2 * math.pi * n / of
    a = 5.5 * math.sin(ph) * speed
    s = 6 * math.sin(ph) * speed
    bob = -2.0 * abs(math.sin(ph)) * speed
    body = extra_under + figure(p, "plain", a=a, s=s, bob=bob, back=back) + extra_over
    if tilt:
        body = g(body, f"rotate({tilt} 50 60)")
    return svg(120, 120, body, vb="0 0 100 100")


def make_runner():
    base = "Sprites/Player"
    for n in range(2):
        add(f"{base}/stand_{n}", svg(120, 120, figure(RUNNER, bob=-1.0 * n, back=True), vb="0 0 100 100"), 120, 120)
    for n in range(4):
        add(f"{base}/run_{n}", _runner_frame(RUNNER, n, 4), 120, 120)
        fever_under = _flames(n * 1.6)
        streaks = "".join(line(x, 90 + (n % 2) * 2, x, 97, "#ffffff", 2.2, 'opacity="0.8"') for x in (38, 50, 62))
        add(f"{base}/fever_{n}", _runner_frame(RUNNER_FEVER, n, 4, 1.3, extra_under=fever_under,
                                               extra_over=streaks), 120, 120)
        add(f"{base}/slow_{n}", _runner_frame(RUNNER_SLOW, n, 4, 0.45, extra_over=_sweat(n) + _gloom(n)),
            120, 120)
    front = dict(RUNNER)
    for n, ang in enumerate((-30, -65)):
        body = g(figure(front, "dizzy", a=3, s=10),
                 f"translate(50 62) rotate({ang}) scale(0.78) translate(-50 -55)") + _dizzy_stars(n * 1.5)
        add(f"{base}/down_{n}", svg(120, 120, body, vb="0 0 100 100"), 120, 120)
    body = g(figure(front, "dizzy"), "translate(50 66) rotate(-90) scale(0.8) translate(-50 -52)") + _dizzy_stars(0.7)
    add(f"{base}/lie_0", svg(120, 120, body, vb="0 0 100 100"), 120, 120)
    add(f"{base}/shadow", shadow_svg(72, 24), 72, 24)
    for n in range(4):                                       # revived: halo and little wings
        flap = 8 * math.sin(2 * math.pi * n / 4)
        wings = (path(f"M36,58 C20,{44 - flap:.1f} 6,{50 - flap:.1f} 8,{62 - flap * 0.5:.1f} C16,70 28,68 36,64 Z", "#ffffff", INK, 2.2)
                 + path(f"M64,58 C80,{44 - flap:.1f} 94,{50 - flap:.1f} 92,{62 - flap * 0.5:.1f} C84,70 72,68 64,64 Z", "#ffffff", INK, 2.2))
        halo = ellipse(50, 9, 15, 4.5, "none", "#ffd43b", 3.4)
        glow = circle(50, 54, 42, "#fff3bf", None, extra='opacity="0.45"')
        body = glow + wings + figure(dict(RUNNER), "happy", s=-4, bob=-2 * abs(math.sin(math.pi * n / 4))) + halo
        add(f"{base}/revive_{n}", svg(120, 120, body, vb="0 0 100 100"), 120, 120)
    # the runner's face, front view, for the app icon and the title
    return front


# ---------------------------------------------------------------------------- the popular kids

SCHOOL = {
    "Nomal": {"skin": SKIN[0], "hair": "#6b3e26", "hair_style": "swoop", "top": "#243b6b",
              "bottom": "#3a3f58", "body_acc": ["collar", "tie"], "hand_acc": ["phone"]},
    "Tank": {"skin": SKIN[1], "hair": "#2b2024", "hair_style": "buzz", "top": "#e63946",
             "bottom": "#2b2d42", "bw": 48, "wide": True, "body_acc": ["jersey"], "number": 9,
             "sleeve": "#e63946"},
    "Girl": {"skin": SKIN[0], "hair": "#a0522d", "hair_style": "pony", "top": "#243b6b",
             "bottom": SKIN[0], "skirt": "#7d4e9e", "body_acc": ["collar", "tie"], "tie": "#ff5d8f",
             "head_acc": ["pony", "ribbon"], "hand_acc": ["selfie"]},
}
GANGNAM = {
    "Nomal": {"skin": SKIN[1], "hair": "#2b2024", "hair_style": "beanie", "hat": "#ff7b00",
              "hat2": "#ffe066", "top": "#4cc9f0", "bottom": "#5a5f7a", "body_acc": ["hoodstrings"],
              "hand_acc": ["coffee"]},
    "Tank": {"skin": SKIN[2], "hair": "#2b2024", "hair_style": "cap", "hat": "#2a9d8f", "top": "#2a9d8f",
             "sleeve": "#f1faee", "bottom": "#264653", "bw": 48, "wide": True, "body_acc": ["jersey"],
             "number": 23, "glasses": "sun"},
    "Girl": {"skin": SKIN[0], "hair": "#3b2c4a", "hair_style": "bob", "top": "#ffafcc",
             "bottom": "#4a5a8c", "head_acc": ["earring"], "hand_acc": ["tote", "phone"],
             "glasses": None},
}
NIGHT = {
    "Nomal": {"skin": SKIN[0], "hair": "#14213d", "hair_style": "slick", "top": "#ff4fd8",
              "sleeve": "#ff85e4", "bottom": "#f1f3f5", "glasses": "sun", "body_acc": ["chain"],
              "hand_acc": ["glowstick"]},
    "Tank": {"skin": SKIN[2], "hair": "#1a1a1a", "hair_style": "buzz", "top": "#3bf4fb",
             "bottom": "#ffe066", "bw": 48, "wide": True, "body_acc": ["chain"], "glasses": "sun",
             "head_acc": ["earring"]},
    "Girl": {"skin": SKIN[1], "hair": "#f72585", "hair_style": "long", "top": "#b5179e",
             "bottom": SKIN[1], "skirt": "#7209b7", "body_acc": ["sparkle"], "glasses": "heart",
             "head_acc": ["headphones"], "hand_acc": ["glowstick"]},
}
STAGE_SETS = {"school": SCHOOL, "gangnam": GANGNAM, "gangnamNight": NIGHT}


def _enemy(p, face, a, s, bob, tilt=0, squash=1.0, over=""):
    body = figure(p, face, a=a, s=s, bob=bob)
    if squash != 1.0:
        body = g(body, f"translate(0 {96*(1-squash):.2f}) scale(1 {squash})")
    if tilt:
        body = g(body, f"translate(50 60) scale(0.88) rotate({tilt} 0 30) translate(-50 -60)")
    return svg(80, 80, body + over, vb="0 0 100 100")


def _couple_frame(kinds, face, bob, tilt=0, over=""):
    """Two kids side by side, holding hands, with a heart over them (they never walk)."""
    a = g(figure(kinds["Nomal"], face, s=-4), f"translate(-2 {30 + bob:.2f}) scale(0.64)")
    b = g(figure(kinds["Girl"], face, s=4), f"translate(38 {30 - bob:.2f}) scale(0.64)")
    heart = path("M50,30 C40,22 40,12 46,12 C49,12 50,15 50,16 C50,15 51,12 54,12 C60,12 60,22 50,30 Z",
                 "#ff4d6d", INK, 1.8)
    body = a + b + line(44, 75, 56, 75, INK, 4) + (heart if face != "hit" else "")
    if tilt:
        body = g(body, f"translate(50 60) scale(0.88) rotate({tilt} 0 30) translate(-50 -60)")
    return svg(80, 80, body + over, vb="0 0 100 100")


def _scooter():
    return (rect(24, 82, 52, 6, "#ff922b", rx=3, sw=2) + circle(28, 90, 4.5, "#495057", INK, 2)
            + circle(72, 90, 4.5, "#495057", INK, 2) + line(72, 84, 76, 50, INK, 3.2) + line(70, 50, 82, 50, INK, 3.2))


def _driver_frame(p, face, bob, tilt=0, over=""):
    rider = g(figure(dict(p, hand_acc=[]), face, a=0, s=-3, bob=bob), "translate(9 0) scale(0.8)")
    body = _scooter() + rider
    if tilt:
        body = g(body, f"translate(50 60) scale(0.88) rotate({tilt} 0 30) translate(-50 -60)")
    return svg(80, 80, body + over, vb="0 0 100 100")


def _drunk_frame(p, face, sway, tilt_extra=0, over=""):
    q = dict(p, glasses=None, hand_acc=[], head_acc=[])
    cheeks = ellipse(37, 41, 5, 3, "#ff4d6d", None, extra='opacity="0.7"') + ellipse(63, 41, 5, 3, "#ff4d6d", None, extra='opacity="0.7"')
    tie = rect(27, 20, 46, 6, "#e63946", rx=3, sw=1.8) + poly([(72, 22), (84, 16), (82, 28)], "#e63946", INK, 1.8)
    body = figure(q, face, a=2 * sway, s=6 * sway, extra_front=cheeks + tie)
    return svg(80, 80, g(body, f"translate(50 60) scale(0.9) rotate({8 * sway + tilt_extra:.1f} 0 30) translate(-50 -60)")
               + over, vb="0 0 100 100")


def make_extra_kinds(root):
    """Couple, Driver and Drunk: kinds the enemy can be set to, drawn for every stage."""
    for stage, kinds in STAGE_SETS.items():
        c = f"{root}/{stage}/Couple"
        d = f"{root}/{stage}/Driver"
        k = f"{root}/{stage}/Drunk"
        driver = dict(kinds["Nomal"], hair_style="cap", hat="#ffd43b", hat2="#ffffff")
        for n in range(2):
            add(f"{c}/idle_{n}", _couple_frame(kinds, "happy", -1.0 * n), 80, 80)
            add(f"{d}/idle_{n}", _driver_frame(driver, "smug", -1.0 * n), 80, 80)
            add(f"{k}/idle_{n}", _drunk_frame(kinds["Nomal"], "blink" if n else "smug", 0.6 * (1 - 2 * n)), 80, 80)
        for n in range(4):
            ph = 2 * math.pi * n / 4
            add(f"{c}/walk_{n}", _couple_frame(kinds, "happy", 1.5 * math.sin(ph)), 80, 80)
            add(f"{d}/walk_{n}", _driver_frame(driver, "smug", -1.0 * abs(math.sin(ph)), tilt=3 * math.sin(ph)), 80, 80)
            add(f"{k}/walk_{n}", _drunk_frame(kinds["Nomal"], "smug", math.sin(ph)), 80, 80)
        for n, t in enumerate((14, -18)):
            stars = _dizzy_stars(0.3 + 1.3 * n)
            add(f"{c}/hit_{n}", _couple_frame(kinds, "hit", 0, tilt=t, over=stars), 80, 80)
            add(f"{d}/hit_{n}", _driver_frame(dict(driver, glasses=None), "hit", 0, tilt=t, over=stars), 80, 80)
            add(f"{k}/hit_{n}", _drunk_frame(kinds["Nomal"], "hit", 0, tilt_extra=t, over=stars), 80, 80)


def make_enemies():
    root = "Prefabs/Enemy/Nomal"
    make_extra_kinds(root)
    for stage, kinds in STAGE_SETS.items():
        for kind, p in kinds.items():
            base = f"{root}/{stage}/{kind}"
            smug = "smug" if not p.get("glasses") else "plain"
            add(f"{base}/idle_0", _enemy(p, smug, 0, 0, 0), 80, 80)
            add(f"{base}/idle_1", _enemy(p, "blink" if not p.get("glasses") else smug, 0, 1, -1.2), 80, 80)
            for n in range(4):
                ph = 2 * math.pi * n / 4
                add(f"{base}/walk_{n}", _enemy(p, smug, 4 * math.sin(ph), 5 * math.sin(ph),
                                               -1.5 * abs(math.sin(ph))), 80, 80)
            stars = _dizzy_stars(0.3)
            add(f"{base}/hit_0", _enemy(dict(p, glasses=None), "hit", 3, 10, 0, tilt=14, over=stars), 80, 80)
            add(f"{base}/hit_1", _enemy(dict(p, glasses=None), "hit", -3, -10, 0, tilt=-18, squash=0.9,
                                        over=_dizzy_stars(1.6)), 80, 80)
    add(root, _enemy(SCHOOL["Nomal"], "smug", 0, 0, 0), 80, 80)
    add(f"{root}/shadow", shadow_svg(64, 24), 64, 24)


# ---------------------------------------------------------------------------- pets

def _dog(t):
    hop = -3 * abs(math.sin(t))
    out = ellipse(50, 70, 22, 16, "#e9c46a")                     # body
    out += path("M70,64 C80,56 84,60 80,66", "none", INK, 3.6) + path("M70,64 C80,56 84,60 80,66", "none", "#e9c46a", 2)
    out += limb(38, 80, 38, 90, "#e9c46a", 7) + limb(60, 80, 60, 90, "#e9c46a", 7)
    out += circle(44, 44, 18, "#e9c46a")
    out += path("M28,34 C20,40 22,56 30,52 Z", "#a0522d") + path("M60,34 C68,40 66,56 58,52 Z", "#a0522d")
    out += ellipse(44, 51, 8, 6, "#fff3d6", INK, 1.8) + ellipse(44, 48, 3, 2.2, INK, None)
    out += circle(37, 41, 2.4, INK, None) + circle(51, 41, 2.4, INK, None)
    out += path("M44,53 Q44,58 47,58", "none", INK, 1.4) + ellipse(47, 58, 2, 2.5, "#ff5d8f", INK, 1)
    return g(out, f"translate(0 {hop:.2f})")


def _cat(t):
    bob = -1.5 * abs(math.sin(t))
    out = path(f"M70,80 C84,76 82,{54+3*math.sin(t)} 76,{50+3*math.sin(t)}", "none", INK, 5) + \
        path(f"M70,80 C84,76 82,{54+3*math.sin(t)} 76,{50+3*math.sin(t)}", "none", "#6d6875", 3)
    out += ellipse(50, 74, 20, 15, "#6d6875")
    out += poly([(34, 34), (36, 18), (46, 28)], "#6d6875") + poly([(66, 34), (64, 18), (54, 28)], "#6d6875")
    out += circle(50, 44, 17, "#6d6875")
    out += poly([(37, 31), (38, 23), (43, 29)], "#ffafcc", None) + poly([(63, 31), (62, 23), (57, 29)], "#ffafcc", None)
    out += ellipse(43, 43, 3, 3.6, "#ffe066", INK, 1.2) + ellipse(57, 43, 3, 3.6, "#ffe066", INK, 1.2)
    out += line(43, 40.5, 43, 45.5, INK, 1.4) + line(57, 40.5, 57, 45.5, INK, 1.4)
    out += poly([(48, 49), (52, 49), (50, 51.5)], "#ff8fab", INK, 1)
    out += path("M46,53 Q48,55 50,52 Q52,55 54,53", "none", INK, 1.3)
    for y in (49, 52):
        out += line(30, y, 40, y + 0.5, INK, 1) + line(60, y + 0.5, 70, y, INK, 1)
    return g(out, f"translate(0 {bob:.2f})")


def _elf(t):
    fl = 3 * math.sin(t)
    wing = 10 + 4 * math.cos(t * 2)
    out = ellipse(34, 52, wing, 16, "#bde0fe", INK, 1.8, 'opacity="0.85" transform="rotate(-25 34 52)"')
    out += ellipse(66, 52, wing, 16, "#bde0fe", INK, 1.8, 'opacity="0.85" transform="rotate(25 66 52)"')
    out += path("M40,60 L60,60 L64,84 L36,84 Z", "#80ed99")
    out += circle(50, 44, 15, SKIN[0])
    out += poly([(35, 44), (24, 36), (37, 40)], SKIN[0]) + poly([(65, 44), (76, 36), (63, 40)], SKIN[0])
    out += path("M34,42 C32,22 68,22 66,42 C60,34 40,34 34,42 Z", "#ffd166")
    out += path("M36,33 L50,6 L64,33 Z", "#38b000") + circle(50, 6, 3, "#ffe066", INK, 1.2)
    out += circle(44, 46, 2.2, INK, None) + circle(56, 46, 2.2, INK, None)
    out += path("M46,51 Q50,54 54,51", "none", INK, 1.5)
    out += star(76, 70, 3.5, 1.4, "#ffe066", INK, 1, n=4)
    return g(out, f"translate(0 {fl:.2f})")


def make_pets():
    for name, fn in (("dog", _dog), ("cat", _cat), ("elf", _elf)):
        for n in range(2):
            add(f"Sprites/Pet/{name}_{n}", svg(72, 72, fn(n * 1.6), vb="0 0 100 100"), 72, 72)


def runner_face(scale_box=100):
    """The runner's face (front view, head and shoulders) for icons."""
    p = dict(RUNNER)
    return figure(p, "happy")


def make_all():
    make_runner()
    make_enemies()
    make_pets()
