#!/usr/bin/env python3
"""Developer tool: compose mock screens from the built 2x pictures with the screens' layout
formulas (design 1080 x 640: the main menu and activities 2, 3, 4, 6 and 7), to check that the
pictures' sizes make sense on their backgrounds.

    cd ASSET_ROOT/2x && python3 tools/art/mockups.py OUTDIR
"""
import os
import re
import struct
import subprocess
import sys

VW, VH = 1080, 640


def size(p):
    with open(p, "rb") as f:
        h = f.read(24)
    return struct.unpack(">II", h[16:24])


def frame_of(sheet, name):
    txt = open(sheet + ".plist").read()
    m = re.search(re.escape(f"<key>{name}</key>") + r"\s*<dict>\s*<key>frame</key>\s*<string>"
                  r"\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}", txt)
    return tuple(int(v) for v in m.groups())


class Screen:
    def __init__(self):
        self.items = []

    def pic(self, path, x, y, scale=1.0, opacity=1.0):
        w, h = size(path)
        self.items.append(("img", path, x, y, w, h, scale, opacity, None))
        return w * scale, h * scale

    def frame(self, sheet, name, x, y, scale=1.0):
        fx, fy, w, h = frame_of(sheet, name)
        self.items.append(("frm", sheet + ".png", x, y, w, h, scale, 1.0, (fx, fy)))
        return w * scale, h * scale

    def svg(self):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               f'width="{VW}" height="{VH}">']
        for i, (kind, p, x, y, w, h, sc, op, f) in enumerate(self.items):
            sw, sh = w * sc, h * sc
            left, top = x - sw / 2, VH - y - sh / 2
            if kind == "img":
                out.append(f'<image href="{p}" x="{left}" y="{top}" width="{sw}" height="{sh}" '
                           f'opacity="{op}"/>')
            else:
                tw, th = size(p)
                out.append(f'<svg x="{left}" y="{top}" width="{sw}" height="{sh}" '
                           f'viewBox="{f[0]} {f[1]} {w} {h}"><image href="{p}" width="{tw}" '
                           f'height="{th}"/></svg>')
        out.append("</svg>")
        return "".join(out)


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    shots = {}
    vw, vh = VW, VH

    s = Screen()  # main menu
    bw, bh = s.pic("mainMenu/bg_mainMenu.png", vw / 2, vh / 2)
    s.frame("game_7/7_ch3", "7_ch3_3.png", vw / 2 + 0.25 * bw, vh / 2 - 0.2 * bh)
    s.pic("mainMenu/bn_play_1.png", vw / 2, vh / 2 - 0.094 * bh)
    s.pic("mainMenu/bn_play.png", vw / 2, vh / 2 - 0.17 * bh)
    w, h = size("mainMenu/appShowcase/appShowcase_1.png")
    s.pic("mainMenu/holder.png", w / 2, h / 2)
    s.pic("mainMenu/appShowcase/appShowcase_1.png", w / 2, h / 2)
    cw, ch = size("mainMenu/bn_info.png")
    s.pic("mainMenu/bn_info.png", cw / 2, vh - ch / 2)
    shots["menu"] = s

    def bar(s):
        pw, ph = [v * 0.8 for v in size("common/bn_prev.png")]
        s.pic("common/bn_prev.png", pw / 1.5, vh - ph / 1.5, 0.8)
        nw, nh = [v * 0.8 for v in size("common/bn_next.png")]
        s.pic("common/bn_next.png", vw - nw / 1.5, vh - nh / 1.5, 0.8)
        hw = size("common/bn_home.png")[0]
        s.pic("common/bn_home.png", pw / 1.5 + pw / 2 + hw, vh - ph / 1.5)
        qw = size("common/bn_question.png")[0]
        qx = vw - nw / 1.5 - nw / 2 - qw
        s.pic("common/bn_question.png", qx, vh - nh / 1.5)
        s.pic("common/bn_sound2.png", qx - nw / 2 - size("common/bn_sound2.png")[0], vh - nh / 1.5)

    def holder(s):
        w, h = size("common/holder.png")
        s.pic("common/holder.png", vw - w / 2, h / 2)
        return vw - w / 2, h / 2

    s = Screen()  # activity 1
    bw, bh = s.pic("game_1/1_bg.png", vw / 2, vh / 2)
    hx, hy = holder(s)
    spots = [(-0.2, 0.16), (0.14, 0.1), (-0.24, -0.18), (0.09, -0.22)]
    for k, (fx, fy) in enumerate(spots, 1):
        s.pic(f"game_1/1_final{k}.png", vw / 2 + fx * bw, vh / 2 + fy * bh)
    s.pic("game_1/1_sticker1.png", vw / 2 + spots[0][0] * bw, vh / 2 + spots[0][1] * bh)
    s.pic("game_1/1_sticker2.png", hx, hy, 0.6)
    bar(s)
    shots["game1"] = s

    s = Screen()  # activity 2
    bw, bh = s.pic("game_2/2_bg.png", vw / 2, vh / 2)
    hx, hy = holder(s)
    s.pic("game_2/2_ch1_0.png", vw / 2 - 0.102 * bw, vh / 2 - 0.008 * bh)
    s.frame("game_2/2_ch2", "2_ch2_1.png", vw / 2 + 0.088 * bw, vh / 2 - 0.07 * bh)
    s.frame("game_2/2_ch1", "2_ch1_1.png", hx, hy, 0.3)
    for i, fy in enumerate((0.275, 0, -0.275), 1):
        s.pic(f"game_2/2_color1_{i}.png", vw / 2 + 0.29 * bw, vh / 2 + fy * bh)
    bar(s)
    shots["game2"] = s

    s = Screen()  # activity 3
    s.pic("game_3/3_bg.png", vw / 2, vh / 2)
    bgH = 768
    Vw, Vh = size("game_3/3_path_v.png")
    Hw, Hh = size("game_3/3_path_h.png")
    xL, xC, xR = vw / 2 - Hw + Hh, vw / 2, vw / 2 + Hw - Hh
    yc = vh / 2 + 0.07 * bgH
    yT = yc + Vh / 2 - Vw / 2
    yM = yc - Vh / 2 + Vw / 2
    yL = yM - Vh / 2 + Vw / 2
    yB = yL - Vh / 2 + Vw / 2
    lx, rx = xC - Hw / 2 + Hh / 2, xC + Hw / 2 - Hh / 2
    removed = {"S3", "S7", "S8", "S10"}
    pieces = [("S4", "v", xC, yc), ("S1", "h", lx, yT), ("S2", "h", rx, yT), ("S3", "v", xL, yc),
              ("S5", "v", xR, yc), ("S6", "h", lx, yM), ("S7", "h", rx, yM), ("S9", "v", xC, yL),
              ("S8", "v", xL, yL), ("S10", "v", xR, yL), ("S11", "h", lx, yB), ("S12", "h", rx, yB)]
    for name, kind, x, y in pieces:
        if name not in removed:
            s.pic(f"game_3/3_path_{kind}.png", x, y)
    gw, gh = size("game_3/3_gate_1.png")
    gy = yB + 0.1 * gh
    s.pic("game_3/3_gate_1.png", xR, gy)
    s.pic("game_3/3_head.png", xL, yT)
    fx, fy, cw, ch = frame_of("game_3/3_ch", "3_ch_0.png")
    s.frame("game_3/3_ch", "3_ch_0.png", xR + gw / 2 + 0.4 * cw, gy - gh / 2 + 0.55 * ch)
    bar(s)
    shots["game3"] = s

    def placing(s, bg, chars):
        bw, bh = s.pic(bg, vw / 2, vh / 2)
        holder(s)
        for sheet, name, fx, fy, sc in chars:
            if sheet:
                s.frame(sheet, name, vw / 2 + fx * bw, vh / 2 + fy * bh, sc)
            else:
                s.pic(name, vw / 2 + fx * bw, vh / 2 + fy * bh, sc)
        bar(s)

    s = Screen()
    placing(s, "game_4/4_bg.png", [
        ("game_4/4_ch1", "4_ch1_0.png", -0.34, 0.005, 1), ("game_4/4_ch2", "4_ch2_1.png", -0.15, 0.052, 1),
        (None, "game_4/4_lamb_1.png", 0.047, -0.062, 1), ("game_4/4_ch4", "4_ch4_0.png", 0.16, 0.053, 1),
        ("game_4/4_ch5", "4_ch5_1.png", 0.343, -0.003, 1)])
    shots["game4"] = s

    s = Screen()
    placing(s, "game_7/7_bg.png", [
        ("game_7/7_ch1", "7_ch1_1.png", -0.325, -0.08, 0.7), ("game_7/7_ch2", "7_ch2_0.png", -0.203, 0.032, 1),
        ("game_7/7_ch3", "7_ch3_1.png", 0.009, -0.018, 1), ("game_7/7_ch4", "7_ch4_1.png", 0.196, 0.033, 1),
        ("game_7/7_ch5", "7_ch5_0.png", 0.322, -0.025, 0.7)])
    s.pic("game_7/7_heart.png", vw / 2 - 0.033 * 1136, vh / 2 + 0.22 * 768)
    shots["game7"] = s

    s = Screen()  # activity 5 / 8
    s.pic("game_5/5_bg.png", vw / 2, vh / 2)
    cw = size("game_5/5_card_0.png")[0]
    for i, (dx, dy) in enumerate(((0, 0.5), (-1.2, 0.5), (1.2, 0.5), (0, -0.7), (-1.2, -0.7), (1.2, -0.7))):
        s.pic("game_5/5_card_0.png" if i % 2 else f"game_8/8_card_{i // 2 + 1}.png",
              vw / 2 + dx * cw, vh / 2 + dy * cw)
    bar(s)
    shots["game8"] = s

    s = Screen()  # activity 6
    bw, bh = s.pic("game_6/6_bg1.png", vw / 2, vh / 2)
    W, H = bw, bh
    y2 = vh / 2 - 0.048 * H
    b2 = size("game_6/6_bg2.png")[1]
    b3 = size("game_6/6_bg3.png")[1]
    fx, fy, lw, lh = frame_of("game_6/6_lamb", "6_lamb_1.png")
    up = [2, 5]
    for k, (dx, dy, sc) in enumerate(((-0.26, -0.088, 0.8), (0, -0.088, 0.8), (0.272, -0.088, 0.8)), 1):
        lift = 0.5 * lh if k in up else 0
        s.frame("game_6/6_lamb", "6_lamb_3.png", vw / 2 + dx * W, vh / 2 + dy * H + lift, sc)
    s.pic("game_6/6_bg2.png", vw / 2, y2)
    for k, (dx, dy) in enumerate(((-0.363, -0.265), (0, -0.265), (0.344, -0.265)), 4):
        lift = 0.6 * lh if k in up else 0
        s.frame("game_6/6_lamb", "6_lamb_1.png", vw / 2 + dx * W, vh / 2 + dy * H + lift)
    s.pic("game_6/6_bg3.png", vw / 2, y2 - b2 / 2 - b3 / 2)
    hb = size("game_6/6_holder.png")[1]
    s.pic("game_6/6_holder.png", vw / 2, hb / 2)
    hw = size("game_6/6_head_1.png")[0]
    gap = (vw - 10 * hw) / 11
    for i in range(1, 11):
        s.pic("game_6/6_head_2.png" if i < 4 else "game_6/6_head_1.png", i * gap + (i - 0.5) * hw, hb / 2)
    bar(s)
    shots["game6"] = s

    s = Screen()  # gate over the menu
    bw, bh = s.pic("mainMenu/bg_mainMenu.png", vw / 2, vh / 2)
    s.pic("0_childLock/base/bg_black.png", vw / 2, vh / 2, 2.0)
    pw, ph = s.pic("0_childLock/base/base_blue.png", vw / 2, vh / 2)
    cw, ch = size("0_childLock/bn_close/bn_close_0.png")
    s.pic("0_childLock/bn_close/bn_close_0.png", vw / 2 + pw / 2 - 0.12 * cw, vh / 2 + ph / 2 - ch / 7.5)
    kw, kh = size("0_childLock/bn_blue/bn_blue_1_0.png")
    xs = (vw / 2 - 1.3 * kw, vw / 2, vw / 2 + 1.3 * kw)
    ys = (vh / 2 - 0.2 * kh, vh / 2 - 1.5 * kh, vh / 2 - 1.5 * kh - 1.3 * kh)
    for r in range(3):
        for c in range(3):
            d = r * 3 + c + 1
            s.pic(f"0_childLock/bn_blue/bn_blue_{d}_{1 if d == 5 else 0}.png", xs[c], ys[r])
    for c in range(3):
        s.pic("0_childLock/bn_blue/bn_blue_0.png", xs[c], vh / 2 + 0.9 * kh)
    shots["gate"] = s

    s = Screen()  # focus areas
    bw, bh = s.pic("0_moreSection/bgs/bg_focusArea_2.png", vw / 2, vh / 2)
    pos = [(-0.18, 0.322), (0.18, 0.322), (0.306, 0), (0.18, -0.322), (-0.18, -0.322), (-0.306, 0)]
    for i, (fx, fy) in enumerate(pos, 1):
        s.pic(f"0_moreSection/buttons/bn_focusArea_{i}_{1 if i == 2 else 0}.png", vw / 2 + fx * bw, vh / 2 + fy * bh)
    b = "0_moreSection/buttons/"
    w, h = size(b + "bn_privacy.png")
    s.pic(b + "bn_privacy.png", w / 2, h / 2)
    w, h = size(b + "bn_more.png")
    s.pic(b + "bn_more.png", vw - w / 2, h / 2)
    w, h = size(b + "bn_close.png")
    s.pic(b + "bn_close.png", vw - w, vh - h)
    shots["focus"] = s

    s = Screen()  # catalogue (first rows, no scrolling)
    s.pic("0_moreSection/bgs/bg_moreApps.png", vw / 2, vh / 2)
    w, h = size(b + "bn_privacy.png")
    s.pic(b + "bn_privacy.png", w / 2, h / 2)
    w, h = size(b + "bn_info.png")
    s.pic(b + "bn_info.png", vw - w / 2, h / 2)
    cw, CH = size(b + "bn_close.png")
    s.pic(b + "bn_close.png", vw - cw, vh - CH)
    mw, mh = size("0_moreSection/apps/ma_1.png")
    PW, PH = mw * 1.2, mh * 1.2
    left = vw / 2 - PW / 2
    top = vh - CH
    for r in range(3):
        cell_bottom = top - (r + 1) * PH * 1.1
        s.pic(f"0_moreSection/apps/ma_{r + 1}.png", left + PW / 2, cell_bottom + PH / 2, 1.2)
        gw, gh = [v * 1.2 for v in size(b + "bn_googlePlay.png")]
        gx = PW - 0.6 * gw
        s.pic(b + "bn_googlePlay.png", left + gx, cell_bottom + 0.85 * gh, 1.2)
        if r == 0:
            aw, ah = [v * 1.2 for v in size(b + "bn_amazon.png")]
            s.pic(b + "bn_amazon.png", left + gx - gw / 2 - 0.6 * aw, cell_bottom + 0.85 * ah, 1.2)
    shots["catalogue"] = s

    for name, sc in shots.items():
        tmp = f"._mock_{name}.svg"
        with open(tmp, "w") as f:
            f.write(sc.svg())
        subprocess.run(["rsvg-convert", "-z", "0.5", "-o", os.path.join(outdir, name + ".png"), tmp],
                       check=True)
        os.unlink(tmp)


if __name__ == "__main__":
    main()
