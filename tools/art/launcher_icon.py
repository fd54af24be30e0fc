#!/usr/bin/env python3
"""The app's launcher icon: the lamb's head over a hill under the sky, drawn as SVG by our rigs.

    python3 tools/art/launcher_icon.py --out build/icons [--rsvg rsvg-convert]

Writes (all rendered by rsvg-convert from the SVG written beside them):

    OUT/tovelark.svg                                 the whole icon (rounded square), also the desktop's
    OUT/desktop/hicolor/<N>x<N>/apps/tovelark.png    N = 32 48 64 128 256 512, for the desktop
    OUT/play/tovelark-512.png                        the store listing's icon
    OUT/android/res/mipmap-<density>/ic_launcher.png           legacy icon, 48 dp
    OUT/android/res/mipmap-<density>/ic_launcher_round.png     legacy round icon, 48 dp
    OUT/android/res/mipmap-<density>/ic_launcher_foreground.png  adaptive layer, 108 dp
    OUT/android/res/mipmap-<density>/ic_launcher_background.png  adaptive layer, 108 dp
    OUT/android/res/mipmap-<density>/ic_launcher_monochrome.png  themed-icon layer, 108 dp

The adaptive icon's XML (android/app/src/main/res/mipmap-anydpi-v26) names these layers. The
adaptive layers are 108 dp squares of which launchers show at least the central 66 dp circle, so
the lamb's head stays inside that circle. Re-runs render only when the SVG changed (a stamp file
holds its hash).
"""
import argparse
import hashlib
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cast  # noqa: E402
from svg import C, OUT as OUTLINE, circle, doc, g, lin_grad, path  # noqa: E402

CANVAS = 432  # one adaptive layer at xxxhdpi: 108 dp x 4
DENSITIES = {"mdpi": 1.0, "hdpi": 1.5, "xhdpi": 2.0, "xxhdpi": 3.0, "xxxhdpi": 4.0}
DESKTOP_SIZES = (32, 48, 64, 128, 256, 512)


def background_body():
    """Sky, sun and a rolling hill, edge to edge (launchers crop it to their own shape)."""
    s = f'<rect x="0" y="0" width="{CANVAS}" height="{CANVAS}" fill="url(#iconSky)"/>'
    s += circle(338, 96, 40, C["yellow"], sw=0)
    s += circle(338, 96, 52, C["yellow"], sw=0, opacity=0.35)
    s += path(f"M 0 300 Q 110 236 216 270 Q 330 306 {CANVAS} 250 L {CANVAS} {CANVAS} L 0 {CANVAS} Z",
              C["green"], sw=0)
    s += path(f"M 0 350 Q 150 300 260 338 Q 360 372 {CANVAS} 330 L {CANVAS} {CANVAS} L 0 {CANVAS} Z",
              C["green_d"], sw=0, opacity=0.55)
    return s


def background_defs():
    return lin_grad("iconSky", [(0, C["sky"]), (1, C["sky_l"])])


def foreground_body():
    """The lamb's head, about 250 px wide: inside the 264 px safe circle of the 432 px layer."""
    return g(cast.lamb_head({}), tf=f"translate({CANVAS / 2} {CANVAS / 2 + 6}) scale(2.25)")


def monochrome_body():
    """The same head as one flat shape: themed launchers tint it themselves."""
    return g(foreground_body(), filter="url(#iconFlat)")


def monochrome_defs():
    return ('<filter id="iconFlat"><feFlood flood-color="#ffffff"/>'
            '<feComposite in2="SourceAlpha" operator="in"/></filter>')


def whole_icon(shape):
    """Background and lamb together, clipped to a rounded square or a circle."""
    if shape == "round":
        clip = f'<clipPath id="iconShape"><circle cx="{CANVAS / 2}" cy="{CANVAS / 2}" r="{CANVAS / 2 - 4}"/></clipPath>'
        rim = circle(CANVAS / 2, CANVAS / 2, CANVAS / 2 - 6, "none", stroke=OUTLINE, sw=8)
    else:
        clip = (f'<clipPath id="iconShape"><rect x="4" y="4" width="{CANVAS - 8}" height="{CANVAS - 8}" '
                f'rx="88"/></clipPath>')
        rim = (f'<rect x="6" y="6" width="{CANVAS - 12}" height="{CANVAS - 12}" rx="86" fill="none" '
               f'stroke="{OUTLINE}" stroke-width="8"/>')
    # The legacy icon shows the whole 108 dp layer shrunk to 48 dp, so the lamb is drawn larger.
    lamb = g(cast.lamb_head({}), tf=f"translate({CANVAS / 2} {CANVAS / 2 + 10}) scale(3.0)")
    body = g(background_body() + lamb, clip_path="url(#iconShape)") + rim
    return doc(CANVAS, CANVAS, body, defs=background_defs() + clip)


def pictures():
    """Every SVG this script writes, by name."""
    return {
        "tovelark.svg": whole_icon("square"),
        "round.svg": whole_icon("round"),
        "foreground.svg": doc(CANVAS, CANVAS, foreground_body()),
        "background.svg": doc(CANVAS, CANVAS, background_body(), defs=background_defs()),
        "monochrome.svg": doc(CANVAS, CANVAS, monochrome_body(), defs=monochrome_defs()),
    }


def renders():
    """(SVG name, output path under OUT, pixel size) for every PNG."""
    out = []
    for density, scale in DENSITIES.items():
        folder = f"android/res/mipmap-{density}"
        out.append(("tovelark.svg", f"{folder}/ic_launcher.png", round(48 * scale)))
        out.append(("round.svg", f"{folder}/ic_launcher_round.png", round(48 * scale)))
        for layer in ("foreground", "background", "monochrome"):
            out.append((f"{layer}.svg", f"{folder}/ic_launcher_{layer}.png", round(108 * scale)))
    for size in DESKTOP_SIZES:
        out.append(("tovelark.svg", f"desktop/hicolor/{size}x{size}/apps/tovelark.png", size))
    out.append(("tovelark.svg", "play/tovelark-512.png", 512))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", required=True)
    ap.add_argument("--rsvg", default="rsvg-convert")
    args = ap.parse_args()

    svgs = pictures()
    digest = hashlib.sha256()
    for name in sorted(svgs):
        digest.update(name.encode() + b"\0" + svgs[name].encode())
    for name, rel, size in renders():
        digest.update(f"{name} {rel} {size}\n".encode())
    stamp = os.path.join(args.out, ".icon_stamp")
    key = digest.hexdigest()
    if os.path.exists(stamp) and open(stamp).read() == key and all(
            os.path.exists(os.path.join(args.out, rel)) for _, rel, _ in renders()):
        print("[icon] up to date")
        return 0

    svg_dir = os.path.join(args.out, "svg")
    os.makedirs(svg_dir, exist_ok=True)
    for name, text in svgs.items():
        target = os.path.join(args.out, name) if name == "tovelark.svg" else os.path.join(svg_dir, name)
        with open(target, "w") as f:
            f.write(text)
    for name, rel, size in renders():
        src = os.path.join(args.out, name) if name == "tovelark.svg" else os.path.join(svg_dir, name)
        dst = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        result = subprocess.run([args.rsvg, "-w", str(size), "-h", str(size), "-f", "png", "-o", dst, src],
                                capture_output=True, text=True)
        if result.returncode != 0:
            print(f"[icon] error: rsvg-convert failed for {rel}: {result.stderr.strip()}", file=sys.stderr)
            return 1
    with open(stamp, "w") as f:
        f.write(key)
    print(f"[icon] {len(renders())} pictures -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
