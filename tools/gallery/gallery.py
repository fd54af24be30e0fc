#!/usr/bin/env python3
"""A gallery of every screen at one frame size from each row of the display table.

    python3 tools/gallery/gallery.py [--tovelark build/runner/tovelark] [--out build/gallery] [--seed 3]

For each frame size the game plays itself headless (--autoplay --gallery) and keeps a
screenshot and a node dump of every key moment: the splash, the menu, the page turn, each
activity at its start, mid-play and at its celebration, the gate, the focus areas and the
catalogue. From those it writes, under OUT:

    WxH/NN-moment.png      the screenshots
    WxH.png                one contact sheet per frame size (a captioned grid)
    index.html             every sheet on one page, with the report
    report.txt             for every row: each tappable control that lies partly outside the
                           visible area (or under a row's display cutout), or is smaller than
                           48 dp at a typical density there

The report is a report, not a check: it always exits 0 once the sheets are made.
Needs python3 and rsvg-convert (librsvg2-bin).
"""
import argparse
import html
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

# One frame size per row of the display table (app/display_policy.h), the density (pixels
# per dp) a device of that size typically has, and the safe insets of its display cutout in
# pixels (left, top, right, bottom), where it has one.
NO_CUTOUT = (0, 0, 0, 0)
FRAMES = [
    (1, 2560, 1440, 3.5, "a QHD phone", NO_CUTOUT),
    (2, 2048, 1536, 2.0, "a 9.7-inch tablet", NO_CUTOUT),
    (3, 1920, 1080, 3.0, "a full-HD phone", NO_CUTOUT),
    (3, 2400, 1080, 2.6, "a 20:9 phone, its camera at the left", (130, 0, 0, 0)),
    (4, 1024, 600, 1.0, "a 7-inch tablet", NO_CUTOUT),
    (5, 1280, 720, 2.0, "an HD phone", NO_CUTOUT),
    (6, 960, 480, 1.5, "a small phone", NO_CUTOUT),
    (7, 800, 480, 1.5, "a small phone", NO_CUTOUT),
]


def frame_name(w, h, cutout):
    return f"{w}x{h}" + ("-cutout" if cutout != NO_CUTOUT else "")
MIN_DP = 48
TAPPABLE = {"Button", "MenuItem", "MenuItemImage"}
THUMB_WIDTH = 320
COLUMNS = 6
CAPTION = 26
GAP = 12

DUMP_LINE = re.compile(r"^( *)(\w+)(?: picture=(\S+))?.* box=(-?[\d.]+),(-?[\d.]+),(-?[\d.]+),(-?[\d.]+) "
                       r"z=-?\d+ visible=(\d) opacity=(\d+)")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def read_view(folder):
    view = {}
    with open(os.path.join(folder, "view.txt")) as f:
        for line in f:
            name, w, h = line.split()
            view[name] = (float(w), float(h))
    return view


def moments(folder):
    """(caption, png path, dump path) in the order they were taken."""
    found = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".png"):
            stem = name[:-4]
            caption = stem.split("-", 1)[1].replace("-", " ").replace("mid play", "mid-play")
            found.append((caption, os.path.join(folder, name), os.path.join(folder, stem + ".dump")))
    return found


def shown_tappables(dump_path):
    """(picture, box) of every tappable node on screen: it and its parents visible, opacity above 0."""
    out, hidden_below = [], None
    with open(dump_path) as f:
        for line in f:
            m = DUMP_LINE.match(line)
            if not m:
                continue
            depth = len(m.group(1)) // 2
            if hidden_below is not None and depth > hidden_below:
                continue
            hidden_below = None
            if m.group(8) == "0" or m.group(9) == "0":
                hidden_below = depth
                continue
            if m.group(2) in TAPPABLE:
                out.append((m.group(3) or m.group(2), tuple(float(m.group(i)) for i in range(4, 8))))
    return out


def control_findings(folder, density, cutout=NO_CUTOUT):
    """(picture, problems, screens) of each tappable control partly outside the visible area or
    below 48 dp, in the order first met; a control the same on several screens is one finding."""
    view = read_view(folder)
    (fw, fh), (vw, vh) = view["frame"], view["visible"]
    px_x, px_y = fw / vw, fh / vh  # frame pixels per design unit
    findings = {}
    for caption, _, dump in moments(folder):
        screen = re.sub(r" (start|mid-play|celebration)$", "", caption)
        for picture, (x, y, w, h) in shown_tappables(dump):
            problems = []
            if x < -0.5 or y < -0.5 or x + w > vw + 0.5 or y + h > vh + 0.5:
                problems.append(f"partly outside the visible {vw:g}x{vh:g} (box {x:g},{y:g},{w:g},{h:g})")
            left, top, right, bottom = cutout[0] / px_x, cutout[1] / px_y, cutout[2] / px_x, cutout[3] / px_y
            # Only the sides that have an inset: the visible area's own edges are checked above.
            if ((left and x < left - 0.5) or (bottom and y < bottom - 0.5) or (right and x + w > vw - right + 0.5) or
                    (top and y + h > vh - top + 0.5)):
                problems.append(f"under the display cutout (box {x:g},{y:g},{w:g},{h:g})")
            dp_w, dp_h = w * px_x / density, h * px_y / density
            if min(dp_w, dp_h) < MIN_DP:
                problems.append(f"{dp_w:.0f}x{dp_h:.0f} dp, under {MIN_DP} dp")
            if problems:
                screens = findings.setdefault((picture, "; ".join(problems)), [])
                if screen not in screens:
                    screens.append(screen)
    return [(picture, problems, screens) for (picture, problems), screens in findings.items()]


