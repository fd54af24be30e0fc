"""The cast as rigs: body parts with pose parameters, drawn as SVG.

Every character is drawn in its own local box (people: 200 x 400, feet on y = 392; the lamb in
profile: 240 x 200; the lamb from the front: 200 x 180) and placed into a frame by `place()`, so a
character looks the same in every activity and only the pose changes between frames.

Pose parameters (all optional):
  bob      vertical offset of the whole body (negative = up), local units
  lean     rotation of the whole body about the feet, degrees
  tilt     head rotation, degrees
  armL/armR  shoulder angle, degrees (0 = hanging down, 90 = straight out, 180 = straight up)
  elbL/elbR  elbow bend, degrees (added to the shoulder angle for the forearm)
  legL/legR  leg swing, degrees
  blink    1 = eyes closed
  mouth    "smile" | "open" | "o"
  look     (dx, dy) pupil offset
Lamb: bob, tilt, lift (head up, 0..1), blink, tail (deg), step (-1..1), mouth, wiggle (deg).
"""
import json
import math
import os

from svg import (OUT, OUTW, C, g, circle, ellipse, path, limb, fmt, heart_path, poly,
                 star_points)

HERE = os.path.dirname(os.path.abspath(__file__))
CAST_FILE = os.path.join(HERE, "..", "..", "assets", "art", "cast.json")


def load_cast():
    with open(CAST_FILE) as f:
        return json.load(f)


def _rot(x, y, a_deg, cx, cy):
    a = math.radians(a_deg)
    dx, dy = x - cx, y - cy
    return (cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a))


# ----------------------------------------------------------------------------------- people

def _face(cx, cy, r, pose, skin, glasses=False):
    s = ""
    blink = pose.get("blink", 0)
    lx, ly = pose.get("look", (0, 0))
    ex, ey, erx, ery = 0.37 * r, 0.1 * r, 0.2 * r, 0.24 * r
    for sgn in (-1, 1):
        x, y = cx + sgn * ex, cy + ey
        if blink:
            s += path(f"M {fmt(x - erx)} {fmt(y + 1)} Q {fmt(x)} {fmt(y + 0.6 * ery)} "
                      f"{fmt(x + erx)} {fmt(y + 1)}", "none", sw=4)
        else:
            s += ellipse(x, y, erx, ery, "#ffffff", sw=3)
            s += circle(x + lx * erx * 0.35, y + ly * ery * 0.3 + 1.5, erx * 0.62, OUT, sw=0)
            s += circle(x + lx * erx * 0.35 - erx * 0.22, y + ly * ery * 0.3 - ery * 0.25,
                        erx * 0.22, "#ffffff", sw=0)
    if glasses:
        for sgn in (-1, 1):
            s += circle(cx + sgn * ex, cy + ey, erx * 1.45, "none", sw=3.5)
        s += path(f"M {fmt(cx - ex + erx * 1.45)} {fmt(cy + ey - 2)} Q {fmt(cx)} "
                  f"{fmt(cy + ey - 8)} {fmt(cx + ex - erx * 1.45)} {fmt(cy + ey - 2)}", "none",
                  sw=3.5)
    for sgn in (-1, 1):
        s += ellipse(cx + sgn * 0.62 * r, cy + 0.45 * r, 0.17 * r, 0.1 * r, "#ff8fa3", sw=0,
                     opacity=0.6)
    s += path(f"M {fmt(cx - 4)} {fmt(cy + 0.36 * r)} Q {fmt(cx)} {fmt(cy + 0.43 * r)} "
              f"{fmt(cx + 4)} {fmt(cy + 0.36 * r)}", "none", sw=3)
    m = pose.get("mouth", "smile")
    my = cy + 0.58 * r
    if m == "open":
        s += path(f"M {fmt(cx - 0.22 * r)} {fmt(my - 3)} Q {fmt(cx)} {fmt(my + 0.42 * r)} "
                  f"{fmt(cx + 0.22 * r)} {fmt(my - 3)} Z", "#b8354a", sw=3.5)
        s += ellipse(cx, my + 0.16 * r, 0.1 * r, 0.06 * r, "#ff8fa3", sw=0)
    elif m == "o":
        s += ellipse(cx, my + 4, 0.09 * r, 0.12 * r, "#b8354a", sw=3.5)
    else:
        s += path(f"M {fmt(cx - 0.2 * r)} {fmt(my)} Q {fmt(cx)} {fmt(my + 0.2 * r)} "
                  f"{fmt(cx + 0.2 * r)} {fmt(my)}", "none", sw=4)
    return s


