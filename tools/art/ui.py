"""Buttons, the parental gate and the parents' pages."""
import json
import math
import os

from svg import (OUT, C, doc, g, circle, ellipse, rect, path, poly, line, fmt, text, lines_text,
                 lin_grad, rad_grad, star_points, heart_path, wrap, cloud)
import cast
import things
import scenes

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "assets", "art", "texts.json")


def load_texts():
    with open(TEXTS) as f:
        return json.load(f)


def shade(hexc, k):
    """Darken (k < 1) or lighten (k > 1) a #rrggbb colour."""
    r, gg, b = (int(hexc[i:i + 2], 16) for i in (1, 3, 5))
    if k < 1:
        r, gg, b = (int(v * k) for v in (r, gg, b))
    else:
        r, gg, b = (int(v + (255 - v) * (k - 1)) for v in (r, gg, b))
    return f"#{r:02x}{gg:02x}{b:02x}"


def round_button(w, h, colour, icon, pressed=False, gid="b"):
    """A round candy button: darker rim below, glossy top. `icon` is drawn centred at (0, 0)
    in a box of about 0.5 w."""
    r = min(w, h) / 2 - 4
    dy = 4 if pressed else 0
    face = shade(colour, 0.82) if pressed else colour
    defs = lin_grad(gid, [(0, shade(face, 1.25)), (1, face)])
    s = circle(w / 2, h / 2 + 3, r - 1, shade(colour, 0.6), sw=5)
    s += circle(w / 2, h / 2 - 3 + dy, r - 4, f"url(#{gid})", sw=5)
    s += ellipse(w / 2 - r * 0.25, h / 2 - r * 0.5 + dy, r * 0.45, r * 0.2, "#ffffff", sw=0,
                 opacity=0.35)
    s += g(icon, tf=f"translate({fmt(w / 2)} {fmt(h / 2 - 3 + dy)}) scale({fmt(r / 50)})")
    return doc(w, h, s, defs)


def pill_button(w, h, colour, label, icon=None, size=None, pressed=False, gid="p"):
    dy = 3 if pressed else 0
    face = shade(colour, 0.82) if pressed else colour
    defs = lin_grad(gid, [(0, shade(face, 1.25)), (1, face)])
    r = h / 2 - 4
    s = rect(3, 6, w - 6, h - 9, shade(colour, 0.6), rx=r, sw=4)
    s += rect(3, 3 + dy, w - 6, h - 12, f"url(#{gid})", rx=r, sw=4)
    size = size or h * 0.38
    tx = w / 2
    if icon is not None:
        s += g(icon, tf=f"translate({fmt(h * 0.5)} {fmt(h / 2 - 3 + dy)}) scale({fmt(h / 110)})")
        tx = w / 2 + h * 0.28
    s += text(tx, h / 2 + size * 0.34 - 3 + dy, label, size, fill="#ffffff", ow=size * 0.2)
    return doc(w, h, s, defs)


# ------------------------------------------------------------------ icons (box ~ -50..50)

def icon_arrow(direction):
    d = "M -28 -6 L 6 -6 L 6 -30 L 40 0 L 6 30 L 6 6 L -28 6 Z"
    d = "M -30 -12 L 4 -12 L 4 -34 L 40 0 L 4 34 L 4 12 L -30 12 Z"
    s = path(d, "#ffffff", sw=6)
    return g(s, tf="scale(-1 1)") if direction < 0 else s


def icon_home():
    s = poly([(-36, -2), (0, -34), (36, -2)], "#ffffff", sw=6)
    s += rect(-26, -4, 52, 36, "#ffffff", sw=6)
    s += rect(-8, 10, 16, 22, C["orange"], rx=3, sw=4)
    return s


def icon_question():
    return text(0, 22, "?", 68, fill="#ffffff", ow=9)


def icon_note(double):
    if double:
        s = path("M -22 22 L -22 -26 L 26 -36 L 26 12", "none", stroke="#ffffff", sw=9)
        s += path("M -22 -26 L 26 -36 L 26 -22 L -22 -12 Z", "#ffffff", sw=0)
        s += ellipse(-30, 24, 13, 10, "#ffffff", sw=5) + ellipse(18, 14, 13, 10, "#ffffff", sw=5)
        s = path("M -22 22 L -22 -26 L 26 -36 L 26 12", "none", stroke=OUT, sw=15) + s
    else:
        s = path("M -2 24 L -2 -34 Q 14 -26 26 -14", "none", stroke=OUT, sw=15)
        s += path("M -2 24 L -2 -34 Q 14 -26 26 -14", "none", stroke="#ffffff", sw=9)
        s += ellipse(-12, 26, 15, 11, "#ffffff", sw=5)
    return s


