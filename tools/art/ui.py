"""The UI skin: panels, buttons, tabs, bars, icons, dots, badges, bubbles, title and app icon.

Nine-slice pieces keep every curve inside the border sizes listed in docs/ART.md, so the
middle can stretch. Icons are 128 px, drawn in a 100-unit box without a background so
they sit on any button.
"""
import math

from registry import add
from characters import RUNNER, figure
from items import coin_body
from svg import (INK, circle, ellipse, g, line, path, poly, rect, shine, star, svg, text,
                 lin_grad)

# ---------------------------------------------------------------------------- nine-slice pieces


def panel(w, h, fill, rim, r=32, sw=6, alpha=1.0):
    a = f'fill-opacity="{alpha}"' if alpha < 1 else ""
    return (rect(4, 10, w - 8, h - 14, "#1b1030", rx=r, stroke=None, extra='opacity="0.25"')
            + rect(4, 4, w - 8, h - 14, fill, rx=r, stroke=INK, sw=sw, extra=a)
            + rect(14, 14, w - 28, h - 34, "none", rx=r - 10, stroke=rim, sw=3, extra='opacity="0.8"'))


def button(w, h, top, lip, hi, pressed=False):
    dy = 6 if pressed else 0
    out = rect(4, 12, w - 8, h - 16, lip, rx=36, stroke=INK, sw=5)
    out += rect(4, 4 + dy, w - 8, h - 22, top, rx=36, stroke=INK, sw=5)
    out += rect(24, 14 + dy, w - 48, 16, hi, rx=8, stroke=None, extra='opacity="0.7"')
    return out


BARS = {"01": ("#ff4d6d", "#c9184a", "#ffb3c1"), "02": ("#4dabf7", "#1864ab", "#b9e2ff"),
        "03": ("#69db7c", "#2b8a3e", "#c3fae8"), "04": ("#ffd43b", "#e67700", "#fff3bf")}


def bar_fill(col, dark, light):
    return (rect(2, 2, 252, 44, dark, rx=20, stroke=None)
            + rect(2, 2, 252, 36, col, rx=18, stroke=None)
            + rect(14, 8, 228, 9, light, rx=4.5, stroke=None, extra='opacity="0.85"')
            + rect(2, 2, 252, 44, "none", rx=20, stroke=INK, sw=4))