def _cap(cx, cy, r, colour, style):
    """Hair over the top of the head with a fringe."""
    R = r
    d = (f"M {fmt(cx - 1.03 * R)} {fmt(cy + 0.3 * R)} "
         f"C {fmt(cx - 1.2 * R)} {fmt(cy - 1.45 * R)} {fmt(cx + 1.2 * R)} {fmt(cy - 1.45 * R)} "
         f"{fmt(cx + 1.03 * R)} {fmt(cy + 0.3 * R)} ")
    if style == "short":
        d += (f"Q {fmt(cx + 0.9 * R)} {fmt(cy - 0.35 * R)} {fmt(cx + 0.6 * R)} {fmt(cy - 0.45 * R)} "
              f"L {fmt(cx + 0.45 * R)} {fmt(cy - 0.3 * R)} L {fmt(cx + 0.25 * R)} {fmt(cy - 0.55 * R)} "
              f"L {fmt(cx + 0.05 * R)} {fmt(cy - 0.32 * R)} L {fmt(cx - 0.15 * R)} {fmt(cy - 0.56 * R)} "
              f"L {fmt(cx - 0.35 * R)} {fmt(cy - 0.33 * R)} L {fmt(cx - 0.55 * R)} {fmt(cy - 0.5 * R)} "
              f"Q {fmt(cx - 0.92 * R)} {fmt(cy - 0.35 * R)} {fmt(cx - 1.03 * R)} {fmt(cy + 0.3 * R)} Z")
    elif style == "curly":
        d += (f"Q {fmt(cx + 0.95 * R)} {fmt(cy - 0.4 * R)} {fmt(cx + 0.55 * R)} {fmt(cy - 0.5 * R)} "
              f"Q {fmt(cx + 0.4 * R)} {fmt(cy - 0.3 * R)} {fmt(cx + 0.2 * R)} {fmt(cy - 0.5 * R)} "
              f"Q {fmt(cx)} {fmt(cy - 0.3 * R)} {fmt(cx - 0.2 * R)} {fmt(cy - 0.5 * R)} "
              f"Q {fmt(cx - 0.4 * R)} {fmt(cy - 0.3 * R)} {fmt(cx - 0.55 * R)} {fmt(cy - 0.5 * R)} "
              f"Q {fmt(cx - 0.95 * R)} {fmt(cy - 0.4 * R)} {fmt(cx - 1.03 * R)} {fmt(cy + 0.3 * R)} Z")
    else:
        d += (f"Q {fmt(cx + 0.95 * R)} {fmt(cy - 0.45 * R)} {fmt(cx + 0.5 * R)} {fmt(cy - 0.5 * R)} "
              f"Q {fmt(cx + 0.25 * R)} {fmt(cy - 0.25 * R)} {fmt(cx + 0.05 * R)} {fmt(cy - 0.52 * R)} "
              f"Q {fmt(cx - 0.3 * R)} {fmt(cy - 0.3 * R)} {fmt(cx - 0.55 * R)} {fmt(cy - 0.5 * R)} "
              f"Q {fmt(cx - 1.0 * R)} {fmt(cy - 0.4 * R)} {fmt(cx - 1.03 * R)} {fmt(cy + 0.3 * R)} Z")
    s = path(d, colour)
    # a soft shine on the hair
    s += path(f"M {fmt(cx - 0.5 * R)} {fmt(cy - 0.8 * R)} Q {fmt(cx - 0.2 * R)} "
              f"{fmt(cy - 0.98 * R)} {fmt(cx + 0.15 * R)} {fmt(cy - 0.92 * R)}", "none",
              stroke="#ffffff", sw=5, opacity=0.35)
    return s


def _bow(x, y, colour, s=1.0):
    body = path(f"M {fmt(x)} {fmt(y)} L {fmt(x - 16 * s)} {fmt(y - 10 * s)} "
                f"L {fmt(x - 16 * s)} {fmt(y + 10 * s)} Z", colour, sw=3.5)
    body += path(f"M {fmt(x)} {fmt(y)} L {fmt(x + 16 * s)} {fmt(y - 10 * s)} "
                 f"L {fmt(x + 16 * s)} {fmt(y + 10 * s)} Z", colour, sw=3.5)
    body += circle(x, y, 5 * s, colour, sw=3.5)
    return body


