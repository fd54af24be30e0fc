"""Tiny SVG toolkit shared by the art generators (python3 standard library only).

Coordinates are SVG's: origin at the top-left, y grows downwards, 1 unit = 1 px of the 2x set.
Every helper returns a string fragment; a picture is `doc(w, h, body)`.
"""
import math

# One palette for the whole game: bright flat colours, one soft dark outline colour.
OUT = "#3d2b4f"          # the soft dark outline (plum)
OUTW = 5                 # outline width at 2x
FONT = "Comic Neue"      # the bundled bold font (fonts/MYRIADPRO-BOLD.ttf is this face)

C = {
    "red": "#e8413c", "red_d": "#b72a2a", "orange": "#ff9a2e", "yellow": "#ffd23f",
    "yellow_d": "#e5a91c", "green": "#5cc24a", "green_d": "#3d9a37", "green_l": "#9be36e",
    "teal": "#27c3b5", "blue": "#3d8bf0", "blue_d": "#2b63c4", "blue_l": "#9fd3ff",
    "purple": "#9b5de5", "purple_d": "#6f3fb8", "pink": "#ff7eb6", "pink_l": "#ffc2dc",
    "brown": "#9a5b34", "brown_d": "#6b3b1f", "tan": "#e7b47a", "cream": "#fff4dc",
    "white": "#ffffff", "grey": "#b9b4c2", "grey_d": "#7d768a", "sky": "#8fd8ff",
    "sky_l": "#d6f3ff", "skin": "#ffd3b0", "skin2": "#d9996b", "peach": "#ffe3cf",
    "wood": "#c98a4f", "wood_d": "#9a6234", "cork": "#d9a86a",
}


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{fmt(v)}"')
    return " ".join(out)


def doc(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def g(body, tf=None, **kw):
    return f'<g {attrs(transform=tf, **kw)}>{body}</g>'


def circle(cx, cy, r, fill, stroke=OUT, sw=OUTW, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke if sw else None, stroke_width=sw if sw else None, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=OUTW, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke if sw else None, stroke_width=sw if sw else None, **kw)}/>'


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=OUTW, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx if rx else None, fill=fill, stroke=stroke if sw else None, stroke_width=sw if sw else None, **kw)}/>'


def path(d, fill, stroke=OUT, sw=OUTW, **kw):
    kw.setdefault("stroke_linejoin", "round")
    kw.setdefault("stroke_linecap", "round")
    return f'<path {attrs(d=d, fill=fill, stroke=stroke if sw else None, stroke_width=sw if sw else None, **kw)}/>'


def line(x1, y1, x2, y2, stroke, sw, **kw):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap="round", **kw)}/>'


def poly(points, fill, stroke=OUT, sw=OUTW, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f'<polygon {attrs(points=pts, fill=fill, stroke=stroke if sw else None, stroke_width=sw if sw else None, stroke_linejoin="round", **kw)}/>'


def limb(pts, colour, width, out=OUT, ow=OUTW):
    """A thick rounded stroke with an outline: a polyline drawn twice."""
    d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in pts)
    return (f'<path d="{d}" fill="none" stroke="{out}" stroke-width="{fmt(width + 2 * ow)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def esc(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def text(x, y, s, size, fill="#ffffff", outline=OUT, ow=None, anchor="middle", weight="bold",
         **kw):
    """Outlined text (the outline is drawn under the fill with paint-order)."""
    if ow is None:
        ow = max(2, size * 0.16)
    st = (f'stroke="{outline}" stroke-width="{fmt(float(ow))}" stroke-linejoin="round" '
          f'paint-order="stroke"') if outline else ""
    return (f'<text x="{fmt(float(x))}" y="{fmt(float(y))}" font-family="{FONT}" '
            f'font-weight="{weight}" font-size="{fmt(float(size))}" text-anchor="{anchor}" '
            f'fill="{fill}" {st} {attrs(**kw)}>{esc(s)}</text>')


def lines_text(x, y, lines, size, lh=1.25, **kw):
    return "".join(text(x, y + i * size * lh, s, size, **kw) for i, s in enumerate(lines))