def contact_sheet(folder, title, out_png, rsvg, cutout=NO_CUTOUT):
    shots = moments(folder)
    fw, fh = png_size(shots[0][1])
    thumb_h = round(THUMB_WIDTH * fh / fw)
    rows = (len(shots) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * THUMB_WIDTH + (COLUMNS + 1) * GAP
    top = 56
    height = top + rows * (thumb_h + CAPTION + GAP) + GAP
    font = "font-family=\"Comic Neue, DejaVu Sans, sans-serif\""
    body = [f'<rect width="{width}" height="{height}" fill="#2b2d42"/>',
            f'<text x="{GAP}" y="38" {font} font-size="28" font-weight="bold" fill="#ffffff">'
            f'{html.escape(title)}</text>']
    for i, (caption, png, _) in enumerate(shots):
        x = GAP + (i % COLUMNS) * (THUMB_WIDTH + GAP)
        y = top + (i // COLUMNS) * (thumb_h + CAPTION + GAP)
        href = os.path.relpath(png, os.path.dirname(out_png))
        body.append(f'<image href="{html.escape(href)}" x="{x}" y="{y}" width="{THUMB_WIDTH}" height="{thumb_h}" '
                    'preserveAspectRatio="none"/>')
        # The cutout's unsafe bands, shaded as the camera would darken them.
        left, top, right, bottom = (side * THUMB_WIDTH / fw for side in cutout)
        for bx, by, bw, bh in ((x, y, left, thumb_h), (x, y, THUMB_WIDTH, top),
                               (x + THUMB_WIDTH - right, y, right, thumb_h), (x, y + thumb_h - bottom, THUMB_WIDTH, bottom)):
            if bw > 0 and bh > 0:
                body.append(f'<rect x="{bx:.1f}" y="{by:.1f}" width="{bw:.1f}" height="{bh:.1f}" fill="#000000" '
                            'fill-opacity="0.45"/>')
        body.append(f'<text x="{x + THUMB_WIDTH / 2}" y="{y + thumb_h + 19}" {font} font-size="17" '
                    f'fill="#edf2f4" text-anchor="middle">{html.escape(caption)}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">' + "".join(body) + "</svg>")
    # Beside the sheet, so that rsvg reads the screenshots below its folder.
    svg_path = out_png[:-4] + ".svg"
    with open(svg_path, "w") as f:
        f.write(svg)
    subprocess.run([rsvg, "-o", out_png, svg_path], check=True)
    os.remove(svg_path)


def write_page(out, sheets, report):
    parts = ["<!doctype html><html><head><meta charset='utf-8'><title>Tovelark gallery</title>",
             "<style>body{font-family:sans-serif;background:#f4f4f8;margin:2em}img{max-width:100%;"
             "border:1px solid #999}li{margin:.2em 0}</style></head><body><h1>Tovelark: every screen at every row</h1>"]
    for (row, w, h, density, device, cutout), sheet, findings in zip(FRAMES, sheets, report):
        name = frame_name(w, h, cutout)
        parts.append(f"<h2 id='{name}'>Row {row}: {w}x{h} ({device}, {density:g} px/dp)</h2>")
        parts.append(f"<a href='{name}/'><img src='{html.escape(sheet)}' alt='{name}'></a>")
        parts.append(f"<h3>Tappable controls partly off screen or under {MIN_DP} dp: {len(findings)}</h3><ul>")
        for picture, problems, screens in findings:
            parts.append(f"<li><b>{html.escape(picture)}</b>: {html.escape(problems)} "
                         f"<i>({html.escape(', '.join(screens))})</i></li>")
        parts.append("</ul>")
    parts.append("</body></html>")
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write("\n".join(parts))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--tovelark", default="build/runner/tovelark")
    ap.add_argument("--out", default="build/gallery")
    ap.add_argument("--seed", default="3")
    ap.add_argument("--rsvg", default=shutil.which("rsvg-convert") or "rsvg-convert")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    sheets, report, lines = [], [], []
    for row, w, h, density, device, cutout in FRAMES:
        name = frame_name(w, h, cutout)
        folder = os.path.join(args.out, name)
        shutil.rmtree(folder, ignore_errors=True)
        with tempfile.TemporaryDirectory() as data:
            run = subprocess.run([args.tovelark, "--headless", "--autoplay", "--seed", args.seed, "--frame", f"{w}x{h}",
                                  "--gallery", folder, "--data-dir", data,
                                  "--safe-insets", ",".join(str(side) for side in cutout)], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            sys.exit(f"[gallery] {name}: the game ended with status {run.returncode}: {run.stderr.strip()[-400:]}")
        sheet = f"{name}.png"
        insets = f", safe insets {','.join(str(side) for side in cutout)} px" if cutout != NO_CUTOUT else ""
        contact_sheet(folder, f"Row {row}: {w}x{h}  ({device}, {density:g} px/dp{insets})",
                      os.path.join(args.out, sheet), args.rsvg, cutout)
        findings = control_findings(folder, density, cutout)
        sheets.append(sheet)
        report.append(findings)
        lines.append(f"row {row}: {w}x{h} ({device}, {density:g} px/dp): {len(findings)} findings")
        lines += [f"  {picture}: {problems} ({', '.join(screens)})" for picture, problems, screens in findings]
        print(f"[gallery] {name}: {len(moments(folder))} moments, {len(findings)} findings")
    write_page(args.out, sheets, report)
    with open(os.path.join(args.out, "report.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"[gallery] {os.path.join(args.out, 'index.html')} and {os.path.join(args.out, 'report.txt')}")


if __name__ == "__main__":
    main()