class Person:
    def __init__(self, traits):
        self.traits = traits
        self.teacher = traits.get("build") == "adult"
        if self.teacher:
            self.head_c, self.head_r = (100, 78), 50
            self.sh_y, self.hip_y, self.foot_y = 150, 298, 390
        else:
            self.head_c, self.head_r = (100, 92), 60
            self.sh_y, self.hip_y, self.foot_y = 168, 288, 388

    # arms ------------------------------------------------------------------------------
    def _arm_joints(self, side, a, e):
        """Shoulder, elbow and hand centres of one arm."""
        sx = 100 + side * (24 if not self.teacher else 22)
        sy = self.sh_y + 2
        up, fo = (50, 46) if not self.teacher else (54, 50)
        ex = sx + side * up * math.sin(math.radians(a))
        ey = sy + up * math.cos(math.radians(a))
        hx = ex + side * fo * math.sin(math.radians(a + e))
        hy = ey + fo * math.cos(math.radians(a + e))
        return (sx, sy), (ex, ey), (hx, hy)

    def _arm(self, side, a, e, sleeve, skin):
        (sx, sy), (ex, ey), (hx, hy) = self._arm_joints(side, a, e)
        s = limb([(sx, sy), (ex, ey)], sleeve, 20)
        s += limb([(ex, ey), (hx, hy)], skin, 15)
        # re-draw the sleeve end over the elbow joint
        s += circle(ex, ey, 9.5, sleeve, sw=0)
        s += circle(hx, hy, 11, skin, sw=4)
        return s

    def _foot(self, side, a):
        hx = 100 + side * 15
        fx = hx + side * (self.foot_y - self.hip_y) * math.sin(math.radians(a))
        fy = self.foot_y - 6 - (1 - math.cos(math.radians(a))) * 30
        return hx, fx, fy

    def _legs(self, pose, skin, trousers, shoes):
        s = ""
        for side, key in ((-1, "legL"), (1, "legR")):
            hx, fx, fy = self._foot(side, pose.get(key, 0))
            s += limb([(hx, self.hip_y - 10), (fx, fy)], trousers or skin, 17)
            s += ellipse(fx + side * 7, fy + 4, 19, 10, shoes, sw=4)
        return s

    def _body(self):
        sp, b = self.traits, self.traits["outfit"]
        col = sp["top"]
        s = ""
        if b == "dress":
            s += path("M 74 158 Q 100 148 126 158 L 152 292 Q 100 306 48 292 Z", col)
            s += path("M 86 156 Q 100 174 114 156 Q 100 150 86 156 Z", "#ffffff", sw=3.5)
            s += path("M 58 270 Q 100 282 142 270", "none", stroke="#ffffff", sw=5, opacity=0.8)
            deco = sp.get("deco", "dots")
            if deco == "dots":
                for x, y in ((84, 205), (114, 222), (96, 246), (126, 256), (70, 252)):
                    s += circle(x, y, 5, "#ffffff", sw=0, opacity=0.9)
            elif deco == "flower":
                for k in range(5):
                    a = math.radians(72 * k - 90)
                    s += circle(100 + 11 * math.cos(a), 222 + 11 * math.sin(a), 8, "#ffffff",
                                sw=3)
                s += circle(100, 222, 7, C["orange"], sw=3)
            elif deco == "star":
                s += poly(star_points(100, 225, 20, 9), C["yellow"], sw=3.5)
        elif b == "shirt":
            s += path("M 66 246 L 134 246 L 138 292 L 106 292 L 100 270 L 94 292 L 62 292 Z",
                      sp.get("bottom", C["brown"]))
            s += path("M 72 160 Q 100 150 128 160 L 136 252 Q 100 260 64 252 Z", col)
            s += path("M 86 156 L 100 172 L 114 156", "none", stroke="#ffffff", sw=5)
            s += poly(star_points(100, 208, 17, 8), C["yellow"], sw=3.5)
        elif b == "teacher":
            s += path("M 70 238 L 130 238 L 146 346 Q 100 356 54 346 Z", sp.get("bottom", "#4a5aa8"))
            s += path("M 76 140 Q 100 134 124 140 L 132 246 Q 100 254 68 246 Z", "#ffffff")
            s += path("M 72 142 Q 84 138 92 140 L 96 248 Q 80 250 66 246 Z", col)
            s += path("M 128 142 Q 116 138 108 140 L 104 248 Q 120 250 134 246 Z", col)
            for y in (172, 200, 228):
                s += circle(100, y, 4, C["yellow_d"], sw=2.5)
            s += path("M 88 138 L 100 152 L 112 138", "none", stroke=OUT, sw=3.5)
        return s

    def _hair_back(self, cx, cy, r):
        st, hc = self.traits["hair_style"], self.traits["hair"]
        s = ""
        if st == "bunches":
            for side in (-1, 1):
                s += circle(cx + side * 1.02 * r, cy - 0.05 * r, 0.4 * r, hc)
        elif st == "plaits":
            for side in (-1, 1):
                x0, y0 = cx + side * 0.85 * r, cy + 0.1 * r
                pts = [(x0, y0), (x0 + side * 8, y0 + 50), (x0 + side * 4, y0 + 100)]
                s += limb(pts, hc, 24)
                for k in range(3):
                    yy = y0 + 22 + 30 * k
                    s += path(f"M {fmt(x0 + side * 6 - 11)} {fmt(yy)} Q {fmt(x0 + side * 6)} "
                              f"{fmt(yy + 8)} {fmt(x0 + side * 6 + 11)} {fmt(yy)}", "none", sw=3)
                s += _bow(x0 + side * 4, y0 + 104, self.traits.get("ribbon", C["blue"]), 0.8)
        elif st == "curly":
            for k in range(11):
                a = math.radians(180 + 18 * k)
                s += circle(cx + 1.05 * r * math.cos(a), cy - 0.05 * r + 1.0 * r * math.sin(a),
                            0.3 * r, hc)
            for side in (-1, 1):
                s += circle(cx + side * 1.08 * r, cy + 0.35 * r, 0.28 * r, hc)
        elif st == "bun":
            s += circle(cx, cy - 1.05 * r, 0.42 * r, hc)
        return s

    def _hair_behind(self, pose):
        """Long hair hanging behind the back, between the plaits: it closes the gaps between
        plait, head and shoulder, which an outline would otherwise show as two holes."""
        if self.traits["hair_style"] != "plaits":
            return ""
        cx, cy = self.head_c
        r = self.head_r
        x0, x1 = cx - 0.85 * r - 6, cx + 0.85 * r + 6
        body = path(f"M {fmt(x0)} {fmt(cy)} L {fmt(x1)} {fmt(cy)} L {fmt(x1 + 2)} {fmt(cy + 0.1 * r + 78)} "
                    f"Q {fmt(cx)} {fmt(cy + 0.1 * r + 92)} {fmt(x0 - 2)} {fmt(cy + 0.1 * r + 78)} Z",
                    self.traits["hair"])
        return g(body, tf=f"rotate({fmt(float(pose.get('tilt', 0)))} 100 {fmt(cy + r * 0.85)})")

    def _hair_front(self, cx, cy, r):
        st, hc = self.traits["hair_style"], self.traits["hair"]
        style = {"short": "short", "curly": "curly"}.get(st, "long")
        s = _cap(cx, cy, r, hc, style)
        if st == "bunches":
            for side in (-1, 1):
                s += _bow(cx + side * 0.8 * r, cy - 0.55 * r, self.traits.get("ribbon", C["red"]), 0.9)
        if st == "curly":
            for k in range(5):
                s += circle(cx - 0.5 * r + 0.25 * r * k, cy - 0.62 * r, 0.16 * r, hc, sw=3.5)
        return s

    def _head_discs(self):
        """Discs (x, y, radius) that together cover the head and hair, outlines included."""
        cx, cy = self.head_c
        r = self.head_r
        st = self.traits["hair_style"]
        discs = [(cx, cy, r + 3)]
        discs += [(cx + side * 0.97 * r, cy + 0.12 * r, 0.2 * r + 3) for side in (-1, 1)]
        for k in range(13):  # the hair cap's rim: the curve drawn in _cap
            t = k / 12
            x = ((1 - t) ** 3 * -1.03 + 3 * (1 - t) ** 2 * t * -1.2 + 3 * (1 - t) * t * t * 1.2 + t ** 3 * 1.03)
            y = ((1 - t) ** 3 * 0.3 + 3 * (1 - t) ** 2 * t * -1.45 + 3 * (1 - t) * t * t * -1.45 + t ** 3 * 0.3)
            discs.append((cx + x * r, cy + y * r, 3))
        if st == "bunches":
            for side in (-1, 1):
                discs += [(cx + side * 1.02 * r, cy - 0.05 * r, 0.4 * r + 3),
                          (cx + side * 0.8 * r, cy - 0.55 * r, 18)]
        elif st == "curly":
            for k in range(11):
                a = math.radians(180 + 18 * k)
                discs.append((cx + 1.05 * r * math.cos(a), cy - 0.05 * r + r * math.sin(a), 0.3 * r + 3))
            discs += [(cx + side * 1.08 * r, cy + 0.35 * r, 0.28 * r + 3) for side in (-1, 1)]
        elif st == "plaits":
            for side in (-1, 1):
                x0, y0 = cx + side * 0.85 * r, cy + 0.1 * r
                discs += [(x0, y0, 18), (x0 + side * 8, y0 + 50, 18), (x0 + side * 4, y0 + 100, 18),
                          (x0 + side * 4, y0 + 104, 18)]
        elif st == "bun":
            discs.append((cx, cy - 1.05 * r, 0.42 * r + 3))
        return discs

    def extent(self, pose):
        """The box (x0, y0, x1, y1) the posed drawing covers, outlines included, in local units:
        a little larger than the paint, never smaller."""
        cx, cy = self.head_c
        neck = (100, cy + self.head_r * 0.85)
        tilt = pose.get("tilt", 0)
        discs = [(*_rot(x, y, tilt, *neck), m) for x, y, m in self._head_discs()]
        discs += [(100 - 56, self.sh_y - 6, 0), (100 + 56, self.sh_y - 6, 0), (48, 296, 4), (152, 296, 4)]
        if self.teacher:
            discs += [(54, 350, 4), (146, 350, 4)]
        for side, a, e in ((-1, pose.get("armL", 12), pose.get("elbL", 0)),
                           (1, pose.get("armR", 12), pose.get("elbR", 0))):
            for k, (x, y) in enumerate(self._arm_joints(side, a, e)):
                discs.append((x, y, 15 if k < 2 else 14))
        for side, key in ((-1, "legL"), (1, "legR")):
            _, fx, fy = self._foot(side, pose.get(key, 0))
            discs.append((fx + side * 7, fy + 4, 22))
        lean, bob = pose.get("lean", 0), pose.get("bob", 0)
        placed = [(*_rot(x, y, lean, 100, self.foot_y), m) for x, y, m in discs]
        return (min(x - m for x, _, m in placed), min(y - m for _, y, m in placed) + bob,
                max(x + m for x, _, m in placed), max(y + m for _, y, m in placed) + bob)

    def draw(self, pose):
        sp = self.traits
        skin, sleeve = sp["skin"], sp.get("sleeve", sp["top"])
        cx, cy = self.head_c
        r = self.head_r
        neck_y = cy + r * 0.85
        s = self._hair_behind(pose)
        s += self._legs(pose, skin, sp.get("legs"), sp.get("shoes", C["red_d"]))
        s += self._body()
        # neck
        s += limb([(100, neck_y - 6), (100, self.sh_y - 6)], skin, 20)
        # arms (drawn over the body)
        s += self._arm(-1, pose.get("armL", 12), pose.get("elbL", 0), sleeve, skin)
        s += self._arm(1, pose.get("armR", 12), pose.get("elbR", 0), sleeve, skin)
        # head
        head = self._hair_back(cx, cy, r)
        for side in (-1, 1):
            head += circle(cx + side * 0.97 * r, cy + 0.12 * r, 0.2 * r, skin, sw=4)
        head += circle(cx, cy, r, skin)
        head += _face(cx, cy, r, pose, skin, glasses=sp.get("glasses", False))
        head += self._hair_front(cx, cy, r)
        s += g(head, tf=f"rotate({fmt(float(pose.get('tilt', 0)))} 100 {fmt(neck_y)})")
        tf = f"translate(0 {fmt(float(pose.get('bob', 0)))})"
        if pose.get("lean"):
            tf += f" rotate({fmt(float(pose['lean']))} 100 {self.foot_y})"
        return g(s, tf=tf)