def make_skin():
    add("UISprite/Panel/panel", svg(192, 192, panel(192, 192, "#fff6e0", "#ffd8a8")), 192, 192)
    add("UISprite/Panel/panel_dark", svg(192, 192, panel(192, 192, "#2b2350", "#6c5ce7", alpha=0.88)), 192, 192)
    add("UISprite/Panel/panel_header", svg(192, 96, rect(4, 4, 184, 84, "#ff8c42", rx=34, sw=5)
                                           + rect(20, 14, 152, 14, "#ffc078", rx=7, stroke=None)), 192, 96)
    add("UISprite/Panel/dim", svg(8, 8, rect(0, 0, 8, 8, "#000000", stroke=None, extra='opacity="0.6"')), 8, 8)
    for name, (t, l, hi, pr) in {"normal": ("#ff922b", "#d9480f", "#ffd8a8", False),
                                 "selected": ("#ffd43b", "#e67700", "#fff9db", True),
                                 "disabled": ("#ced4da", "#868e96", "#f1f3f5", False),
                                 "green": ("#51cf66", "#2b8a3e", "#d3f9d8", False),
                                 "blue": ("#4dabf7", "#1864ab", "#d0ebff", False)}.items():
        add(f"UISprite/Button/button_{name}", svg(240, 120, button(240, 120, t, l, hi, pr)), 240, 120)
    add("UISprite/Tab/tab_bar", svg(1080, 200, rect(-10, 6, 1100, 210, "#3d2c8d", rx=40, sw=6)
                                    + rect(10, 18, 1060, 12, "#7161ef", rx=6, stroke=None)), 1080, 200)
    add("UISprite/Tab/tab_normal", svg(240, 180, rect(8, 16, 224, 156, "#5a4bb5", rx=34, sw=5)
                                       + rect(26, 26, 188, 12, "#8378e0", rx=6, stroke=None)), 240, 180)
    add("UISprite/Tab/tab_selected", svg(240, 180, rect(8, 4, 224, 168, "#f59f00", rx=34, sw=5)
                                         + rect(8, 4, 224, 146, "#ffd43b", rx=34, sw=5)
                                         + rect(26, 16, 188, 14, "#fff3bf", rx=7, stroke=None)), 240, 180)
    add("UISprite/Bar/bar_bg", svg(256, 48, rect(2, 2, 252, 44, "#3b3355", rx=20, sw=4)
                                   + rect(10, 30, 236, 8, "#2a2440", rx=4, stroke=None)), 256, 48)
    add("UISprite/Bar/bar_frame", svg(256, 48, rect(2, 2, 252, 44, "none", rx=20, sw=4)), 256, 48)
    base = "Simple Pixel Gui #1/Pre made/Small elements/All elements/Big bar color "
    for k, (c, d, l) in BARS.items():
        add(base + k, svg(256, 48, bar_fill(c, d, l)), 256, 48)
    for name, (fill, rim) in {"normal": ("#fff6e0", "#ffd8a8"), "highlight": ("#fff3bf", "#ffd43b"),
                              "disable": ("#dee2e6", "#adb5bd")}.items():
        sw = 8 if name == "highlight" else 6
        body = rect(6, 6, 148, 148, fill, rx=34, sw=sw) + rect(18, 18, 124, 124, "none", rx=24, stroke=rim, sw=4)
        if name == "highlight":
            body += rect(2, 2, 156, 156, "none", rx=38, stroke="#ff922b", sw=4)
        add(f"UISprite/Upgrade/frame_{name}", svg(160, 160, body), 160, 160)


# ---------------------------------------------------------------------------- icons

def ic(name, body):
    add(f"UISprite/Icons/{name}", svg(128, 128, body, vb="0 0 100 100"), 128, 128)


def note():
    return (rect(36, 22, 8, 50, "#7950f2", rx=3, sw=2.6) + rect(70, 14, 8, 50, "#7950f2", rx=3, sw=2.6)
            + poly([(36, 22), (78, 12), (78, 26), (36, 36)], "#7950f2")
            + ellipse(32, 74, 13, 10, "#9775fa") + ellipse(66, 66, 13, 10, "#9775fa")
            + shine(28, 70, 4, 2.5, -30))


def speaker():
    return (path("M14,40 L30,40 L50,22 L50,78 L30,60 L14,60 Z", "#20c997")
            + shine(24, 45, 5, 3, 0))


def waves():
    return (path("M60,36 Q70,50 60,64", "none", INK, 9) + path("M60,36 Q70,50 60,64", "none", "#20c997", 4.5)
            + path("M70,26 Q86,50 70,74", "none", INK, 9) + path("M70,26 Q86,50 70,74", "none", "#20c997", 4.5))


def cross():
    return (line(18, 18, 82, 82, INK, 14) + line(18, 18, 82, 82, "#ff4d6d", 8)
            + line(82, 18, 18, 82, INK, 14) + line(82, 18, 18, 82, "#ff4d6d", 8))


def diamond(cx=50, cy=50, s=1.0):
    pts = lambda L: [(cx + x * s, cy + y * s) for x, y in L]
    return (poly(pts([(-30, -14), (-16, -30), (16, -30), (30, -14), (0, 34)]), "#4dd0e1")
            + poly(pts([(-30, -14), (30, -14), (0, 34)]), "#26a6c9", None)
            + poly(pts([(-14, -14), (14, -14), (0, 34)]), "#7ee8fa", None)
            + poly(pts([(-16, -30), (-8, -14), (8, -14), (16, -30)]), "#b2f5ff", None)
            + poly(pts([(-30, -14), (-16, -30), (16, -30), (30, -14), (0, 34)]), "none")
            + line(cx - 30 * s, cy - 14 * s, cx + 30 * s, cy - 14 * s, INK, 2)
            + star(cx + 20 * s, cy - 28 * s, 7 * s, 2.2 * s, "#ffffff", None, n=4))


