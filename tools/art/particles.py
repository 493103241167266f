"""Particle pictures: small soft shapes that the particle emitters spray, tint, grow and fade
(the fever flames, the runner's smoke puffs, the speed-up streaks and sparks)."""
from registry import add
from svg import circle, ellipse, path, star, svg, rad_grad, lin_grad


def flame():
    glow = rad_grad("fl", [(0, "#ffffff", 1), (0.35, "#fff3bf", 1), (0.7, "#ffa94d", 0.9), (1, "#ff6b00", 0)],
                    cy=0.62, r=0.5)
    body = path("M50,6 C66,30 86,48 86,66 C86,86 70,96 50,96 C30,96 14,86 14,66 C14,48 34,30 50,6 Z",
                "url(#fl)", None)
    return svg(64, 64, body, vb="0 0 100 100", defs=glow)


def smoke():
    soft = rad_grad("sm", [(0, "#ffffff", 0.95), (0.55, "#f1f3f5", 0.7), (1, "#dee2e6", 0)])
    body = circle(50, 50, 48, "url(#sm)", None)
    body += circle(38, 42, 20, "#ffffff", None, extra='opacity="0.35"')
    return svg(64, 64, body, vb="0 0 100 100", defs=soft)


def streak():
    line = lin_grad("st", [(0, "#ffffff", 0), (0.3, "#ffffff", 0.9), (1, "#ffffff", 0)])
    body = ellipse(10, 60, 6, 58, "url(#st)", None)
    return svg(16, 96, body, vb="0 0 20 120", defs=line)


def spark():
    glow = rad_grad("sp", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
    body = circle(50, 50, 34, "url(#sp)", None)
    body += star(50, 50, 46, 10, "#ffffff", None, n=4, rot=0)
    return svg(32, 32, body, vb="0 0 100 100", defs=glow)


def make_all():
    add("Prefabs/Effect/Particle/flame", flame(), 64, 64)
    add("Prefabs/Effect/Particle/smoke", smoke(), 64, 64)
    add("Prefabs/Effect/Particle/streak", streak(), 16, 96)
    add("Prefabs/Effect/Particle/spark", spark(), 32, 32)