# ----------------------------------------------------------------------------------- lamb

WOOL = "#ffffff"
WOOL_SHADE = "#e9e4f2"
LAMB_FACE = "#ffe3cf"
LAMB_LEG = "#5a4762"
LAMB_EAR = "#ffb3c7"


def wool(circles, fill=WOOL, ow=10):
    """A union of circles with one outline: outlines first, then the fills on top."""
    s = "".join(circle(x, y, r + ow / 2, OUT, sw=0) for x, y, r in circles)
    s += "".join(circle(x, y, r, fill, sw=0) for x, y, r in circles)
    return s


def lamb_head(pose, grey=False, woolc=WOOL):
    """The lamb's head from the front, centred at (0, 0), about 110 wide x 100 high."""
    face = "#d9d5de" if grey else LAMB_FACE
    ear = "#b8b2c2" if grey else LAMB_EAR
    woolc = "#c9c5cf" if grey else woolc
    s = ""
    for side in (-1, 1):
        ang = side * (18 + pose.get("ear", 0))
        s += g(ellipse(side * 40, -6, 21, 11, ear, sw=4.5) +
               ellipse(side * 42, -6, 11, 5, "#ff8fb0" if not grey else "#a9a3b3", sw=0),
               tf=f"rotate({fmt(float(ang))} {side * 26} -6)")
    s += ellipse(0, 8, 33, 37, face)
    s += wool([(-19, -26, 15), (0, -33, 17), (19, -26, 15), (-8, -18, 12), (9, -18, 12)],
              fill=woolc, ow=9)
    blink = pose.get("blink", 0)
    for side in (-1, 1):
        x, y = side * 13, 6
        if blink:
            s += path(f"M {x - 8} {y} Q {x} {y + 6} {x + 8} {y}", "none", sw=4)
        else:
            s += ellipse(x, y, 8.5, 10.5, "#ffffff", sw=3)
            s += circle(x + pose.get("lookx", 0) * 2, y + 1.5 + pose.get("looky", 0) * 2, 5.8,
                        OUT, sw=0)
            s += circle(x - 2, y - 2.5, 2, "#ffffff", sw=0)
    for side in (-1, 1):
        s += ellipse(side * 22, 22, 6, 3.5, "#ff8fa3", sw=0, opacity=0.6)
    s += ellipse(0, 24, 6, 4, "#e86a8a" if not grey else "#8f899a", sw=2.5)
    if pose.get("mouth") == "open":
        s += ellipse(0, 37, 7, 8, "#b8354a", sw=3)
    else:
        s += path("M -8 33 Q -4 38 0 33 Q 4 38 8 33", "none", sw=3)
    return s


