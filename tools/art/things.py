"""Simple objects for card faces, stickers and icons; each drawn centred at (0, 0), about 160 x 160."""
import math

from svg import (OUT, C, g, circle, ellipse, rect, path, poly, line, fmt, star_points,
                 heart_path)
import cast


def apple():
    s = path("M 0 -40 C -30 -62 -78 -40 -72 10 C -66 60 -30 78 0 64 C 30 78 66 60 72 10 "
             "C 78 -40 30 -62 0 -40 Z", C["red"], sw=6)
    s += path("M 0 -40 Q 4 -60 14 -72", "none", stroke=C["brown_d"], sw=8)
    s += path("M 8 -56 Q 40 -80 56 -52 Q 30 -40 8 -56 Z", C["green"], sw=5)
    s += ellipse(-34, -12, 10, 18, "#ffffff", sw=0, opacity=0.5)
    return s


def sun_face():
    s = ""
    for k in range(12):
        a = math.radians(30 * k)
        s += line(56 * math.cos(a), 56 * math.sin(a), 78 * math.cos(a), 78 * math.sin(a),
                  C["orange"], 10)
    s += circle(0, 0, 48, C["yellow"], sw=6)
    s += circle(-16, -8, 5, OUT, sw=0) + circle(16, -8, 5, OUT, sw=0)
    s += path("M -18 12 Q 0 28 18 12", "none", sw=5)
    return s


def fish():
    s = poly([(40, 0), (78, -30), (78, 30)], C["orange"], sw=6)
    s += ellipse(-8, 0, 58, 38, C["blue"], sw=6)
    s += path("M -10 -36 Q 6 -58 26 -32", C["blue_d"], sw=5)
    s += circle(-36, -8, 9, "#ffffff", sw=3) + circle(-35, -7, 4.5, OUT, sw=0)
    s += path("M -60 10 Q -52 16 -44 10", "none", sw=4)
    for x in (-4, 14, 30):
        s += path(f"M {x} -14 Q {x + 10} 0 {x} 14", "none", stroke=C["blue_l"], sw=5)
    return s


def tree_icon():
    s = rect(-12, 10, 24, 62, C["brown"], rx=6)
    s += circle(-32, -6, 34, C["green"]) + circle(32, -6, 34, C["green"]) + circle(0, -34, 44, C["green"])
    s += circle(-32, -6, 30, C["green"], sw=0) + circle(32, -6, 30, C["green"], sw=0)
    for x, y in ((-30, -10), (22, -30), (6, 4), (-8, -46)):
        s += circle(x, y, 7, C["red"], sw=3)
    return s


def carrot():
    s = ""
    for a in (-25, 0, 25):
        s += g(path("M 0 -40 Q -12 -70 0 -86 Q 12 -70 0 -40 Z", C["green"], sw=5),
               tf=f"rotate({a} 0 -40)")
    s += path("M -30 -40 Q 0 -52 30 -40 Q 18 30 0 78 Q -18 30 -30 -40 Z", C["orange"], sw=6)
    for y in (-18, 8, 32):
        s += line(-14, y, -2, y + 3, OUT, 4)
    return s


def ball():
    s = circle(0, 0, 66, "#ffffff", sw=6)
    s += path("M -66 0 A 66 66 0 0 1 0 -66 Q -20 -20 -66 0 Z", C["red"], sw=5)
    s += path("M 66 0 A 66 66 0 0 1 0 66 Q 20 20 66 0 Z", C["blue"], sw=5)
    s += path("M 0 -66 A 66 66 0 0 1 66 0 Q 20 -22 0 -66 Z", C["yellow"], sw=5)
    s += path("M 0 66 A 66 66 0 0 1 -66 0 Q -20 22 0 66 Z", C["green"], sw=5)
    s += circle(0, 0, 12, "#ffffff", sw=4)
    return s


