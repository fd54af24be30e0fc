"""Every picture and sprite sheet of the game, with its size (2x pixels) and its generator.

`items()` returns a list of Pic and Sheet objects. Paths are relative to ASSET_ROOT/2x (and 1x).
"""
import math
import random

from svg import (OUT, C, doc, g, circle, ellipse, rect, path, poly, line, fmt, text, lines_text,
                 lin_grad, rad_grad, cloud, star_points, heart_path, rounded_blob, wrap,
                 silhouette_filter, fade_filter, grey_filter)
import cast
import scenes
import things
import ui
from scenes import W, H


class Pic:
    def __init__(self, path, w, h, make):
        self.path, self.w, self.h, self.make = path, w, h, make

    def svg(self):
        return self.make()


class Sheet:
    """A sprite sheet: frames of one size; each frame maker returns (defs, body)."""

    def __init__(self, path, fw, fh, frames):
        self.path, self.fw, self.fh, self.frames = path, fw, fh, frames


SIL = "sil"


def sil_defs():
    return silhouette_filter(SIL)


def silhouette(body):
    return g(body, filter=f"url(#{SIL})")


def pic_of(w, h, body, defs=""):
    return doc(w, h, body, defs)


# =============================================================================== characters

CAST = cast.load_cast()
P = {k: cast.Person(v) for k, v in CAST.items() if not k.startswith("_")}


def tri(t):
    """0..1..0 over one period."""
    return 1 - abs(1 - 2 * (t % 1.0))


def wave_pose(t, side="R"):
    """Arm comes up, waves twice, goes down; the elbow bends on the way, so the hand rises
    past the shoulder instead of reaching out sideways."""
    up = min(1.0, tri(t) * 2.2)
    a = 12 + up * 138
    e = up * (-25 + 35 * math.sin(4 * math.pi * t)) + 90 * math.sin(math.pi * up)
    p = {f"arm{side}": a, f"elb{side}": e, "tilt": 6 * math.sin(2 * math.pi * t) * up,
         "mouth": "open" if 0.3 < t < 0.7 else "smile"}
    return p


def anim_wave(n, side="R", blink_at=None):
    out = []
    for i in range(n):
        t = i / n
        p = wave_pose(t, side)
        if blink_at is not None and i == blink_at:
            p["blink"] = 1
        out.append(p)
    return out


def anim_cheer(n):
    out = []
    for i in range(n):
        t = i / n
        jump = math.sin(math.pi * ((2 * t) % 1.0))
        out.append({"bob": -28 * jump, "armL": 140 - 20 * jump, "armR": 140 - 20 * jump,
                    "elbL": 25, "elbR": 25, "mouth": "open", "legL": 8 * jump, "legR": 8 * jump,
                    "tilt": 5 * math.sin(2 * math.pi * t)})
    return out