def lamb_side(pose):
    """The lamb standing, body in profile facing right, head turned to the viewer.
    Local box 240 x 200, hooves on y = 192."""
    step = pose.get("step", 0)
    s = ""
    # tail (behind the body)
    tail = wool([(30, 88, 16), (19, 78, 11)], ow=8)
    s += g(tail, tf=f"rotate({fmt(float(pose.get('tail', 0)))} 52 100)")
    # legs
    legs = ""
    for i, x in enumerate((84, 104, 146, 166)):
        off = step * (6 if i % 2 == 0 else -6)
        legs += limb([(x, 132), (x + off, 182)], LAMB_LEG, 15)
        legs += ellipse(x + off + 2, 185, 10, 6, "#3a2d40", sw=3.5)
    s += legs
    body = wool([(74, 104, 34), (100, 82, 36), (138, 80, 36), (166, 100, 32), (142, 128, 32),
                 (100, 130, 32), (120, 104, 42)])
    # woolly curls
    for x, y in ((92, 100), (126, 92), (112, 124), (150, 112), (80, 120)):
        body += path(f"M {x - 8} {y} Q {x} {y - 9} {x + 8} {y}", "none", stroke=WOOL_SHADE, sw=4)
    s += g(body, tf=f"rotate({fmt(float(pose.get('wiggle', 0)))} 120 180)")
    lift = pose.get("lift", 0)
    head = lamb_head(pose)
    hx, hy = 176, 72 - 14 * lift
    s += g(head, tf=f"translate({fmt(float(hx))} {fmt(float(hy))}) "
                    f"rotate({fmt(float(pose.get('tilt', 0) - 10 * lift))})")
    return g(s, tf=f"translate(0 {fmt(float(pose.get('bob', 0)))})")


