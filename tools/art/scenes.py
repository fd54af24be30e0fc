"""Backgrounds and scene props. Backgrounds are 1136 x 768 with what matters inside the central
1024 x 600 (x 56..1080, y 84..684 in SVG coordinates)."""
import math
import random

from svg import (OUT, C, g, circle, ellipse, rect, path, poly, line, fmt, lin_grad, rad_grad,
                 cloud, text, star_points, heart_path, rounded_blob)

W, H = 1136, 768

# The control bar's band: the activities' buttons cover the background's rows 0..CONTROL_BAND
# (on the shortest screens; less on others), except between the two groups of buttons, at
# x GAP_X0..GAP_X1. No sun, letter or other thing to look at goes under a button there.
CONTROL_BAND = 200
GAP_X0, GAP_X1 = 350, 630
GAP_SUN = (490, 122, 44)  # a sun that fits the gap: x, y, radius


def sky(gid="sky", top="#7fd0ff", bottom="#dff6ff"):
    return lin_grad(gid, [(0, top), (1, bottom)]), rect(0, 0, W, H, f"url(#{gid})", sw=0)


def sun(x, y, r=60, face=True):
    s = ""
    for k in range(12):
        a = math.radians(30 * k)
        s += line(x + (r + 14) * math.cos(a), y + (r + 14) * math.sin(a),
                  x + (r + 40) * math.cos(a), y + (r + 40) * math.sin(a), C["yellow_d"], 10)
    s += circle(x, y, r, C["yellow"], sw=6)
    if face:
        s += circle(x - r * 0.3, y - r * 0.1, r * 0.09, OUT, sw=0)
        s += circle(x + r * 0.3, y - r * 0.1, r * 0.09, OUT, sw=0)
        s += path(f"M {x - r * 0.32} {y + r * 0.2} Q {x} {y + r * 0.5} {x + r * 0.32} {y + r * 0.2}",
                  "none", sw=5)
        s += ellipse(x - r * 0.55, y + r * 0.18, r * 0.14, r * 0.08, C["orange"], sw=0,
                     opacity=0.6)
        s += ellipse(x + r * 0.55, y + r * 0.18, r * 0.14, r * 0.08, C["orange"], sw=0,
                     opacity=0.6)
    return s


def hill(y0, amp, colour, phase=0.0, waves=1.5, sw=6, bottom=H + 10):
    pts = []
    for i in range(0, 41):
        x = -20 + i * (W + 40) / 40
        y = y0 - amp * math.sin(phase + waves * math.pi * i / 40)
        pts.append((x, y))
    d = f"M {fmt(pts[0][0])} {fmt(pts[0][1])} "
    for i in range(1, len(pts)):
        d += f"L {fmt(pts[i][0])} {fmt(pts[i][1])} "
    d += f"L {W + 20} {bottom} L -20 {bottom} Z"
    return path(d, colour, sw=sw)


def tree(x, y, s=1.0, crown=None, kind="round"):
    crown = crown or C["green"]
    t = rect(x - 14 * s, y - 90 * s, 28 * s, 95 * s, C["brown"], rx=8 * s)
    if kind == "round":
        c = (circle(x - 40 * s, y - 120 * s, 45 * s, crown) + circle(x + 40 * s, y - 120 * s, 45 * s, crown)
             + circle(x, y - 165 * s, 60 * s, crown))
        c += (circle(x - 40 * s, y - 120 * s, 40 * s, crown, sw=0) +
              circle(x + 40 * s, y - 120 * s, 40 * s, crown, sw=0))
        c += circle(x - 20 * s, y - 185 * s, 14 * s, "#ffffff", sw=0, opacity=0.25)
        for dx, dy in ((-35, -130), (30, -150), (0, -105), (10, -190)):
            c += circle(x + dx * s, y + dy * s, 7 * s, C["red"], sw=3)
    else:  # pine
        c = poly([(x, y - 250 * s), (x - 70 * s, y - 60 * s), (x + 70 * s, y - 60 * s)], crown)
    return t + c


def bush(x, y, s=1.0, colour=None):
    colour = colour or C["green_d"]
    b = (circle(x - 30 * s, y, 30 * s, colour) + circle(x + 30 * s, y, 30 * s, colour) +
         circle(x, y - 18 * s, 36 * s, colour))
    b += circle(x - 30 * s, y, 26 * s, colour, sw=0) + circle(x + 30 * s, y, 26 * s, colour, sw=0)
    return b