def wrap(s, width_chars):
    words, lines, cur = s.split(), [], ""
    for w in words:
        if cur and len(cur) + 1 + len(w) > width_chars:
            lines.append(cur)
            cur = w
        else:
            cur = (cur + " " + w).strip()
    if cur:
        lines.append(cur)
    return lines


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    st = "".join(f'<stop offset="{fmt(float(o))}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{st}'
            f'</linearGradient>')


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    st = "".join(
        f'<stop offset="{fmt(float(o))}" stop-color="{c}" stop-opacity="{fmt(float(a))}"/>'
        for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{st}</radialGradient>'


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s):
    """A heart of width ~2s centred at (cx, cy)."""
    return (f"M {fmt(cx)} {fmt(cy + 0.9 * s)} "
            f"C {fmt(cx - 1.3 * s)} {fmt(cy + 0.1 * s)} {fmt(cx - 1.1 * s)} {fmt(cy - 0.95 * s)} "
            f"{fmt(cx)} {fmt(cy - 0.45 * s)} "
            f"C {fmt(cx + 1.1 * s)} {fmt(cy - 0.95 * s)} {fmt(cx + 1.3 * s)} {fmt(cy + 0.1 * s)} "
            f"{fmt(cx)} {fmt(cy + 0.9 * s)} Z")


def rounded_blob(cx, cy, rx, ry, n=9, wob=0.08, phase=0.0):
    """A soft wobbly closed shape (for bushes, paint blobs, clouds)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        k = 1 + wob * math.sin(3 * a + phase * 2)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = f"M {fmt((pts[0][0] + pts[-1][0]) / 2)} {fmt((pts[0][1] + pts[-1][1]) / 2)} "
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        d += f"Q {fmt(p[0])} {fmt(p[1])} {fmt((p[0] + q[0]) / 2)} {fmt((p[1] + q[1]) / 2)} "
    return d + "Z"


def cloud(cx, cy, s, fill="#ffffff", opacity=1.0, outline=True):
    parts = [(-0.9, 0.15, 0.45), (-0.35, -0.2, 0.6), (0.35, -0.25, 0.55), (0.9, 0.12, 0.45),
             (0.0, 0.2, 0.55)]
    body = ""
    if outline:
        body += "".join(circle(cx + dx * s, cy + dy * s, r * s, OUT, stroke=OUT, sw=8)
                        for dx, dy, r in parts)
    body += "".join(circle(cx + dx * s, cy + dy * s, r * s, fill, sw=0) for dx, dy, r in parts)
    return g(body, opacity=opacity if opacity < 1 else None)


def silhouette_filter(fid, fill="#5b4a86", fill_a=0.55, rim="#ffffff", rim_a=0.95, rim_w=5):
    """Filter that turns a drawing into its silhouette: flat translucent fill + light inner rim."""
    return (
        f'<filter id="{fid}" x="-2%" y="-2%" width="104%" height="104%" '
        f'color-interpolation-filters="sRGB">'
        f'<feComponentTransfer in="SourceAlpha" result="a"><feFuncA type="identity"/>'
        f'</feComponentTransfer>'
        f'<feFlood flood-color="{fill}" flood-opacity="{fill_a}" result="f"/>'
        f'<feComposite in="f" in2="a" operator="in" result="fill"/>'
        f'<feMorphology in="a" operator="erode" radius="{rim_w}" result="er"/>'
        f'<feComposite in="a" in2="er" operator="out" result="edge"/>'
        f'<feFlood flood-color="{rim}" flood-opacity="{rim_a}" result="rc"/>'
        f'<feComposite in="rc" in2="edge" operator="in" result="rim"/>'
        f'<feMerge><feMergeNode in="fill"/><feMergeNode in="rim"/></feMerge></filter>')


def fade_filter(fid, opacity=0.45):
    """Desaturate and fade (for the frame spots of stickers)."""
    return (f'<filter id="{fid}" color-interpolation-filters="sRGB">'
            f'<feColorMatrix type="saturate" values="0.15"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/>'
            f'</feComponentTransfer></filter>')


def grey_filter(fid):
    return (f'<filter id="{fid}" color-interpolation-filters="sRGB">'
            f'<feColorMatrix type="saturate" values="0"/>'
            f'<feComponentTransfer><feFuncR type="linear" slope="0.8" intercept="0.12"/>'
            f'<feFuncG type="linear" slope="0.8" intercept="0.12"/>'
            f'<feFuncB type="linear" slope="0.8" intercept="0.14"/></feComponentTransfer>'
            f'</filter>')