def gear():
    out = ""
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5 + 11.25)
        r = 40 if k % 2 == 0 else 31
        for da in (-7, 7):
            aa = a + math.radians(da)
            pts.append((50 + r * math.cos(aa), 50 + r * math.sin(aa)))
    out += poly(pts, "#adb5bd")
    out += circle(50, 50, 14, "#fff6e0") + shine(38, 32, 8, 4, -30, 0.5)
    return out


def padlock(open_=False):
    shackle = "M32,46 L32,30 C32,10 68,10 68,30 L68,46" if not open_ else "M32,46 L32,32 C32,14 68,14 68,32 L68,36"
    off = "" if not open_ else 'transform="translate(18 -4)"'
    return (f'<g {off}>' + path(shackle, "none", INK, 14) + path(shackle, "none", "#ced4da", 7) + '</g>'
            + rect(22, 44, 56, 44, "#ffc300", rx=10) + circle(50, 62, 6, INK, None) + rect(47, 62, 6, 14, INK, rx=2, stroke=None)
            + shine(32, 52, 6, 3, 0))


def make_icons():
    ic("music_on", note())
    ic("music_mute", g(note(), extra='opacity="0.55"') + cross())
    ic("sound_on", speaker() + waves())
    ic("sound_mute", g(speaker(), extra='opacity="0.55"') + cross())
    ic("crystal", diamond())
    ic("coin_dummy", coin_body(50, 50, 42))
    ic("gold", coin_body(50, 50, 42))
    ic("settings", gear())
    ic("pause", rect(24, 18, 18, 64, "#ffffff", rx=6, sw=4) + rect(58, 18, 18, 64, "#ffffff", rx=6, sw=4))
    ic("play", path("M30,16 L82,50 L30,84 Z", "#51cf66", INK, 4) + shine(40, 38, 5, 9, 0))
    ic("home", poly([(50, 12), (90, 48), (80, 48), (80, 86), (20, 86), (20, 48), (10, 48)], "#ff922b")
       + rect(40, 58, 20, 28, "#8d5a2b", rx=3, sw=3) + rect(62, 20, 10, 18, "#e03131", sw=3))
    ic("upgrade", path("M50,8 L86,46 L64,46 L64,88 L36,88 L36,46 L14,46 Z", "#51cf66")
       + star(78, 78, 10, 4, "#ffe066", INK, 2) + shine(44, 40, 4, 10, 0))
    ic("shop", path("M18,36 L82,36 L76,88 L24,88 Z", "#ff6b9a") + path("M36,40 L36,26 C36,10 64,10 64,26 L64,40", "none", INK, 5)
       + circle(36, 42, 3.5, INK, None) + circle(64, 42, 3.5, INK, None) + star(50, 64, 12, 5, "#fff3bf", INK, 2))
    ic("leaderboard", rect(8, 54, 28, 34, "#74c0fc", rx=3) + rect(36, 36, 28, 52, "#ffd43b", rx=3)
       + rect(64, 64, 28, 24, "#ffa94d", rx=3) + text(50, 70, "1", 22, "#ffffff", INK, 2)
       + star(50, 20, 13, 5.5, "#ffe066", INK, 2.4))
    ic("ads", rect(8, 20, 84, 60, "#ff4d6d", rx=14) + text(40, 63, "AD", 30, "#ffffff", INK, 2.5)
       + path("M66,38 L82,50 L66,62 Z", "#ffffff", INK, 2.5))
    ic("noads", rect(8, 20, 84, 60, "#adb5bd", rx=14) + text(50, 63, "AD", 30, "#ffffff", INK, 2.5) + cross())
    ic("lock", padlock())
    ic("unlock", padlock(True))
    ic("retry", path("M78,50 A28,28 0 1,1 66,27", "none", INK, 15) + path("M78,50 A28,28 0 1,1 66,27", "none", "#4dabf7", 8)
       + poly([(56, 10), (84, 22), (62, 40)], "#4dabf7"))
    ic("close", cross())
    arrow = path("M64,12 L26,50 L64,88 L74,78 L46,50 L74,22 Z", "#ffd43b") + shine(50, 30, 3, 10, 45)
    ic("arrow_left", arrow)
    ic("arrow_right", g(arrow, "translate(100 0) scale(-1 1)"))
    ic("heart", path("M50,86 C20,64 8,46 14,30 C20,14 42,12 50,30 C58,12 80,14 86,30 C92,46 80,64 50,86 Z", "#ff4d6d")
       + shine(30, 32, 8, 5, -30, 0.7))
    ic("heart_beat", g(path("M50,86 C20,64 8,46 14,30 C20,14 42,12 50,30 C58,12 80,14 86,30 C92,46 80,64 50,86 Z", "#ff2e55")
                       + shine(30, 32, 8, 5, -30, 0.7), "translate(50 52) scale(1.12) translate(-50 -52)"))
    ic("heart_empty", path("M50,86 C20,64 8,46 14,30 C20,14 42,12 50,30 C58,12 80,14 86,30 C92,46 80,64 50,86 Z", "#adb5bd")
       + path("M50,30 L44,46 L56,56 L48,72", "none", INK, 2.6))
    ic("quest", rect(18, 14, 64, 76, "#fff6e0", rx=8) + rect(34, 8, 32, 14, "#adb5bd", rx=4)
       + "".join(line(30, 40 + k * 14, 70, 40 + k * 14, "#868e96", 4) + path(f"M22,{38+k*14} l3,3 l5,-6", "none", "#40c057", 3) for k in range(3)))
    ic("gift", rect(14, 42, 72, 46, "#ff6b9a", rx=6) + rect(10, 30, 80, 16, "#ff8fab", rx=5)
       + rect(44, 30, 12, 58, "#ffd43b", sw=2.5) + path("M50,30 C36,8 20,22 50,30 C80,22 64,8 50,30 Z", "#ffd43b"))
    ic("graphic", rect(10, 18, 80, 54, "#4dabf7", rx=8) + rect(38, 72, 24, 10, "#868e96", sw=2.5) + rect(26, 82, 48, 8, "#868e96", rx=3, sw=2.5)
       + star(50, 45, 16, 6, "#ffe066", INK, 2) + star(74, 30, 6, 2.2, "#ffffff", None, n=4))
    ic("hand", path("M40,90 C28,84 20,70 18,60 C16,54 22,50 28,56 L36,64 L36,22 C36,14 48,14 48,22 L48,46 "
                    "C48,40 60,40 60,48 C60,42 72,42 72,50 C72,46 82,46 82,54 L82,70 C82,82 72,90 62,90 Z", "#ffe0c2")
       + line(48, 48, 48, 60, INK, 2) + line(60, 50, 60, 62, INK, 2) + line(72, 52, 72, 64, INK, 2))
    ic("kill", path("M22,44 C22,34 32,30 38,36 C40,28 52,28 54,36 C58,30 68,32 68,40 C74,36 82,42 80,50 L78,72 "
                    "C76,84 64,90 50,90 C34,90 22,80 22,66 Z", "#ffe0c2")
       + line(38, 36, 38, 54, INK, 2) + line(54, 36, 54, 54, INK, 2) + line(68, 40, 68, 56, INK, 2)
       + star(80, 18, 10, 4, "#ffe066", INK, 2))
    ic("distance", rect(22, 10, 6, 82, "#868e96", rx=3, sw=2.5)
       + path("M28,14 L84,14 L74,30 L84,46 L28,46 Z", "#ff4d6d")
       + rect(28, 14, 14, 16, "#ffffff", stroke=None) + rect(56, 14, 14, 16, "#ffffff", stroke=None)
       + rect(42, 30, 14, 16, "#ffffff", stroke=None) + path("M28,14 L84,14 L74,30 L84,46 L28,46 Z", "none"))