def flower(x, y, s=1.0, petal=None, stem=True):
    petal = petal or C["pink"]
    f = ""
    if stem:
        f += line(x, y, x, y + 30 * s, C["green_d"], 5 * s)
    for k in range(5):
        a = math.radians(72 * k)
        f += circle(x + 9 * s * math.cos(a), y + 9 * s * math.sin(a), 7 * s, petal, sw=2.5)
    f += circle(x, y, 6 * s, C["yellow"], sw=2.5)
    return f


def flowers(n, x0, x1, y0, y1, seed, s=1.0):
    rnd = random.Random(seed)
    cols = [C["pink"], C["yellow"], "#ffffff", C["purple"], C["orange"], C["red"]]
    return "".join(flower(rnd.uniform(x0, x1), rnd.uniform(y0, y1), s * rnd.uniform(0.8, 1.2),
                          rnd.choice(cols)) for _ in range(n))


def grass_tufts(n, x0, x1, y0, y1, seed, colour=None):
    rnd = random.Random(seed)
    colour = colour or C["green_d"]
    s = ""
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        s += path(f"M {fmt(x - 10)} {fmt(y)} Q {fmt(x - 8)} {fmt(y - 14)} {fmt(x - 12)} {fmt(y - 20)} "
                  f"M {fmt(x)} {fmt(y)} Q {fmt(x)} {fmt(y - 18)} {fmt(x + 2)} {fmt(y - 26)} "
                  f"M {fmt(x + 10)} {fmt(y)} Q {fmt(x + 9)} {fmt(y - 14)} {fmt(x + 14)} {fmt(y - 20)}",
                  "none", stroke=colour, sw=4)
    return s


def fence(x0, x1, y, h=70, colour="#ffffff"):
    s = rect(x0, y - h * 0.7, x1 - x0, 12, colour, rx=5) + rect(x0, y - h * 0.3, x1 - x0, 12, colour,
                                                               rx=5)
    x = x0 + 10
    while x < x1 - 10:
        s += path(f"M {x - 11} {y} L {x - 11} {y - h + 10} L {x} {y - h} L {x + 11} {y - h + 10} "
                  f"L {x + 11} {y} Z", colour, sw=4)
        x += 48
    return s


def school(x, y, s=1.0):
    """A little red school house with a bell tower; (x, y) = bottom centre."""
    b = rect(x - 150 * s, y - 170 * s, 300 * s, 170 * s, "#f26b5b")
    b += poly([(x - 175 * s, y - 165 * s), (x, y - 265 * s), (x + 175 * s, y - 165 * s)], "#8a4b6b")
    b += rect(x - 35 * s, y - 330 * s, 70 * s, 80 * s, "#f26b5b")
    b += poly([(x - 50 * s, y - 325 * s), (x, y - 375 * s), (x + 50 * s, y - 325 * s)], "#8a4b6b")
    b += circle(x, y - 292 * s, 18 * s, C["yellow"], sw=4)
    b += rect(x - 30 * s, y - 100 * s, 60 * s, 100 * s, C["wood"], rx=6 * s)
    b += circle(x + 18 * s, y - 50 * s, 4 * s, OUT, sw=0)
    for wx in (-105, 65):
        b += rect(x + wx * s, y - 130 * s, 45 * s, 50 * s, C["blue_l"], rx=4 * s)
        b += line(x + (wx + 22.5) * s, y - 130 * s, x + (wx + 22.5) * s, y - 80 * s, OUT, 4)
    return b


def barn(x, y, s=1.0):
    b = rect(x - 110 * s, y - 150 * s, 220 * s, 150 * s, C["red"])
    b += poly([(x - 125 * s, y - 145 * s), (x, y - 230 * s), (x + 125 * s, y - 145 * s)], "#8a4b6b")
    b += rect(x - 50 * s, y - 110 * s, 100 * s, 110 * s, "#ffffff")
    b += line(x - 50 * s, y - 110 * s, x + 50 * s, y, OUT, 5)
    b += line(x + 50 * s, y - 110 * s, x - 50 * s, y, OUT, 5)
    b += circle(x, y - 175 * s, 18 * s, C["yellow"], sw=4)
    return b


def birds(points):
    return "".join(path(f"M {x - 14} {y} Q {x - 7} {y - 9} {x} {y} Q {x + 7} {y - 9} {x + 14} {y}",
                        "none", sw=4) for x, y in points)