def icon_info():
    s = circle(0, -26, 8, "#ffffff", sw=5)
    s += rect(-8, -10, 16, 42, "#ffffff", rx=6, sw=5)
    return s


def icon_close():
    return (path("M -20 -20 L 20 20 M 20 -20 L -20 20", "none", stroke=OUT, sw=22) +
            path("M -20 -20 L 20 20 M 20 -20 L -20 20", "none", stroke="#ffffff", sw=12))


def icon_play():
    return poly([(-18, -30), (32, 0), (-18, 30)], "#ffffff", sw=7)


def icon_lock():
    s = path("M -16 -6 L -16 -20 Q -16 -38 0 -38 Q 16 -38 16 -20 L 16 -6", "none", stroke="#ffffff", sw=8)
    s += rect(-24, -8, 48, 40, "#ffffff", rx=6, sw=5)
    return s


def icon_shield():
    s = path("M 0 -36 L 30 -24 Q 30 14 0 36 Q -30 14 -30 -24 Z", "#ffffff", sw=5)
    s += path("M -12 0 L -2 10 L 14 -10", "none", stroke=C["teal"], sw=7)
    return s


def icon_grid():
    s = ""
    for x in (-16, 16):
        for y in (-16, 16):
            s += rect(x - 12, y - 12, 24, 24, "#ffffff", rx=6, sw=4)
    return s


# ------------------------------------------------------------------ focus-area icons

def fa_icon(i):
    if i == 1:   # fine motor: a hand with a crayon
        s = rect(-34, -6, 60, 40, C["skin"], rx=18, sw=5)
        for k, h in enumerate((34, 42, 40, 32)):
            s += rect(-32 + k * 15, -6 - h + 14, 14, h, C["skin"], rx=7, sw=4)
        s += g(rect(-6, -60, 16, 70, C["red"], rx=3, sw=4) +
               poly([(-6, 10), (10, 10), (2, 26)], C["tan"], sw=4), tf="rotate(35)")
        return s
    if i == 2:   # memory: cards
        s = g(rect(-30, -38, 44, 60, C["blue"], rx=8, sw=5), tf="rotate(-14)")
        s += g(rect(-10, -34, 44, 60, "#ffffff", rx=8, sw=5) +
               path(heart_path(12, -4, 13), C["red"], sw=3), tf="rotate(10)")
        return s
    if i == 3:   # colours: a palette
        s = path("M -40 0 Q -40 -38 0 -38 Q 40 -38 40 0 Q 40 30 12 24 Q 0 22 4 34 "
                 "Q 6 44 -10 40 Q -40 34 -40 0 Z", C["tan"], sw=5)
        for (x, y), c in zip(((-20, -16), (0, -24), (20, -16), (24, 4)),
                             (C["red"], C["yellow"], C["blue"], C["green"])):
            s += circle(x, y, 8, c, sw=3)
        return s
    if i == 4:   # listening: an ear with sound waves
        s = path("M -4 -34 Q 26 -34 26 -6 Q 26 12 10 20 Q 2 26 2 36 Q -16 40 -18 22 "
                 "Q -28 -34 -4 -34 Z", C["skin"], sw=5)
        s += path("M -6 -16 Q 10 -20 10 -4 Q 10 6 0 8", "none", sw=4)
        s += path("M 34 -18 Q 44 -4 34 12 M 42 -28 Q 58 -4 42 22", "none", stroke="#ffffff", sw=5)
        return s
    if i == 5:   # problem solving: a puzzle piece
        s = path("M -30 -30 L -8 -30 Q -10 -46 4 -46 Q 18 -46 16 -30 L 34 -30 L 34 -8 "
                 "Q 50 -10 50 4 Q 50 18 34 16 L 34 36 L -30 36 Z", C["green"], sw=5)
        return s
    # creativity: a star and a brush
    s = poly(star_points(-6, 0, 38, 17), C["yellow"], sw=5)
    s += g(rect(-4, -50, 12, 50, C["wood"], rx=3, sw=4) +
           path("M -6 0 L 10 0 Q 14 18 2 28 Q -10 18 -6 0 Z", C["purple"], sw=4),
           tf="translate(24 8) rotate(30)")
    return s


FA_COLOURS = [C["orange"], C["blue"], C["pink"], C["teal"], C["green"], C["purple"]]