def lamb_front(pose, woolc=WOOL, curls=WOOL_SHADE):
    """The lamb from the front (activity 6 pops it up behind the hills).
    Local box 200 x 180, hooves on y = 176; the head's top is at y ~ 12 at rest.
    `woolc` and `curls` colour the wool (the colour question shows lambs of other colours)."""
    s = ""
    wig = pose.get("wiggle", 0)
    tail_wag = pose.get("tail", 0)
    legs = ""
    for x in (74, 126):
        legs += limb([(x, 140), (x, 166)], LAMB_LEG, 17)
        legs += ellipse(x, 169, 12, 6.5, "#3a2d40", sw=3.5)
    s += legs
    tail = wool([(160 + tail_wag * 0.3, 96, 13)], fill=woolc, ow=8)
    s += tail
    body = wool([(60, 118, 30), (100, 104, 38), (140, 118, 30), (78, 140, 26), (122, 140, 26),
                 (100, 132, 34)], fill=woolc)
    for x, y in ((80, 120), (118, 116), (100, 142)):
        body += path(f"M {x - 8} {y} Q {x} {y - 9} {x + 8} {y}", "none", stroke=curls, sw=4)
    s += g(body, tf=f"rotate({fmt(float(wig * 0.5))} 100 170)")
    lift = pose.get("lift", 0)
    head = lamb_head(pose, woolc=woolc)
    s += g(head, tf=f"translate(100 {fmt(float(58 - 10 * lift))}) "
                    f"rotate({fmt(float(pose.get('tilt', 0) + wig))}) scale(1.05)")
    return g(s, tf=f"translate(0 {fmt(float(pose.get('bob', 0)))})")