def butterfly(x, y, s=1.0, colour=None):
    colour = colour or C["purple"]
    b = ellipse(x - 12 * s, y - 8 * s, 12 * s, 14 * s, colour, sw=3)
    b += ellipse(x + 12 * s, y - 8 * s, 12 * s, 14 * s, colour, sw=3)
    b += ellipse(x - 9 * s, y + 10 * s, 8 * s, 9 * s, colour, sw=3)
    b += ellipse(x + 9 * s, y + 10 * s, 8 * s, 9 * s, colour, sw=3)
    b += ellipse(x, y, 4 * s, 16 * s, OUT, sw=0)
    return b


# ------------------------------------------------------------------------------ rooms

def classroom_base(wall="#ffe9b8", wall2="#ffdf9c", floor="#d9a066", floor2="#c98f58",
                   floor_y=560):
    defs = lin_grad("wall", [(0, wall), (1, wall2)])
    s = rect(0, 0, W, floor_y, "url(#wall)", sw=0)
    # wallpaper stripes
    for x in range(0, W, 64):
        s += rect(x, 0, 26, floor_y, "#ffffff", sw=0, opacity=0.18)
    s += rect(-10, floor_y - 24, W + 20, 24, C["wood"], sw=5)
    s += rect(-10, floor_y, W + 20, H - floor_y + 10, floor, sw=5)
    for k in range(1, 6):
        y = floor_y + k * (H - floor_y) / 5.5
        s += line(0, y, W, y, floor2, 4)
    for k in range(0, 14):
        x0 = k * 100 + (30 if k % 2 else 0)
        s += line(x0, floor_y + 10, x0 - 60, H, floor2, 3)
    return defs, s


def window(x, y, w, h, with_sun=True):
    s = rect(x - 10, y - 10, w + 20, h + 20, C["wood"], rx=10)
    s += rect(x, y, w, h, C["sky"], rx=4)
    s += cloud(x + w * 0.35, y + h * 0.35, w * 0.18, outline=False)
    if with_sun:
        s += sun(x + w * 0.78, y + h * 0.28, w * 0.1, face=False)
    s += rect(x, y + h * 0.7, w, h * 0.3, C["green_l"], sw=0)
    s += line(x + w / 2, y, x + w / 2, y + h, C["wood"], 10)
    s += line(x, y + h / 2, x + w, y + h / 2, C["wood"], 10)
    s += rect(x, y, w, h, "none", rx=4)
    return s


def alphabet_bunting(x0, x1, y, letters="ABCDEFG"):
    n = len(letters)
    s = path(f"M {x0} {y} Q {(x0 + x1) / 2} {y + 40} {x1} {y}", "none", sw=4)
    cols = [C["red"], C["yellow"], C["green"], C["blue"], C["purple"], C["orange"], C["pink"]]
    for i, ch in enumerate(letters):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 40 * 4 * t * (1 - t) * 0.5 * 2
        s += poly([(x - 26, yy), (x + 26, yy), (x, yy + 56)], cols[i % len(cols)], sw=4)
        s += text(x, yy + 30, ch, 26, fill="#ffffff", ow=5)
    return s


def blackboard(x, y, w, h, words=()):
    """A blackboard; `words` are chalk lines, each a text (lines down the middle) or a
    (text, x, y) placed where the scene wants it."""
    s = rect(x - 14, y - 14, w + 28, h + 28, C["wood"], rx=12)
    s += rect(x, y, w, h, "#2f6b4f", rx=6)
    for i, wd in enumerate(words):
        wd, wx, wy = wd if isinstance(wd, tuple) else (wd, x + w / 2, y + 70 + i * 60)
        s += text(wx, wy, wd, 48, fill="#ffffff", outline=None, opacity=0.9)
    s += rect(x + w * 0.1, y + h + 6, w * 0.8, 14, C["wood_d"], rx=4)
    s += rect(x + w * 0.2, y + h - 4, 30, 10, "#ffffff", rx=3, sw=2)
    return s


def rug(cx, cy, rx, ry, c1, c2):
    return ellipse(cx, cy, rx, ry, c1, sw=5) + ellipse(cx, cy, rx * 0.78, ry * 0.74, c2, sw=0) + \
        ellipse(cx, cy, rx * 0.56, ry * 0.5, c1, sw=0)