def anim_dance(n):
    out = []
    for i in range(n):
        t = i / n
        s = math.sin(2 * math.pi * t)
        out.append({"lean": 5 * s, "tilt": -7 * s, "armL": 40 + 30 * max(0, s),
                    "armR": 40 + 30 * max(0, -s), "elbL": 40, "elbR": 40,
                    "bob": -8 * abs(math.sin(2 * math.pi * t)),
                    "mouth": "open" if abs(s) > 0.7 else "smile", "blink": 1 if i == n // 2 else 0})
    return out


def anim_jumping_jack(n):
    out = []
    for i in range(n):
        t = i / n
        k = tri(t * 2)
        out.append({"armL": 15 + 140 * k, "armR": 15 + 140 * k, "elbL": 10 * k, "elbR": 10 * k,
                    "legL": 12 * k, "legR": 12 * k, "bob": -18 * math.sin(math.pi * k),
                    "mouth": "open" if k > 0.5 else "smile"})
    return out


def anim_clap(n):
    out = []
    for i in range(n):
        t = i / n
        k = tri(t * 3)
        out.append({"armL": 35 + 10 * k, "armR": 35 + 10 * k, "elbL": -(50 + 60 * k),
                    "elbR": -(50 + 60 * k), "bob": -6 * k, "tilt": 6 * math.sin(2 * math.pi * t),
                    "mouth": "open" if k > 0.6 else "smile", "blink": 1 if i == n - 2 else 0})
    return out


def anim_hop_wave(n):
    out = []
    for i in range(n):
        t = i / n
        jump = math.sin(math.pi * t)
        out.append({"bob": -24 * jump, "armR": 12 + 148 * jump,
                    "elbR": -20 * jump + 70 * math.sin(math.pi * jump),
                    "armL": 12 + 30 * jump, "legL": 6 * jump, "legR": 6 * jump,
                    "mouth": "open" if jump > 0.4 else "smile"})
    return out


def neutral():
    return {}


def lamb_anim(n, bleat=True):
    out = []
    for i in range(n):
        t = i / n
        p = {"tail": 25 * math.sin(2 * math.pi * t * 3), "bob": -6 * abs(math.sin(2 * math.pi * t * 2)),
             "step": math.sin(2 * math.pi * t * 2), "tilt": 8 * math.sin(2 * math.pi * t)}
        if bleat and 0.55 < t < 0.8:
            p["mouth"] = "open"
            p["lift"] = 1.0
        if int(t * n) in (int(0.3 * n), int(0.3 * n) + 1):
            p["blink"] = 1
        out.append(p)
    out[0] = {}
    return out


def person_sheet(path, who, fw, fh, poses, with_outline=True, first=1, margin_top=0.0,
                 margin_bottom=2.0, scale=None):
    """A character's animation (and its outline first): as large as the frame allows, or at
    `scale` (frame pixels per rig unit) where a scene draws its cast at one scale."""
    person = P[who]
    frames = []
    name = path.split("/")[-1]
    fits = cast.person_scale(person, poses, fw, fh, margin_top, margin_bottom)
    if scale is None:
        scale = fits
    assert scale <= fits + 1e-6, f"{path}: the cast's scale {scale:.3f} does not fit its frame ({fits:.3f})"

    def mk(pose):
        return lambda: ("", cast.person_frame(person, pose, fw, fh, margin_top, scale, margin_bottom))
    if with_outline:
        frames.append((f"{name}_0.png",
                       lambda: (sil_defs(), silhouette(cast.person_frame(
                           person, poses[0], fw, fh, margin_top, scale, margin_bottom)))))
    for i, pose in enumerate(poses):
        frames.append((f"{name}_{i + first}.png", mk(pose)))
    return Sheet(path, fw, fh, frames)


# =============================================================================== buttons

def common_buttons():
    out = []
    out.append(Pic("common/bn_prev.png", 110, 110,
                   lambda: ui.round_button(110, 110, C["orange"], ui.icon_arrow(-1))))
    out.append(Pic("common/bn_next.png", 110, 110,
                   lambda: ui.round_button(110, 110, C["orange"], ui.icon_arrow(1))))
    out.append(Pic("common/bn_home.png", 100, 100,
                   lambda: ui.round_button(100, 100, C["green"], ui.icon_home())))
    out.append(Pic("common/bn_question.png", 100, 100,
                   lambda: ui.round_button(100, 100, C["purple"], ui.icon_question())))
    out.append(Pic("common/bn_sound1.png", 100, 100,
                   lambda: ui.round_button(100, 100, C["blue"], ui.icon_note(False))))
    out.append(Pic("common/bn_sound2.png", 100, 100,
                   lambda: ui.round_button(100, 100, C["pink"], ui.icon_note(True))))

    def star():
        # An opaque gold star in the game's one outline, lighter towards its middle. The
        # celebration draws a hundred blended copies at four times their size, so no part of
        # the picture is near-white (blue stays low): a burst reads as stars, never as a flash.
        # Drawn large so the enlarged copies stay sharp.
        defs = rad_grad("st", [(0, "#ffe46b", 1), (0.6, "#ffc62e", 1), (1, "#ff9a2e", 1)], cy=0.55)
        s = poly(star_points(64, 68, 56, 24), "url(#st)", sw=7)
        s += poly(star_points(58, 56, 16, 7), "#fff08a", sw=0, opacity=0.8)
        return doc(128, 128, s, defs)
    out.append(Pic("common/star.png", 128, 128, star))

    def holder():
        w, h = 240, 280
        defs = lin_grad("hd", [(0, "#fff7e0"), (1, "#ffe1a8")])
        s = rect(8, 14, w - 16, h - 18, "#d9a14a", rx=40, sw=5)
        s += rect(8, 8, w - 16, h - 20, "url(#hd)", rx=40, sw=5)
        s += rect(24, 24, w - 48, h - 52, "none", rx=28, stroke="#e9b86a", sw=4,
                  stroke_dasharray="14 10")
        for x, y in ((30, 30), (w - 30, 30), (30, h - 38), (w - 30, h - 38)):
            s += poly(star_points(x, y, 11, 4.5), C["yellow"], sw=3)
        return doc(w, h, s, defs)
    out.append(Pic("common/holder.png", 240, 280, holder))
    return out


# =============================================================================== main menu

def title_logo(cx, cy, size):
    """The game's name in rainbow letters: one <text> with a tspan per letter (real kerning),
    over a dark shadow copy of itself."""
    letters = "Tovelark"
    cols = [C["red"], C["orange"], C["yellow"], C["green"], C["teal"], C["blue"], C["purple"],
            C["pink"]]

    def spans(coloured):
        out = ""
        for i, ch in enumerate(letters):
            dy = ((-1 if i % 2 else 1) * size * 0.05) if i else -size * 0.025
            fill = f' fill="{cols[i]}"' if coloured else ""
            out += f'<tspan dy="{fmt(dy)}"{fill}>{ch}</tspan>'
        return out
    common = (f'x="{fmt(cx)}" y="{fmt(cy)}" font-family="Comic Neue" font-weight="bold" '
              f'font-size="{fmt(size)}" text-anchor="middle" letter-spacing="{fmt(size * 0.03)}"')
    s = (f'<text {common} fill="{OUT}" stroke="{OUT}" stroke-width="{fmt(size * 0.2)}" '
         f'stroke-linejoin="round" transform="translate(0 {fmt(size * 0.05)})">{spans(False)}</text>')
    s += (f'<text {common} stroke="#ffffff" stroke-width="{fmt(size * 0.08)}" '
          f'stroke-linejoin="round" paint-order="stroke">{spans(True)}</text>')
    return s


def meadow(seed=1, horizon=470, school_at=None, barn_at=None, rainbow=False, sun_at=scenes.GAP_SUN,
           clouds=None):
    """A meadow under a sky. `clouds` lists (x, y, size) where a scene's characters leave the sky
    free; without it four clouds drift at random through the upper sky."""
    defs, s = scenes.sky("sky", "#6cc8ff", "#e3f7ff")
    if rainbow:
        for k, c in enumerate((C["red"], C["orange"], C["yellow"], C["green"], C["blue"],
                               C["purple"])):
            s += path(f"M {200 + k * 24} {horizon + 40} A {370 - k * 24} {330 - k * 24} 0 0 1 "
                      f"{940 - k * 24} {horizon + 40}", "none", stroke=c, sw=24, opacity=0.55)
    if sun_at:
        s += scenes.sun(*sun_at)
    if clouds is None:
        rnd = random.Random(seed)
        clouds = [(rnd.uniform(300, 1050), rnd.uniform(70, 230), rnd.uniform(45, 70)) for _ in range(4)]
    for x, y, size in clouds:
        s += cloud(x, y, size)
    s += scenes.hill(horizon - 40, 50, "#a6e07a", phase=0.6, waves=2.2, sw=5)
    if school_at:
        s += scenes.school(school_at[0], school_at[1], school_at[2])
    if barn_at:
        s += scenes.barn(barn_at[0], barn_at[1], barn_at[2])
    s += scenes.hill(horizon + 20, 30, "#7fd05a", phase=2.0, waves=1.6, sw=5)
    s += scenes.hill(horizon + 120, 20, "#5cc24a", phase=0.3, waves=1.2, sw=5)
    s += scenes.grass_tufts(40, 0, W, horizon + 140, H, seed + 7)
    s += scenes.flowers(26, 20, W - 20, horizon + 150, H - 20, seed + 3)
    return defs, s


def menu_items():
    out = []

    def bg_menu():
        defs, s = meadow(seed=3, horizon=480, school_at=(200, 470, 0.7), sun_at=(990, 150))
        s += scenes.tree(1040, 520, 0.9)
        s += scenes.fence(640, 1136, 600, 64)
        s += scenes.butterfly(700, 330, 1.0)
        s += scenes.butterfly(420, 300, 0.8, C["pink"])
        # title on a soft banner
        s += path(rounded_blob(568, 178, 340, 112, n=11, wob=0.04), "#ffffff", sw=6, opacity=0.92)
        s += title_logo(568, 200, 120)
        s += text(568, 246, "the lamb's school day", 30, fill=C["purple_d"], outline=None)
        return doc(W, H, s, defs)
    out.append(Pic("mainMenu/bg_mainMenu.png", W, H, bg_menu))

    def bg_splash():
        defs, s = meadow(seed=5, horizon=430, sun_at=(980, 120))
        s += path(rounded_blob(568, 150, 360, 100, n=11, wob=0.05), "#ffffff", sw=6, opacity=0.92)
        s += title_logo(568, 185, 130)
        # the cast, standing together
        line_up = [("ben", 140, 590, 300), ("lily", 310, 600, 300), ("teacher", 780, 610, 340),
                   ("mia", 960, 600, 300)]
        for who, x, y, hgt in line_up:
            pose = {"armR": 40, "elbR": 30} if who != "teacher" else {"armL": 120, "elbL": -10}
            s += g(P[who].draw(pose), tf=f"translate({x - 100 * hgt / 400} {y - hgt}) "
                                         f"scale({hgt / 400})")
        s += g(cast.annie_with_lamb_frame(P["annie"], {"armL": 140, "elbL": -20, "mouth": "open"},
                                          {"tail": 20}, 330, 400),
               tf="translate(390 300)")
        s += text(568, 740, "Tovelark Studio", 28, fill="#ffffff", ow=6)
        return doc(W, H, s, defs)
    out.append(Pic("mainMenu/bg_splash.png", W, H, bg_splash))

    def play_cloud(pressed):
        w, h = 480, 170
        fill = "#fff3b8" if pressed else "#ffffff"
        dy = 3 if pressed else 0
        parts = [(70, 100, 52), (150, 72, 62), (240, 62, 56), (330, 72, 62), (410, 100, 52),
                 (240, 110, 56), (150, 112, 50), (330, 112, 50)]
        s = "".join(circle(x, y + 4, r + 4, ui.shade(C["blue_l"], 0.85), sw=0) for x, y, r in parts)
        s += cast.wool([(x, y + dy, r) for x, y, r in parts], fill=fill, ow=10)
        for x, y, r in ((40, 40, 16), (445, 44, 14), (420, 150, 10), (60, 150, 11)):
            s += poly(star_points(x, y + dy, r, r * 0.45), C["yellow"], sw=3)
        s += text(108, 104 + dy, "Let's", 40, fill=C["orange"], ow=7)
        s += text(372, 104 + dy, "play!", 40, fill=C["orange"], ow=7)
        return doc(w, h, s)
    out.append(Pic("mainMenu/bn_play_1.png", 480, 170, lambda: play_cloud(False)))
    out.append(Pic("mainMenu/bn_play_2.png", 480, 170, lambda: play_cloud(True)))
    out.append(Pic("mainMenu/bn_play.png", 150, 150,
                   lambda: ui.round_button(150, 150, C["green"], ui.icon_play())))
    out.append(Pic("mainMenu/bn_info.png", 90, 90,
                   lambda: ui.round_button(90, 90, C["blue"], ui.icon_info())))

    def holder():
        w, h = 320, 270
        s = rect(4, 4, w - 8, h - 8, C["orange"], rx=26, sw=5)
        s += rect(4, 4, w - 8, 40, C["yellow"], rx=20, sw=5)
        s += text(w / 2, 34, "More apps", 26, fill="#ffffff", ow=5)
        return doc(w, h, s)
    out.append(Pic("mainMenu/holder.png", 320, 270, holder))
    for n in (1, 2, 3, 7, 8, 9, 10):
        out.append(Pic(f"mainMenu/appShowcase/appShowcase_{n}.png", 300, 200,
                       (lambda n=n: showcase(n))))
    return out


# =============================================================================== catalogue art

def app_art(theme, w, h):
    """A small themed picture for an invented app, in a w x h box (top-left at 0, 0)."""
    s = ""
    if theme == "rain":
        s += rect(0, 0, w, h, "#8ec9ff", sw=0)
        s += cloud(w * 0.45, h * 0.25, h * 0.2)
        for k in range(7):
            x = w * 0.15 + k * w * 0.1
            s += path(f"M {x} {h * 0.45} Q {x - 6} {h * 0.52} {x} {h * 0.56} Q {x + 6} {h * 0.52} {x} {h * 0.45} Z",
                      C["blue"], sw=3)
        s += ellipse(w * 0.5, h * 0.86, w * 0.3, h * 0.08, C["blue_d"], sw=4)
        s += g(cast.lamb_front({"mouth": "open"}), tf=f"translate({w * 0.62} {h * 0.42}) scale({h / 420})")
    elif theme == "dino":
        s += rect(0, 0, w, h, "#ffe0a3", sw=0)
        s += path(f"M {w * 0.2} {h * 0.8} Q {w * 0.25} {h * 0.35} {w * 0.5} {h * 0.4} Q {w * 0.6} {h * 0.1} "
                  f"{w * 0.72} {h * 0.2} Q {w * 0.8} {h * 0.3} {w * 0.66} {h * 0.42} Q {w * 0.8} {h * 0.6} "
                  f"{w * 0.7} {h * 0.8} Z", C["green"], sw=5)
        s += circle(w * 0.7, h * 0.24, 5, OUT, sw=0)
        s += rect(0, h * 0.8, w, h * 0.2, C["tan"], sw=0)
    elif theme == "bubbles":
        s += rect(0, 0, w, h, "#c9f0ff", sw=0)
        rnd = random.Random(4)
        for _ in range(12):
            r = rnd.uniform(8, h * 0.16)
            s += circle(rnd.uniform(r, w - r), rnd.uniform(r, h - r), r, "#ffffff", stroke=C["blue"],
                        sw=3, fill_opacity=0.5)
        s += g(ui.icon_note(True), tf=f"translate({w * 0.5} {h * 0.55}) scale({h / 110})",
               opacity=0.9)
    elif theme == "moon":
        s += rect(0, 0, w, h, "#2c2f6b", sw=0)
        s += circle(w * 0.75, h * 0.3, h * 0.16, C["yellow"], sw=4)
        s += circle(w * 0.8, h * 0.25, h * 0.14, "#2c2f6b", sw=0)
        rnd = random.Random(2)
        for _ in range(10):
            s += poly(star_points(rnd.uniform(0, w), rnd.uniform(0, h * 0.6), 6, 2.5), "#ffffff", sw=0)
        s += "".join(scenes.flower(w * (0.15 + 0.14 * k), h * 0.7, h / 110,
                                   [C["pink"], C["purple"], "#ffffff", C["yellow"]][k % 4])
                     for k in range(5))
    elif theme == "train":
        s += rect(0, 0, w, h, "#bdf0c0", sw=0)
        s += rect(w * 0.15, h * 0.4, w * 0.45, h * 0.3, C["red"], rx=8, sw=4)
        s += rect(w * 0.6, h * 0.25, w * 0.22, h * 0.45, C["blue"], rx=6, sw=4)
        s += rect(w * 0.2, h * 0.2, w * 0.08, h * 0.2, OUT, sw=0)
        for x in (0.25, 0.45, 0.7):
            s += circle(w * x, h * 0.74, h * 0.1, OUT, sw=0) + circle(w * x, h * 0.74, h * 0.04, C["grey"], sw=0)
        s += rect(0, h * 0.86, w, h * 0.05, C["wood_d"], sw=0)
    elif theme == "lamb":
        s += rect(0, 0, w, h, "#a8e2ff", sw=0)
        s += rect(0, h * 0.7, w, h * 0.3, C["green"], sw=0)
        s += g(cast.annie_with_lamb_frame(P["annie"], {"armL": 140}, {"tail": 20}, 340, 420),
               tf=f"translate({w * 0.5 - 170 * h / 460} {h * 0.04}) scale({h / 460})")
    elif theme == "ocean":
        s += rect(0, 0, w, h, "#3fb6e8", sw=0)
        s += g(things.fish(), tf=f"translate({w * 0.4} {h * 0.45}) scale({h / 220})")
        s += g(things.fish(), tf=f"translate({w * 0.75} {h * 0.3}) scale(-{h / 380} {h / 380})")
        s += path(f"M 0 {h * 0.85} Q {w * 0.25} {h * 0.75} {w * 0.5} {h * 0.85} T {w} {h * 0.85} L {w} {h} L 0 {h} Z",
                  C["tan"], sw=0)
    elif theme == "bakery":
        s += rect(0, 0, w, h, "#ffd9e6", sw=0)
        for k, (sh, col) in enumerate((("c", C["tan"]), ("s", C["yellow"]), ("h", C["pink"]))):
            x, y = w * (0.22 + 0.28 * k), h * 0.5
            if sh == "c":
                s += circle(x, y, h * 0.2, col, sw=5)
            elif sh == "s":
                s += poly(star_points(x, y, h * 0.22, h * 0.1), col, sw=5)
            else:
                s += path(heart_path(x, y, h * 0.2), col, sw=5)
    elif theme == "farm":
        s += rect(0, 0, w, h, "#bfe9ff", sw=0)
        s += rect(0, h * 0.72, w, h * 0.28, C["green"], sw=0)
        s += g(scenes.barn(0, 0, 1.0), tf=f"translate({w * 0.3} {h * 0.8}) scale({h / 300})")
        s += g(things.duck(), tf=f"translate({w * 0.72} {h * 0.7}) scale({h / 260})")
    elif theme == "night":
        s += rect(0, 0, w, h, "#3b3f8f", sw=0)
        s += circle(w * 0.3, h * 0.35, h * 0.18, "#fff4b0", sw=4)
        rnd = random.Random(9)
        for _ in range(9):
            s += poly(star_points(rnd.uniform(w * 0.45, w), rnd.uniform(0, h * 0.9), 8, 3.5), C["yellow"], sw=0)
        s += g(cast.lamb_front({"blink": 1}), tf=f"translate({w * 0.55} {h * 0.35}) scale({h / 320})")
    return s


# The catalogue's banners (700 x 200) and store badges: the screen shows both at 1.2, the badges
# in the banner's lower right; a badge 76 high is 48 dp or more at 1280 x 720 (2 px per dp) and
# at 1920 x 1080 (3 px per dp).
ART_W = 208
STORE_BADGE = (200, 76)


def catalogue_banner(i, entry):
    w, h = 700, 200
    theme = entry["theme"]
    col = [C["blue"], C["green_d"], C["teal"], C["purple_d"], C["red"], C["orange"], C["blue_d"],
           C["pink"], C["green"], C["purple"]][i]
    defs = lin_grad("bn", [(0, ui.shade(col, 1.15)), (1, col)], x2=1, y2=0)
    # The app's picture on the left and the words at the top: the screen lays the store badges
    # (and the coming-soon badge) over the lower right, which stays plain.
    defs += f'<clipPath id="art"><rect x="12" y="12" width="{ART_W}" height="176" rx="18"/></clipPath>'
    s = rect(3, 3, w - 6, h - 6, "url(#bn)", rx=26, sw=5)
    s += g(g(app_art(theme, ART_W, 176), tf="translate(12 12)"), clip_path="url(#art)")
    s += rect(12, 12, ART_W, 176, "none", rx=18, sw=5)
    title = entry["title"]
    size = 38 if len(title) < 16 else 30
    s += text(ART_W + 30, 54, title, size, fill="#ffffff", anchor="start", ow=6)
    s += text(ART_W + 32, 84, entry["tagline"], 21, fill="#ffffff", anchor="start", outline=None,
              opacity=0.95)
    return doc(w, h, s, defs)


def showcase(n):
    entry = ui.load_texts()["catalogue"][n - 1]
    w, h = 300, 200
    defs = '<clipPath id="sc"><rect x="6" y="6" width="288" height="188" rx="20"/></clipPath>'
    s = g(g(app_art(entry["theme"], 288, 188), tf="translate(6 6)"), clip_path="url(#sc)")
    s += rect(6, 150, 288, 44, "#ffffff", sw=0, opacity=0.85)
    s += text(150, 182, entry["title"], 26 if len(entry["title"]) < 18 else 20,
              fill=C["purple_d"], outline=None)
    s += rect(6, 6, 288, 188, "none", rx=20, stroke="#ffffff", sw=6)
    s += rect(3, 3, 294, 194, "none", rx=22, sw=4)
    s += g(poly(star_points(0, 0, 34, 16), C["red"], sw=4) + text(0, 7, "NEW", 16, fill="#ffffff",
                                                                  outline=None),
           tf="translate(262 36) rotate(12)")
    return doc(w, h, s, defs)


# =============================================================================== parental gate

def gate_items():
    out = [Pic("0_childLock/base/bg_black.png", 600, 400, ui.backdrop),
           Pic("0_childLock/base/base_blue.png", 540, 600, ui.gate_panel),
           Pic("0_childLock/bn_close/bn_close_0.png", 90, 90, lambda: ui.gate_close(False)),
           Pic("0_childLock/bn_close/bn_close_1.png", 90, 90, lambda: ui.gate_close(True)),
           Pic("0_childLock/bn_blue/bn_blue_0.png", 84, 84, ui.gate_slot)]
    for d in range(1, 10):
        for st in (0, 1):
            out.append(Pic(f"0_childLock/bn_blue/bn_blue_{d}_{st}.png", 84, 84,
                           (lambda d=d, st=st: ui.gate_key(d, st == 1))))
    return out


# =============================================================================== parents' pages

def parents_bg(defs_extra=""):
    defs = lin_grad("pb", [(0, "#fdf3ff"), (1, "#e2f4ff")])
    s = rect(0, 0, W, H, "url(#pb)", sw=0)
    rnd = random.Random(11)
    cols = [C["pink"], C["yellow"], C["teal"], C["purple"], C["orange"], C["blue"]]
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        c = rnd.choice(cols)
        if rnd.random() < 0.5:
            s += circle(x, y, rnd.uniform(4, 10), c, sw=0, opacity=0.35)
        else:
            s += poly(star_points(x, y, 10, 4.5), c, sw=0, opacity=0.35)
    return defs + defs_extra, s


def focus_bg(i, fa):
    defs, s = parents_bg()
    col = ui.FA_COLOURS[i - 1]
    s += circle(568, 384, 330, "none", stroke=ui.shade(col, 1.5), sw=10, stroke_dasharray="2 26",
                opacity=0.9)
    s += ellipse(568, 388, 300, 212, "#ffffff", stroke=ui.shade(col, 1.3), sw=8)
    s += circle(568, 226, 46, ui.shade(col, 1.6), stroke=ui.shade(col, 1.3), sw=6)
    s += g(ui.fa_icon(i), tf="translate(568 226) scale(0.72)")
    s += text(568, 322, fa["title"], 48, fill=col, ow=8, outline=ui.shade(col, 0.55))
    lines = wrap(fa["text"], 36)
    y0 = 378 + (4 - len(lines)) * 15
    s += lines_text(568, y0, lines, 27, lh=1.3, fill="#4a4060", outline=None)
    s += g(cast.lamb_front({"tail": 10}), tf="translate(513 594) scale(0.55)")
    s += text(70, 112, "For parents", 34, fill=C["purple_d"], anchor="start", outline="#ffffff", ow=8)
    s += text(70, 146, f"Focus area {i} of 6", 24, fill="#7a6f90", anchor="start", outline=None)
    return doc(W, H, s, defs)


def more_apps_bg():
    defs, s = parents_bg()
    s += text(70, 96, "More apps from Tovelark Studio", 36, fill=C["purple_d"], anchor="start",
              outline="#ffffff", ow=8)
    s += text(70, 132, "Gentle games for little learners, made with care", 22, fill="#7a6f90",
              anchor="start", outline=None)
    return doc(W, H, s, defs)


def parents_items():
    t = ui.load_texts()
    out = []
    for i, fa in enumerate(t["focus_areas"], start=1):
        out.append(Pic(f"0_moreSection/bgs/bg_focusArea_{i}.png", W, H,
                       (lambda i=i, fa=fa: focus_bg(i, fa))))
        for st in (0, 1):
            out.append(Pic(f"0_moreSection/buttons/bn_focusArea_{i}_{st}.png", 140, 140,
                           (lambda i=i, st=st: ui.bn_focus_area(i, st == 1))))
    out.append(Pic("0_moreSection/bgs/bg_moreApps.png", W, H, more_apps_bg))
    b = "0_moreSection/buttons/"
    out.append(Pic(b + "bn_privacy.png", 220, 80,
                   lambda: ui.pill_button(220, 80, C["teal"], "Privacy", ui.icon_shield())))
    out.append(Pic(b + "bn_more.png", 220, 80,
                   lambda: ui.pill_button(220, 80, C["orange"], "More apps", ui.icon_grid(),
                                          size=27)))
    out.append(Pic(b + "bn_info.png", 220, 80,
                   lambda: ui.pill_button(220, 80, C["purple"], "Focus areas", ui.icon_info(),
                                          size=25)))
    out.append(Pic(b + "bn_close.png", 90, 90,
                   lambda: ui.round_button(90, 90, C["red"], ui.icon_close())))
    out.append(Pic(b + "bn_googlePlay.png", *STORE_BADGE,
                   lambda: ui.store_badge(*STORE_BADGE, "GET IT ON", "Android", "#1d1d1d",
                                          ui.glyph_phone())))
    out.append(Pic(b + "bn_amazon.png", *STORE_BADGE,
                   lambda: ui.store_badge(*STORE_BADGE, "AMAZON", "Appstore", "#232f3e",
                                          ui.glyph_box())))
    out.append(Pic(b + "bn_soon_1.png", 170, 60, lambda: ui.soon_badge(t["soon"][0])))
    out.append(Pic(b + "bn_soon_2.png", 170, 60, lambda: ui.soon_badge(t["soon"][1])))
    for i, entry in enumerate(t["catalogue"]):
        out.append(Pic(f"0_moreSection/apps/ma_{i + 1}.png", 700, 200,
                       (lambda i=i, e=entry: catalogue_banner(i, e))))
    return out


# =============================================================================== activity 1

def portrait(who):
    """Head-and-shoulders portrait in a 200 x 200 box."""
    if who == "lamb":
        return g(cast.lamb_head({}), tf="translate(100 108) scale(1.45)")
    body = P[who].draw({"mouth": "open" if who == "ben" else "smile"})
    if P[who].teacher:
        return g(body, tf="translate(-10 6) scale(1.1)")
    return g(body, tf="translate(-20 10) scale(1.2)")


STICKERS = [("annie", C["pink_l"]), ("ben", "#bfe3ff"), ("lily", "#c9f2c0"), ("lamb", "#fff0a8")]


def sticker(k, faded):
    who, bgc = STICKERS[k - 1]
    w = h = 220
    defs = f'<clipPath id="cp"><rect x="16" y="16" width="188" height="188" rx="22"/></clipPath>'
    inner = rect(16, 16, 188, 188, bgc, sw=0)
    for j in range(6):
        inner += circle(30 + j * 34, 196, 18, "#ffffff", sw=0, opacity=0.5)
    inner += g(portrait(who), tf="translate(10 14) scale(1.0)")
    if faded:
        defs += fade_filter("fd", 0.5)
        s = rect(4, 4, 212, 212, "#ffffff", rx=30, sw=0, opacity=0.55)
        s += g(g(inner, clip_path="url(#cp)"), filter="url(#fd)")
        s += rect(8, 8, 204, 204, "none", rx=28, stroke=C["wood_d"], sw=6,
                  stroke_dasharray="18 12")
        return doc(w, h, s, defs)
    s = rect(6, 10, 208, 206, "#000000", rx=30, sw=0, opacity=0.15)
    s += rect(4, 4, 212, 212, "#ffffff", rx=30)
    s += g(inner, clip_path="url(#cp)")
    s += rect(16, 16, 188, 188, "none", rx=22, sw=4)
    s += path("M 30 24 Q 70 18 110 26", "none", stroke="#ffffff", sw=6, opacity=0.6)
    return doc(w, h, s, defs)


def game1_items():
    out = []

    def bg():
        defs, s = scenes.classroom_base(wall="#fff1c9", wall2="#ffe1a1", floor_y=696)
        # the bunting hangs between the button groups, the window below the control bar
        s += scenes.alphabet_bunting(scenes.GAP_X0, scenes.GAP_X1, 72, "ABCDE")
        s += scenes.window(910, scenes.CONTROL_BAND + 8, 150, 130)
        # a shelf with toys on the right
        s += rect(880, 420, 210, 18, C["wood"], rx=5)
        s += g(things.ball(), tf="translate(930 382) scale(0.5)")
        s += g(things.duck(), tf="translate(1030 384) scale(0.45)")
        s += rect(880, 560, 210, 18, C["wood"], rx=5)
        s += rect(900, 500, 40, 60, C["red"], rx=4) + rect(945, 510, 34, 50, C["blue"], rx=4) + \
            rect(984, 495, 40, 65, C["green"], rx=4)
        # pins and strings where the pictures hang: each pin just clear of the control bar's
        # buttons and of the frame hanging above it (frames reach 106 above their spot)
        for x, y, pin in ((341, 261, 132), (727, 307, 134), (295, 522, 128), (670, 553, 122)):
            s += line(x - 60, y - 100, x, y - pin, C["wood_d"], 4)
            s += line(x + 60, y - 100, x, y - pin, C["wood_d"], 4)
            s += circle(x, y - pin, 9, C["red"], sw=4)
        s += g(scenes.flower(0, 0, 1.4), tf="translate(90 630)")
        s += rect(60, 640, 60, 56, C["orange"], rx=8)
        return doc(W, H, s, defs)
    out.append(Pic("game_1/1_bg.png", W, H, bg))
    for k in range(1, 5):
        out.append(Pic(f"game_1/1_sticker{k}.png", 220, 220, (lambda k=k: sticker(k, False))))
        out.append(Pic(f"game_1/1_final{k}.png", 220, 220, (lambda k=k: sticker(k, True))))
    return out


# =============================================================================== activity 2

COLOURS = {
    1: [("red", C["red"]), ("blue", C["blue"]), ("green", C["green"])],
    2: [("white", "#ffffff"), ("yellow", C["yellow"]), ("purple", C["purple"])],
}


def colour_option(ch, k):
    """The thing asked about (Annie's dress, the lamb) in this option's own colour, on a light
    disc ringed with that colour, so a wrong answer shows a wrong-coloured dress or lamb."""
    name, col = COLOURS[ch][k - 1]
    w = h = 170
    s = circle(85, 85, 76, col, sw=5)
    s += circle(85, 85, 63, "#e6f4ff", sw=4)
    s += ellipse(62, 50, 16, 8, "#ffffff", sw=0, opacity=0.7)
    if ch == 1:
        s += g(things.dress_icon(col), tf="translate(85 90) scale(0.82)")
    else:
        curls = ui.shade(col, 0.85) if name != "white" else cast.WOOL_SHADE
        s += g(cast.lamb_front({}, woolc=col, curls=curls), tf="translate(85 92) scale(0.6) "
                                                              "translate(-100 -96)")
    return doc(w, h, s)


def game2_items():
    out = []

    def bg():
        # clouds beside Annie's head and the lamb's, never over them
        defs, s = meadow(seed=21, horizon=430, school_at=(860, 420, 0.55),
                         clouds=[(230, 215, 42), (640, 100, 36), (1060, 270, 44)])
        s += scenes.tree(90, 560, 1.0)
        s += scenes.fence(0, 330, 520, 60)
        s += scenes.bush(1060, 640, 1.2)
        s += scenes.butterfly(760, 200, 0.9, C["orange"])
        return doc(W, H, s, defs)
    out.append(Pic("game_2/2_bg.png", W, H, bg))

    def smoke():
        defs = rad_grad("sm", [(0, "#ffffff", 0.85), (0.7, "#f4efff", 0.75), (1, "#e9e2ff", 0.6)])
        s = rect(0, 0, W, H, "url(#sm)", sw=0)
        rnd = random.Random(8)
        for _ in range(14):
            x = rnd.choice([rnd.uniform(0, 200), rnd.uniform(936, W)])
            s += cloud(x, rnd.uniform(0, H), rnd.uniform(50, 90), fill="#ffffff", opacity=0.9,
                       outline=False)
        for _ in range(24):
            s += poly(star_points(rnd.uniform(0, W), rnd.uniform(0, H), 10, 4), C["yellow"], sw=0,
                      opacity=0.7)
        return doc(W, H, s, defs)
    out.append(Pic("game_2/2_smoke.png", W, H, smoke))
    for ch in (1, 2):
        for k in (1, 2, 3):
            out.append(Pic(f"game_2/2_color{ch}_{k}.png", 170, 170,
                           (lambda ch=ch, k=k: colour_option(ch, k))))
    girl = anim_wave(9, "R", blink_at=6)
    girl[0] = neutral()
    out.append(person_sheet("game_2/2_ch1", "annie", 320, 560, girl, with_outline=False))
    girl_scale = cast.person_scale(P["annie"], girl, 320, 560)
    out.append(Pic("game_2/2_ch1_0.png", 320, 560,
                   lambda: doc(320, 560, silhouette(cast.person_frame(P["annie"], girl[0], 320, 560,
                                                                      scale=girl_scale)),
                               sil_defs())))
    lamb = lamb_anim(26)
    frames = [(f"2_ch2_{i + 1}.png", (lambda p=p: ("", cast.lamb_frame(p, 380, 300, margin_top=12))))
              for i, p in enumerate(lamb)]
    out.append(Sheet("game_2/2_ch2", 380, 300, frames))
    out.append(Pic("game_2/2_ch2_0.png", 380, 300,
                   lambda: doc(380, 300, silhouette(cast.lamb_frame(lamb[0], 380, 300, margin_top=12)),
                               sil_defs())))
    return out


# =============================================================================== activity 3

PATH_T = 80      # path thickness: Vw = Hh
PATH_VH = 280    # vertical piece length
PATH_HW = 340    # horizontal piece length


def path_piece(vertical):
    t = PATH_T
    L = PATH_VH if vertical else PATH_HW
    # drawn horizontally in a L x t box, rotated for the vertical piece
    s = rect(0, 0, L, t, "#f3d29b", rx=t / 2, sw=0)
    s += rect(t * 0.5, t * 0.18, L - t, t * 0.1, "#ffffff", sw=0, opacity=0.25)
    n = max(2, round((L - t) / 70))
    for i in range(1, n):
        x = t / 2 + (L - t) * i / n
        s += ellipse(x, t / 2 + (5 if i % 2 else -5), 17, 13, "#e2b577", sw=0)
        s += ellipse(x - 2, t / 2 + (3 if i % 2 else -7), 11, 7, "#f7dfb4", sw=0)
    # the node stones at both ends (identical in every piece, so joins are seamless)
    for x in (t / 2, L - t / 2):
        s += circle(x, t / 2, 22, "#e8bf85", sw=0)
        s += circle(x - 4, t / 2 - 4, 12, "#f7dfb4", sw=0)
    if vertical:
        s = g(s, tf=f"translate({t} 0) rotate(90)")
        return doc(t, L, s)
    return doc(L, t, s)


def garden_gate():
    """The garden gate the lamb's way leads to, in a 140 x 150 box."""
    # the arch and its flowers sit low enough that the top flower's petals stay inside
    s = rect(14, 36, 16, 110, C["wood"], rx=4) + rect(110, 36, 16, 110, C["wood"], rx=4)
    s += path("M 14 46 Q 70 2 126 46", "none", stroke=C["pink"], sw=12)
    for x, y in ((24, 40), (48, 26), (92, 26), (116, 40), (70, 20)):
        s += scenes.flower(x, y, 0.9, [C["yellow"], "#ffffff", C["purple"]][x % 3], stem=False)
    for x in (36, 56, 76, 96):
        s += rect(x - 1, 62, 12, 78, "#ffffff", rx=4, sw=4)
    s += rect(30, 80, 80, 10, "#ffffff", sw=3.5) + rect(30, 118, 80, 10, "#ffffff", sw=3.5)
    s += path(heart_path(70, 104, 12), C["red"], sw=3.5)
    return s


def game3_items():
    out = []

    def bg():
        defs, s = meadow(seed=31, horizon=300, barn_at=(1000, 330, 0.55), sun_at=(440, 118, 44))
        s += path(rounded_blob(568, 440, 420, 285, n=12, wob=0.04), "#9be36e", sw=5)
        s += scenes.grass_tufts(10, 250, 880, 200, 680, 77, colour="#7fc95a")
        s += scenes.bush(80, 700, 1.0) + scenes.bush(1080, 720, 1.0)
        s += scenes.flowers(12, 40, 180, 360, 700, 3, 1.2)
        return doc(W, H, s, defs)
    out.append(Pic("game_3/3_bg.png", W, H, bg))
    out.append(Pic("game_3/3_path_v.png", PATH_T, PATH_VH, lambda: path_piece(True)))
    out.append(Pic("game_3/3_path_h.png", PATH_HW, PATH_T, lambda: path_piece(False)))

    out.append(Pic("game_3/3_gate_1.png", 140, 150, lambda: doc(140, 150, garden_gate())))
    out.append(Pic("game_3/3_head.png", 120, 120,
                   lambda: doc(120, 120, g(cast.lamb_head({}), tf="translate(60 64) scale(0.9)"))))

    def final():
        w, h = 700, 480
        defs = lin_grad("fs", [(0, "#8fd8ff"), (1, "#e4f8ff")])
        defs += '<clipPath id="fc"><rect x="14" y="14" width="672" height="452" rx="40"/></clipPath>'
        inner = rect(0, 0, w, h, "url(#fs)", sw=0)
        # no sun of its own: the picture is shown over the activity's sky, which has one
        inner += cloud(560, 150, 46)
        inner += cloud(120, 150, 40)
        inner += path(f"M -10 360 Q 350 300 710 360 L 710 500 L -10 500 Z", C["green"], sw=5)
        inner += scenes.flowers(10, 30, 670, 380, 450, 5)
        inner += g(P["annie"].draw({"armL": 150, "armR": 150, "elbL": 15, "elbR": 15,
                                    "mouth": "open"}), tf="translate(180 60) scale(0.92)")
        # the gate the question sends the lamb to, the lamb arrived in front of it
        inner += g(garden_gate(), tf="translate(505 168) scale(1.3)")
        inner += g(cast.lamb_side({"tail": 30, "mouth": "open", "lift": 1}),
                   tf="translate(330 220) scale(1.05)")
        for x, y, sc in ((80, 250, 16), (130, 180, 12), (640, 120, 14)):
            inner += path(heart_path(x, y, sc), C["pink"], sw=4)
        s = g(inner, clip_path="url(#fc)")
        s += rect(14, 14, 672, 452, "none", rx=40, stroke="#ffffff", sw=14)
        s += rect(7, 7, 686, 466, "none", rx=46, sw=5)
        s += text(350, 80, "At the gate!", 54, fill=C["yellow"], ow=9)
        return doc(w, h, s, defs)
    out.append(Pic("game_3/3_final.png", 700, 480, final))
    cheer = [neutral()] + anim_cheer(13)
    cheer_scale = cast.person_scale(P["annie"], cheer, 200, 360, margin_top=24)
    frames = [(f"3_ch_{i}.png", (lambda p=p: ("", cast.person_frame(P["annie"], p, 200, 360, 24,
                                                                     cheer_scale))))
              for i, p in enumerate(cheer)]
    out.append(Sheet("game_3/3_ch", 200, 360, frames))
    return out


# =============================================================================== activity 4

# Activities 4 and 7 draw their people at one scale each (design units per rig unit; a rig is
# 400 units from head to feet), and every one stands on something the background draws.
CAST_SCALE_4 = 0.705
CAST_SCALE_7 = 0.75
# The rightmost spot stands over the holder (240 x 280 in the lower right corner, its top 424
# background rows down at 1080 x 640): its character's feet stand just above the holder's top
# (on the hill in activity 4, on the stage in activity 7), so the frame keeps her in its top
# part and the clear band below her feet, in frame pixels, is this tall.
RIGHTMOST_FRAME_4 = (190, 540)
RIGHTMOST_FEET_4 = 308   # 38 units under the spot's centre (386): feet at row 424
RIGHTMOST_FRAME_7 = (260, 860)
RIGHTMOST_FEET_7 = 460   # drawn at 0.7: 21 units under the spot's centre (403): feet at row 424


def game4_items():
    out = []

    def bg():
        # clouds only where no character's head rises into the sky
        defs, s = meadow(seed=41, horizon=420, rainbow=True, clouds=[(285, 215, 32), (640, 95, 34)])
        s += scenes.tree(70, 600, 0.95, kind="round")
        s += scenes.bush(1080, 700, 1.0)
        s += path("M 330 775 C 430 650 600 600 520 520 C 480 490 540 470 560 462 "
                  "L 590 462 C 600 478 560 500 600 530 C 700 600 640 660 790 775 Z", "#f3d29b", sw=5)
        return doc(W, H, s, defs)
    out.append(Pic("game_4/4_bg.png", W, H, bg))
    fw5, fh5 = RIGHTMOST_FRAME_4
    sheet_rows = [("game_4/4_ch1", "annie", 190, 350, anim_dance(8), 2),
             ("game_4/4_ch2", "ben", 190, 350, anim_jumping_jack(12), 2),
             ("game_4/4_ch4", "lily", 200, 370, anim_clap(12), 2),
             ("game_4/4_ch5", "mia", fw5, fh5, anim_wave(8, "L", blink_at=5), fh5 - RIGHTMOST_FEET_4)]
    for path_, who, fw, fh, poses, bottom in sheet_rows:
        poses[0] = neutral()
        out.append(person_sheet(path_, who, fw, fh, poses, margin_top=4, margin_bottom=bottom,
                                scale=CAST_SCALE_4))
    lamb = lamb_anim(9, bleat=True)
    out.append(Sheet("game_4/4_ch3", 260, 200,
                     [(f"4_ch3_{i + 1}.png", (lambda p=p: ("", cast.lamb_frame(p, 260, 200, margin_top=10))))
                      for i, p in enumerate(lamb)]))
    out.append(Pic("game_4/4_lamb_1.png", 260, 200,
                   lambda: doc(260, 200, cast.lamb_frame(lamb[0], 260, 200, margin_top=10))))
    out.append(Pic("game_4/4_lamb_0.png", 260, 200,
                   lambda: doc(260, 200, silhouette(cast.lamb_frame(lamb[0], 260, 200, margin_top=10)),
                               sil_defs())))
    return out


# =============================================================================== activity 5 / 8

CARD_W, CARD_H = 200, 240
# The card's body inside its picture: a clear margin all round, so cards laid out edge to edge
# (activity 8's two rows) still show a gap between them.
CARD_X, CARD_Y = 10, 14


def card_back():
    """A plain lattice of diamonds and dots: the back looks like no face and no card's thing."""
    w, h = CARD_W, CARD_H
    defs = lin_grad("cb", [(0, "#6fb2ff"), (1, "#3d7fe0")])
    x0, y0 = CARD_X, CARD_Y
    defs += (f'<clipPath id="cbi"><rect x="{x0 + 12}" y="{y0 + 12}" width="{w - 2 * x0 - 24}" '
             f'height="{h - 2 * y0 - 24}" rx="14"/></clipPath>')
    s = rect(x0, y0, w - 2 * x0, h - 2 * y0, "url(#cb)", rx=22)
    lattice = ""
    step = 34
    for row in range(-1, h // (step // 2) + 2):
        for col in range(-1, w // step + 2):
            x = col * step + (step / 2 if row % 2 else 0)
            y = row * step / 2
            lattice += poly([(x, y - step / 2), (x + step / 2, y), (x, y + step / 2), (x - step / 2, y)],
                            "#2f6fd0" if (row + col) % 2 else "#5a9cf5", sw=0, opacity=0.55)
            lattice += circle(x, y - step / 2, 3.2, "#ffffff", sw=0, opacity=0.7)
    s += g(lattice, clip_path="url(#cbi)")
    s += rect(x0 + 12, y0 + 12, w - 2 * x0 - 24, h - 2 * y0 - 24, "none", rx=14, stroke="#ffffff",
              sw=5, opacity=0.9)
    s += rect(x0 + 26, y0 + 26, w - 2 * x0 - 52, h - 2 * y0 - 52, "none", rx=8, stroke="#ffffff",
              sw=3, opacity=0.6, stroke_dasharray="10 8")
    return doc(w, h, s, defs)


def card_face(fn, bgc):
    w, h = CARD_W, CARD_H
    x0, y0 = CARD_X, CARD_Y
    s = rect(x0, y0, w - 2 * x0, h - 2 * y0, "#fffaf0", rx=22)
    s += rect(x0 + 9, y0 + 9, w - 2 * x0 - 18, h - 2 * y0 - 18, bgc, rx=14, sw=0)
    s += g(fn(), tf=f"translate({w / 2} {h / 2}) scale(0.88)")
    return doc(w, h, s)


CARD_BG = ["#ffe3e3", "#fff3c4", "#dff1ff", "#e2f7d8", "#ffe8d2", "#f0e6ff", "#ffe3f0", "#fff7cc",
           "#ffe9e0", "#e0efff", "#eaf7e4"]


def game5_items():
    out = []

    def bg():
        defs, s = scenes.classroom_base(wall="#d9f2ff", wall2="#bfe6ff", floor_y=640)
        # under the control bar: windows onto a plain sky
        s += scenes.window(70, 110, 150, 170, with_sun=False)
        s += scenes.window(916, 110, 150, 170, with_sun=False)
        s += rect(150, 100, 836, 590, "#4aa36b", rx=60, sw=6)
        s += rect(174, 124, 788, 542, "#5cbf7d", rx=44, sw=0)
        s += rect(174, 124, 788, 542, "none", rx=44, stroke="#ffffff", sw=4,
                  stroke_dasharray="16 12", opacity=0.7)
        return doc(W, H, s, defs)
    out.append(Pic("game_5/5_bg.png", W, H, bg))
    out.append(Pic("game_5/5_card_0.png", CARD_W, CARD_H, card_back))
    for i, fn in enumerate(things.CARDS_5, start=1):
        out.append(Pic(f"game_5/5_card_{i}.png", CARD_W, CARD_H,
                       (lambda fn=fn, i=i: card_face(fn, CARD_BG[i - 1]))))

    def ready():
        s = circle(50, 50, 44, C["green"], sw=6)
        s += path("M 28 52 L 44 68 L 74 34", "none", stroke="#ffffff", sw=12)
        return doc(100, 100, s)
    out.append(Pic("game_5/5_ready1.png", 100, 100, ready))
    for i, fn in enumerate(things.CARDS_8, start=1):
        out.append(Pic(f"game_8/8_card_{i}.png", CARD_W, CARD_H,
                       (lambda fn=fn, i=i: card_face(fn, ["#fff3c4", "#ffe3e3", "#f0e6ff"][i - 1]))))
    return out


# =============================================================================== activity 6

L6_W, L6_H = 200, 190


def game6_items():
    out = []

    def bg1():
        defs, s = scenes.sky("sky", "#62c2ff", "#e8f8ff")
        s += scenes.sun(*scenes.GAP_SUN)
        for x, y, r in ((210, 120, 56), (820, 232, 44), (760, 80, 40)):
            s += cloud(x, y, r)
        # the far hills run down to the bottom: the strips in front cover the rest
        s += scenes.hill(330, 60, "#b9e89a", phase=1.0, waves=2.5, sw=5)
        return doc(W, H, s, defs)
    out.append(Pic("game_6/6_bg1.png", W, H, bg1))

    lamb_x_back = [568 - 0.26 * W, 568, 568 + 0.272 * W]
    lamb_x_front = [568 - 0.363 * W, 568, 568 + 0.344 * W]

    def bumpy_top(xs, low, high, width, total_w, steps=120, phase=0.0):
        """A rolling hill line: a round hump over each hiding place (flat enough on top to hide
        a lamb), soft waves between them, no straight stretch anywhere."""
        pts = []
        for i in range(steps + 1):
            x = -10 + (total_w + 20) * i / steps
            hump = max(math.exp(-0.7 * ((x - cx) / width) ** 4) for cx in xs)
            wave = 7 * math.sin(2 * math.pi * x / 260 + phase)
            pts.append((x, high + (low - high) * (1 - hump) + wave * (1 - hump)))
        return pts

    def strip(h, xs, high, low, width, col, col2, seed, behind=None):
        pts = bumpy_top(xs, low, high, width, W, phase=seed * 0.7)
        d = f"M {fmt(pts[0][0])} {fmt(pts[0][1])} " + " ".join(
            f"L {fmt(x)} {fmt(y)}" for x, y in pts[1:]) + f" L {W + 10} {h + 10} L -10 {h + 10} Z"
        # the strip behind runs on down behind this one's dips, so no straight edge of it shows
        # and nothing hidden behind it peeks through
        s = rect(-10, -10, W + 20, low + 30, behind, sw=0) if behind else ""
        s += path(d, col, sw=6)
        s += scenes.grass_tufts(24, 0, W, high + 30, h, seed, colour=col2)
        s += scenes.flowers(14, 10, W - 10, high + 30, h - 20, seed + 1)
        return s

    out.append(Pic("game_6/6_bg2.png", W, 150,
                   lambda: doc(W, 150, strip(150, lamb_x_back, 12, 58, 150, "#7fd05a",
                                             C["green_d"], 61))))
    out.append(Pic("game_6/6_bg3.png", W, 272,
                   lambda: doc(W, 272, strip(272, lamb_x_front, 3, 44, 190, "#5cc24a",
                                             "#3d9a37", 62, behind="#7fd05a"))))

    def holder():
        w, h = W, 90
        s = rect(-10, 8, w + 20, h, "#ffe7a8", rx=0, sw=6)
        s += rect(-10, 8, w + 20, 14, "#ffffff", sw=0, opacity=0.5)
        return doc(w, h, s)
    out.append(Pic("game_6/6_holder.png", W, 90, holder))
    out.append(Pic("game_6/6_head_1.png", 64, 64,
                   lambda: doc(64, 64, g(cast.lamb_head({"blink": 1}, grey=True),
                                         tf="translate(32 36) scale(0.5)"))))
    out.append(Pic("game_6/6_head_2.png", 64, 64,
                   lambda: doc(64, 64, g(cast.lamb_head({"mouth": "open"}),
                                         tf="translate(32 36) scale(0.5)"))))

    def final():
        w, h = 600, 420
        s = path(rounded_blob(300, 220, 270, 180, n=12, wob=0.05), "#ffffff", sw=6)
        s += text(300, 110, "Ten lambs!", 58, fill=C["orange"], ow=9)
        # ten lambs, as the words say: four at the back, six in front
        rows = ((0.5, 150, (165, 255, 345, 435)), (0.56, 232, (100, 180, 260, 340, 420, 500)))
        k = 0
        for sc, top, xs in rows:
            for x in xs:
                pose = {"mouth": "open" if k % 3 == 1 else "smile", "blink": k % 4 == 3,
                        "tilt": (-8, 0, 8)[k % 3]}
                s += g(cast.lamb_front(pose), tf=f"translate({x - 100 * sc} {top}) scale({sc})")
                k += 1
        for x, y, r in ((70, 80, 22), (530, 90, 22), (190, 372, 17), (410, 372, 17)):
            s += poly(star_points(x, y, r, r * 0.41), C["yellow"], sw=4)
        return doc(w, h, s)
    out.append(Pic("game_6/6_final.png", 600, 420, final))
    frames = []
    for i in range(16):
        t = i / 16
        p = {"tail": 20 * math.sin(2 * math.pi * t * 2)}
        if i < 6:
            p["lift"] = math.sin(math.pi * i / 6)
            p["looky"] = -1 * math.sin(math.pi * i / 6)
        elif i in (7, 8):
            p["blink"] = 1
        elif i >= 10:
            p["wiggle"] = 8 * math.sin(2 * math.pi * (i - 10) / 6)
            p["mouth"] = "open" if i in (12, 13) else "smile"
        frames.append((f"6_lamb_{i + 1}.png",
                       (lambda p=p: ("", cast.lamb_front_frame(p, L6_W, L6_H, margin_top=12)))))
    out.append(Sheet("game_6/6_lamb", L6_W, L6_H, frames))
    return out


# =============================================================================== activity 7

def stage(x0, top, bottom):
    """The class's little wooden stage at the right, from x0 to the edge, its boards at row `top`,
    with two steps up on its left: the rightmost child stands on it, above the holder."""
    s = rect(x0, top, W - x0 + 10, bottom - top, C["wood"], sw=5)
    s += rect(x0, top - 18, W - x0 + 10, 22, "#e0a96a", sw=5)
    for k in range(1, 4):
        s += line(x0 + 6, top + k * (bottom - top) / 4, W, top + k * (bottom - top) / 4, C["wood_d"], 3)
    step = (bottom - top) / 3
    for k in (1, 2):
        x = x0 - 56 * (3 - k)
        y = top + step * k
        s += rect(x, y, 56 * (3 - k), bottom - y, C["wood"], sw=5)
        s += rect(x, y - 12, 56 * (3 - k), 16, "#e0a96a", sw=5)
    return s


def game7_items():
    out = []

    def bg():
        # the floor starts above every spot's feet, so the whole class stands on it
        defs, s = scenes.classroom_base(wall="#ffe9f2", wall2="#ffd6e6", floor_y=486)
        # the greeting on the blackboard, between the button groups, its letters right of where
        # the heart comes at the end; plain windows under the buttons
        s += scenes.blackboard(380, 80, 376, 190, [("Hello!", 568, 138), ("a b c", 672, 232)])
        s += scenes.window(80, 110, 170, 190, with_sun=False)
        s += scenes.window(886, 110, 170, 190, with_sun=False)
        s += scenes.rug(500, 690, 440, 70, C["yellow"], C["orange"])
        s += rect(40, 350, 120, 140, C["wood"], rx=8) + rect(50, 370, 100, 40, C["blue"], rx=4) + \
            rect(50, 420, 100, 50, C["red"], rx=4)
        s += stage(830, 424, 560)
        return doc(W, H, s, defs)
    out.append(Pic("game_7/7_bg.png", W, H, bg))

    def heart():
        s = path(heart_path(60, 56, 48), C["red"], sw=7)
        s += ellipse(38, 36, 9, 13, "#ffffff", sw=0, opacity=0.5)
        return doc(120, 110, s)
    out.append(Pic("game_7/7_heart.png", 120, 110, heart))

    # characters 1 and 5 are drawn at 0.7 (their frames are larger by as much)
    fw5, fh5 = RIGHTMOST_FRAME_7
    sheet_rows = [("game_7/7_ch1", "ben", 260, 500, anim_hop_wave(7), 2, 0.7),
             ("game_7/7_ch2", "lily", 180, 340, anim_wave(8, "R", blink_at=5), 2, 1),
             ("game_7/7_ch4", "teacher", 200, 390, anim_wave(11, "L", blink_at=8), 2, 1),
             ("game_7/7_ch5", "mia", fw5, fh5, anim_clap(8), fh5 - RIGHTMOST_FEET_7, 0.7)]
    for path_, who, fw, fh, poses, bottom, shown_at in sheet_rows:
        poses[0] = neutral()
        out.append(person_sheet(path_, who, fw, fh, poses, margin_top=4, margin_bottom=bottom,
                                scale=CAST_SCALE_7 / shown_at))

    # Annie with the lamb (also the main menu's character)
    fw, fh = 330, 360
    frames = []
    poses = anim_wave(9, "L", blink_at=7)
    poses[0] = {"armL": 20}
    for i, p in enumerate(poses):
        t = i / 9
        lp = {"tail": 25 * math.sin(2 * math.pi * t * 2), "tilt": 6 * math.sin(2 * math.pi * t),
              "blink": 1 if i == 4 else 0}
        frames.append((p, lp))

    # The main menu stands this character low on the screen: the clear band under the feet
    # keeps them in view on the shortest screens (1024 x 600 cuts 34 units off the frame).
    bottom = 38

    def mk(p, lp):
        return lambda: ("", cast.annie_with_lamb_frame(P["annie"], p, lp, fw, fh, bottom))
    sheet_frames = [("7_ch3_0.png", lambda: (sil_defs(), silhouette(
        cast.annie_with_lamb_frame(P["annie"], frames[0][0], frames[0][1], fw, fh, bottom))))]
    for i, (p, lp) in enumerate(frames):
        sheet_frames.append((f"7_ch3_{i + 1}.png", mk(p, lp)))
    out.append(Sheet("game_7/7_ch3", fw, fh, sheet_frames))
    return out


# =============================================================================== all

def items():
    out = []
    out += common_buttons()
    out += menu_items()
    out += gate_items()
    out += parents_items()
    out += game1_items()
    out += game2_items()
    out += game3_items()
    out += game4_items()
    out += game5_items()
    out += game6_items()
    out += game7_items()
    return out