# ----------------------------------------------------------------------------------- placing

def place(body, box_w, box_h, feet_y, frame_w, frame_h, margin_top=0.0, margin_bottom=6.0,
          cx=None, scale=None):
    """Fit a drawing of local size (box_w x box_h, feet at feet_y) into a frame."""
    if scale is None:
        scale = min((frame_h - margin_top - margin_bottom) / box_h, frame_w / box_w)
    if cx is None:
        cx = box_w / 2
    tx = frame_w / 2 - cx * scale
    ty = frame_h - margin_bottom - feet_y * scale
    return g(body, tf=f"translate({fmt(float(tx))} {fmt(float(ty))}) scale({fmt(float(scale))})")


def person_scale(person, poses, fw, fh, margin_top=0.0, margin_bottom=2.0, side=3.0):
    """One scale for every frame of an animation: the character as large as its frame allows
    (local box 200 x 400, feet on the frame's bottom, centred), shrunk where a pose would
    reach past the frame's edge, so every frame holds its whole drawing."""
    scale = min((fh - margin_top - margin_bottom) / 400, fw / 200)
    for pose in poses:
        x0, y0, x1, y1 = person.extent(pose)
        scale = min(scale, (fh - margin_bottom - side) / (400 - y0),
                    (fw / 2 - side) / max(100 - x0, x1 - 100))
    return scale


def person_frame(person, pose, fw, fh, margin_top=0.0, scale=None, margin_bottom=2.0):
    # people: local box 200 x 400 (head top ~ 26, feet ~ 398)
    if scale is None:
        scale = person_scale(person, [pose], fw, fh, margin_top, margin_bottom)
    return place(person.draw(pose), 200, 400, 400, fw, fh, margin_top=margin_top,
                 margin_bottom=margin_bottom, cx=100, scale=scale)


def lamb_frame(pose, fw, fh, margin_top=0.0):
    return place(lamb_side(pose), 240, 196, 195, fw, fh, margin_top=margin_top, margin_bottom=2,
                 cx=120)


def lamb_front_frame(pose, fw, fh, margin_top=0.0):
    return place(lamb_front(pose), 200, 180, 179, fw, fh, margin_top=margin_top,
                 margin_bottom=1, cx=100)


def annie_with_lamb_frame(annie, pose, lamb_pose, fw, fh, bottom=2):
    """Annie with the lamb beside her (activity 7's character 3 and the main menu).
    `bottom` is the clear band under their feet, in frame pixels."""
    s_girl = (fh - 14 - bottom) / 400
    girl = g(annie.draw(pose), tf=f"translate({fmt(fw * 0.40 - 100 * s_girl)} "
                                  f"{fmt(fh - bottom - 400 * s_girl)}) scale({fmt(s_girl)})")
    s_l = fw * 0.62 / 248
    lamb = g(lamb_side(lamb_pose), tf=f"translate({fmt(fw - 4 - 248 * s_l)} "
                                      f"{fmt(fh - 2 - bottom - 193 * s_l)}) scale({fmt(s_l)})")
    return girl + lamb