UPGRADES = {
    "hp": lambda: path("M50,86 C20,64 8,46 14,30 C20,14 42,12 50,30 C58,12 80,14 86,30 C92,46 80,64 50,86 Z", "#ff4d6d")
    + rect(44, 34, 12, 32, "#ffffff", rx=3, sw=2) + rect(34, 44, 32, 12, "#ffffff", rx=3, sw=2),
    "speed": lambda: "".join(line(10, y, 36, y, "#4dabf7", 6) for y in (36, 52, 68))
    + path("M34,66 C34,52 44,46 54,48 L60,56 C70,58 84,60 88,68 C90,74 86,78 82,78 L38,78 C35,78 34,74 34,66 Z", "#ffffff")
    + rect(34, 74, 56, 7, "#4dabf7", rx=3, sw=2.4),
    "boost": lambda: poly([(58, 8), (28, 54), (48, 54), (40, 92), (74, 40), (54, 40), (66, 8)], "#ffd43b")
    + shine(52, 28, 3, 8, 30),
    "fever": lambda: path("M50,8 C58,28 80,36 78,62 C76,82 62,92 50,92 C38,92 24,82 22,62 C21,46 32,40 34,26 "
                          "C40,34 44,40 44,46 C50,36 52,22 50,8 Z", "#ff6b35")
    + path("M50,50 C56,60 64,64 62,76 C60,86 40,86 38,76 C36,66 46,60 50,50 Z", "#ffd23f", INK, 2),
    "debuff": lambda: path("M50,8 L84,22 L80,56 C76,76 62,86 50,92 C38,86 24,76 20,56 L16,22 Z", "#845ef7")
    + path("M50,18 L74,28 L71,54 C68,70 58,78 50,82 Z", "#b197fc", None) + circle(50, 48, 12, "#ffffff", INK, 2.4)
    + line(50, 48, 50, 40, INK, 2.4) + line(50, 48, 56, 50, INK, 2.4),
    "score": lambda: star(50, 52, 42, 18, "#ffd43b") + text(50, 64, "+", 34, "#ffffff", INK, 2.5),
    "recovery": lambda: rect(40, 8, 20, 12, "#c08552", rx=3)
    + path("M42,20 L42,32 C20,40 14,60 22,76 C28,90 72,90 78,76 C86,60 80,40 58,32 L58,20 Z", "#69db7c")
    + rect(44, 48, 12, 28, "#ffffff", rx=3, sw=2) + rect(36, 56, 28, 12, "#ffffff", rx=3, sw=2)
    + shine(32, 50, 4, 9, 20),
}