def flower_icon():
    s = path("M 0 20 Q -6 50 0 80", "none", stroke=C["green_d"], sw=10)
    s += path("M 0 56 Q 26 40 40 52 Q 24 70 0 62 Z", C["green"], sw=4)
    for k in range(6):
        a = math.radians(60 * k)
        s += circle(30 * math.cos(a), -12 + 30 * math.sin(a), 22, C["pink"], sw=5)
    s += circle(0, -12, 20, C["yellow"], sw=5)
    return s


def star_icon(colour=None):
    s = poly(star_points(0, 4, 74, 32), colour or C["yellow"], sw=7)
    s += circle(-14, 0, 5, OUT, sw=0) + circle(14, 0, 5, OUT, sw=0)
    s += path("M -12 16 Q 0 26 12 16", "none", sw=4)
    return s


def house():
    s = rect(-56, -10, 112, 80, C["red"], rx=4, sw=6)
    s += poly([(-74, -6), (0, -70), (74, -6)], C["brown"], sw=6)
    s += rect(-16, 22, 32, 48, C["wood_d"], rx=4)
    s += rect(26, 8, 24, 24, C["blue_l"], rx=3)
    s += rect(-50, 8, 24, 24, C["blue_l"], rx=3)
    s += rect(30, -66, 18, 34, C["grey_d"], rx=2)
    return s


def car():
    s = path("M -76 30 L -76 0 Q -74 -10 -56 -12 L -36 -44 Q -30 -50 -20 -50 L 28 -50 "
             "Q 38 -50 44 -42 L 60 -12 Q 76 -10 78 4 L 78 30 Z", C["blue"], sw=6)
    s += path("M -26 -40 L 0 -40 L 0 -14 L -44 -14 Z", C["blue_l"], sw=4)
    s += path("M 10 -40 L 30 -40 L 46 -14 L 10 -14 Z", C["blue_l"], sw=4)
    for x in (-44, 46):
        s += circle(x, 32, 20, OUT, sw=0) + circle(x, 32, 9, C["grey"], sw=0)
    s += circle(70, 6, 6, C["yellow"], sw=3)
    return s


def lamb_icon():
    return g(cast.lamb_side({"tail": 15}), tf="scale(0.7) translate(-125 -100)")


def duck():
    s = ellipse(-6, 24, 62, 40, C["yellow"], sw=6)
    s += path("M 40 10 Q 70 0 64 -30", "none", sw=0)
    s += circle(32, -28, 34, C["yellow"], sw=6)
    s += path("M 58 -30 Q 86 -26 84 -16 Q 70 -10 56 -18 Z", C["orange"], sw=5)
    s += circle(40, -36, 6, OUT, sw=0) + circle(38, -38, 2, "#ffffff", sw=0)
    s += path("M -40 18 Q -16 40 10 16", "none", stroke=C["yellow_d"], sw=6)
    s += path("M -66 14 Q -84 0 -74 -10 Q -64 4 -58 8 Z", C["yellow"], sw=5)
    return s


def heart_icon():
    s = path(heart_path(0, 0, 70), C["red"], sw=7)
    s += ellipse(-34, -26, 12, 16, "#ffffff", sw=0, opacity=0.5)
    return s


def balloon():
    s = path("M 0 58 Q -8 80 6 100", "none", stroke=OUT, sw=4)
    s += ellipse(0, -10, 54, 66, C["purple"], sw=6)
    s += poly([(-8, 58), (8, 58), (0, 48)], C["purple_d"], sw=4)
    s += ellipse(-20, -36, 10, 18, "#ffffff", sw=0, opacity=0.5)
    return s


def dress_icon(colour="#ffffff"):
    s = path("M -22 -50 Q 0 -40 22 -50 L 30 -20 L 22 -14 L 48 50 Q 0 62 -48 50 L -22 -14 "
             "L -30 -20 Z", colour, sw=6)
    s += path("M -10 -46 Q 0 -34 10 -46", "none", sw=4)
    return s


CARDS_5 = [apple, sun_face, fish, tree_icon, carrot, ball, flower_icon, star_icon, house, car,
           lamb_icon]
CARDS_8 = [duck, heart_icon, balloon]