def bn_focus_area(i, pressed):
    w = h = 140
    col = FA_COLOURS[i - 1]
    s = ""
    defs = lin_grad("fa", [(0, shade(col, 1.3)), (1, col)])
    if pressed:
        # selected: a glowing yellow ring around a brighter button
        defs += rad_grad("glow", [(0.6, C["yellow"], 0.9), (1.0, C["yellow"], 0.0)])
        s += circle(70, 70, 70, "url(#glow)", sw=0)
        s += circle(70, 70, 58, "#ffffff", sw=5)
        s += circle(70, 70, 50, "url(#fa)", sw=5)
    else:
        s += circle(70, 73, 56, shade(col, 0.6), sw=5)
        s += circle(70, 68, 54, "url(#fa)", sw=5)
        s += ellipse(56, 40, 24, 10, "#ffffff", sw=0, opacity=0.35)
    s += g(fa_icon(i), tf=f"translate(70 {70 if pressed else 68}) scale(0.82)")
    return doc(w, h, s, defs)


# ------------------------------------------------------------------ the gate

def gate_key(digit, pressed):
    w = h = 84
    face = "#4f9cf5" if not pressed else "#2e6fd0"
    dy = 3 if pressed else 0
    s = rect(3, 7, 78, 74, "#1f4f9c", rx=18, sw=4)
    s += rect(3, 3 + dy, 78, 72, face, rx=18, sw=4)
    s += rect(12, 9 + dy, 60, 18, "#ffffff", rx=9, sw=0, opacity=0.25)
    s += text(42, 58 + dy, str(digit), 46, fill="#ffffff", ow=7)
    return doc(w, h, s)


def gate_slot():
    s = rect(3, 3, 78, 78, "#eaf4ff", rx=16, sw=4)
    s += rect(10, 10, 64, 64, "#ffffff", rx=12, sw=0)
    s += line(22, 66, 62, 66, "#9fc3ee", 4)
    return doc(84, 84, s)


def gate_panel():
    w, h = 540, 600
    defs = lin_grad("pn", [(0, "#bfe3ff"), (1, "#8cc8ff")])
    s = rect(6, 12, w - 12, h - 18, "#3b6fb5", rx=40, sw=5)
    s += rect(6, 6, w - 12, h - 18, "url(#pn)", rx=40, sw=5)
    s += g(icon_lock(), tf="translate(56 58) scale(0.5)")
    s += text(w / 2, 66, "For grown-ups", 32, fill="#ffffff", outline="#3b6fb5", ow=6)
    s += text(w / 2, 102, "Tap these numbers in order:", 22, fill="#2d5a99", outline=None)
    # the game draws the three number words at 0.74 h from the bottom (= 156 from the top)
    s += rect(40, 126, w - 80, 58, "#ffffff", rx=20, sw=4, stroke="#6a9fe0")
    return doc(w, h, s, defs)


def gate_close(pressed):
    return round_button(90, 90, C["red"], icon_close(), pressed=pressed, gid="c")


def backdrop():
    return doc(600, 400, rect(0, 0, 600, 400, "#10081c", sw=0, opacity=0.7))


# ------------------------------------------------------------------ store badges

def store_badge(w, h, line1, line2, colour, glyph):
    """Our own generic store badge (no store logos): a glyph and two lines of text."""
    s = rect(2, 2, w - 4, h - 4, colour, rx=12, stroke="#ffffff", sw=3)
    s += g(glyph, tf=f"translate({h * 0.5} {h / 2}) scale({h / 100})")
    tx = h * 0.92
    s += text(tx, h * 0.42, line1, h * 0.24, fill="#ffffff", outline=None, anchor="start")
    s += text(tx, h * 0.8, line2, h * 0.36, fill="#ffffff", outline=None, anchor="start")
    return doc(w, h, s)


def glyph_phone():
    # a tablet with a download arrow: generic, no trademark
    s = rect(-22, -34, 44, 68, "#ffffff", rx=8, sw=0)
    s += rect(-16, -26, 32, 48, C["green"], rx=3, sw=0)
    s += path("M 0 -18 L 0 8 M -10 -2 L 0 10 L 10 -2", "none", stroke="#ffffff", sw=5)
    s += circle(0, 28, 3, C["grey_d"], sw=0)
    return s


def glyph_box():
    s = path("M -26 -14 L 0 -26 L 26 -14 L 26 18 L 0 30 L -26 18 Z", C["orange"], sw=0)
    s += path("M -26 -14 L 0 -2 L 26 -14 M 0 -2 L 0 30", "none", stroke="#ffffff", sw=3)
    return s


def soon_badge(label):
    w, h = 170, 60
    s = rect(4, 6, w - 8, h - 10, C["pink"], rx=26, sw=4)
    size = min(22.0, 230.0 / max(1, len(label)))
    s += text(w / 2 + 8, h / 2 + size * 0.36, label, size, fill="#ffffff", ow=4)
    s += poly(star_points(18, 16, 12, 5), C["yellow"], sw=3)
    return doc(w, h, s)
