#!/usr/bin/env python3
"""Developer tool: a contact sheet of built pictures, to look at the art quickly.

    python3 tools/art/contact_sheet.py OUT.png WIDTH FILE.png [FILE.png ...]

Run it from the folder that holds the pictures. Lays the pictures out in rows on a checkerboard (so transparency shows) and renders with rsvg.
"""
import os
import struct
import subprocess
import sys


def size(p):
    with open(p, "rb") as f:
        h = f.read(24)
    return struct.unpack(">II", h[16:24])


def main():
    out, width, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    x = y = rowh = 0
    items = []
    for p in files:
        w, h = size(p)
        if x + w > width and x > 0:
            x, y, rowh = 0, y + rowh + 10, 0
        items.append((os.path.relpath(p), x, y, w, h))
        x += w + 10
        rowh = max(rowh, h)
    total_h = y + rowh
    body = ('<defs><pattern id="ck" width="32" height="32" patternUnits="userSpaceOnUse">'
            '<rect width="32" height="32" fill="#cccccc"/><rect width="16" height="16" fill="#eeeeee"/>'
            '<rect x="16" y="16" width="16" height="16" fill="#eeeeee"/></pattern></defs>'
            f'<rect width="{width}" height="{total_h}" fill="url(#ck)"/>')
    for p, x, y, w, h in items:
        body += f'<image href="{p}" x="{x}" y="{y}" width="{w}" height="{h}"/>'
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{total_h}">{body}</svg>')
    tmp = "._contact_sheet.svg"  # in the current folder: rsvg loads images below it only
    with open(tmp, "w") as f:
        f.write(svg)
    scale = float(os.environ.get("SCALE", "0.5"))
    subprocess.run(["rsvg-convert", "-z", str(scale), "-o", out, tmp], check=True)
    os.unlink(tmp)


if __name__ == "__main__":
    main()