def make_upgrades():
    for name, fn in UPGRADES.items():
        add(f"UISprite/Upgrade/{name}", svg(128, 128, fn(), vb="0 0 100 100"), 128, 128)


def _pile(n, item):
    pos = [(50, 60), (34, 66), (66, 66), (50, 44), (22, 74), (78, 74), (38, 48), (62, 48), (50, 30), (30, 34),
           (70, 34), (50, 78)]
    count = [1, 3, 5, 8, 12][n]
    out = ""
    for k in sorted(range(count), key=lambda k: pos[k][1]):
        x, y = pos[k]
        out += item(x, y)
    if n >= 3:
        out += star(86, 16, 9, 3.6, "#ffffff", INK, 1.8, n=4)
    return out


def make_shop():
    for n in range(5):
        add(f"UISprite/Shop/gold_{n+1}", svg(160, 160, _pile(n, lambda x, y: coin_body(x, y, 16)), vb="0 0 100 100"), 160, 160)
        add(f"UISprite/Shop/dia_{n+1}", svg(160, 160, _pile(n, lambda x, y: diamond(x, y, 0.5)), vb="0 0 100 100"), 160, 160)


def make_misc():
    add("UISprite/Dot/dot_red", svg(40, 40, circle(20, 20, 16, "#ff3b5c", INK, 3.5) + shine(14, 13, 5, 3, -30, 0.7)), 40, 40)
    add("UISprite/Badge/new", svg(96, 48, rect(3, 3, 90, 42, "#ff3b5c", rx=21, sw=4)
                                  + text(48, 34, "NEW", 24, "#ffffff", INK, 3)), 96, 48)
    add("UISprite/Badge/best", svg(96, 96, star(48, 50, 44, 22, "#ffd43b", INK, 4) + text(48, 60, "BEST", 17, "#ffffff", INK, 3)), 96, 96)
    add("UISprite/Bubble/speech", svg(256, 160, path("M34,4 L222,4 C240,4 252,16 252,34 L252,92 C252,110 240,122 222,122 "
                                                      "L148,122 L128,154 L108,122 L34,122 C16,122 4,110 4,92 L4,34 C4,16 16,4 34,4 Z",
                                                      "#ffffff", INK, 5)), 256, 160)
    add("UISprite/Bubble/speech_body", svg(192, 144, rect(4, 4, 184, 136, "#ffffff", rx=36, stroke=INK, sw=5)), 192, 144)
    add("UISprite/Bubble/speech_tail", svg(48, 44, poly([(3, 0), (45, 0), (45, 7), (24, 41), (3, 7)], "#ffffff", None)
                                           + path("M5,7 L24,40 L43,7", "none", INK, 5)), 48, 44)
    # the title: the runner bursting up between the letters
    logo = (text(480, 262, "UPRUSH", 210, INK, INK, 22) + text(480, 250, "UPRUSH", 210, "#ffd43b", INK, 22)
            + text(480, 250, "UPRUSH", 210, "#ffd43b", None)
            + rect(250, 300, 460, 110, "#ff4d6d", rx=55, sw=8) + text(480, 378, "아싸의 역습!", 70, "#ffffff", INK, 6))
    for x, y, r in ((90, 90, 26), (880, 110, 22), (820, 400, 16), (140, 390, 18)):
        logo += star(x, y, r, r * 0.42, "#ffffff", INK, 4)
    add("UISprite/Title/logo", svg(960, 480, logo), 960, 480)
    icon = (rect(0, 0, 100, 100, "url(#bg)", rx=22, stroke=None)
            + "".join(line(50, 50, 50 + 80 * math.cos(math.radians(a)), 50 + 80 * math.sin(math.radians(a)),
                           "#ffd43b", 9, 'opacity="0.5"') for a in range(0, 360, 30))
            + g(figure(dict(RUNNER), "happy"), "translate(6 14) scale(0.88)")
            + rect(1.5, 1.5, 97, 97, "none", rx=21, stroke=INK, sw=3))
    defs = lin_grad("bg", [(0, "#ffa94d", 1), (1, "#ff6b6b", 1)])
    for s in (512, 192, 48):
        add(f"UISprite/AppIcon/icon_{s}", svg(s, s, icon, vb="0 0 100 100", defs=defs), s, s)


def make_banners():
    # the 100-metre milestone banner and the combo label backing
    add("UISprite/Banner/distance", svg(720, 160, poly([(20, 30), (700, 10), (690, 140), (30, 150)], "#ff4d6d", INK, 6)
                                        + poly([(40, 44), (680, 26), (678, 46), (40, 62)], "#ff8fa3", None)
                                        + star(40, 30, 24, 10, "#ffe066", INK, 4) + star(690, 130, 20, 8, "#ffe066", INK, 4)), 720, 160)
    add("UISprite/Banner/combo", svg(320, 120, rect(6, 6, 308, 100, "#7950f2", rx=50, sw=6)
                                     + rect(30, 18, 260, 16, "#b197fc", rx=8, stroke=None)), 320, 120)


def make_all():
    make_banners()
    make_skin()
    make_icons()
    make_upgrades()
    make_shop()
    make_misc()
