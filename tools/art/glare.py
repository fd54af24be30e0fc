#!/usr/bin/env python3
"""Share of near-white pixels in screenshots (how much of the screen a flash of light covers).

    python3 tools/art/glare.py SHOT.png [SHOT.png ...]
    python3 tools/art/glare.py --over PLAIN.png SHOT.png [SHOT.png ...]

A pixel counts as near-white when each of its red, green and blue values is at least 240.
With --over, each shot's share is also given in points over PLAIN's (the same moment without
the effect), which is what an effect adds.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import png_pixels  # noqa: E402

NEAR_WHITE = 240


def near_white_share(path):
    w, h, rows = png_pixels.read_rgba(path)
    hits = 0
    for row in rows:
        r, g, b = row[0::4], row[1::4], row[2::4]
        hits += sum(1 for x in range(w) if r[x] >= NEAR_WHITE and g[x] >= NEAR_WHITE
                    and b[x] >= NEAR_WHITE)
    return hits / float(w * h)


def main(argv):
    plain = None
    if argv[:1] == ["--over"] and len(argv) >= 3:
        plain, argv = argv[1], argv[2:]
    if not argv or argv[0].startswith("-"):
        print(__doc__.strip())
        return 2
    base = 100 * near_white_share(plain) if plain else None
    for p in argv:
        share = 100 * near_white_share(p)
        added = f", {share - base:+.1f} points over {os.path.basename(plain)}" if plain else ""
        print(f"{p}: {share:.1f} % near-white{added}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
