#!/usr/bin/env python3
"""Tovelark content pipeline: builds every picture, sprite sheet and the font into ASSET_ROOT.

    python3 tools/pipeline/build_assets.py --out build/assets [--jobs N] [--force] [--keep-svg]

Pictures are generated as SVG by tools/art (python3, standard library only) and rendered with
rsvg-convert: ASSET_ROOT/2x/<path> at full size and ASSET_ROOT/1x/<path> at half size (the 1x
sheets are packed from half-size frames). Every PNG is then recompressed losslessly by optipng
(the same pixels in fewer bytes, and quicker to decode). The build is incremental: every
output's key is the SHA-256 of its SVG source, its pixel size and the tools' versions, kept in
ASSET_ROOT/.art_manifest.json; unchanged outputs are not rendered again.

ASSET_ROOT/pictures.index lists every built picture and sheet (both scale sets), so that the game
finds a folder's pictures without listing folders: inside an APK there are none to list.
"""
import argparse
import concurrent.futures as cf
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import inventory  # noqa: E402
import pack  # noqa: E402

PIPELINE_VERSION = "2"
FONT_SRC = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
FONT_LICENCE_SRC = "/usr/share/doc/fonts-comic-neue/copyright"
MANIFEST = ".art_manifest.json"
INDEX = "pictures.index"
INDEX_HEADER = "tovelark pictures 1"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


class Task:
    """One rendered PNG (plus, for a sheet, the property list written beside it)."""

    def __init__(self, rel, svg, w, h, plist=None):
        self.rel, self.svg, self.w, self.h, self.plist = rel, svg, w, h, plist
        self.key = None

    def compute_key(self, salt):
        hsh = hashlib.sha256()
        hsh.update(salt.encode())
        hsh.update(f"{self.w}x{self.h}\n".encode())
        hsh.update(self.svg.encode())
        if self.plist:
            hsh.update(("\n".join(self.plist)).encode())
        self.key = hsh.hexdigest()


def make_tasks():
    tasks = []
    for it in inventory.items():
        if isinstance(it, inventory.Pic):
            svg = it.svg()
            assert it.w % 2 == 0 and it.h % 2 == 0, f"{it.path}: odd size {it.w}x{it.h}"
            tasks.append(Task("2x/" + it.path, svg, it.w, it.h))
            tasks.append(Task("1x/" + it.path, svg, it.w // 2, it.h // 2))
        else:
            assert it.fw % 2 == 0 and it.fh % 2 == 0, f"{it.path}: odd frame size"
            frames = [(name, mk()) for name, mk in it.frames]
            base = it.path.split("/")[-1]
            for scale_dir, fw, fh in (("2x", it.fw, it.fh), ("1x", it.fw // 2, it.fh // 2)):
                svg, tw, th, rects = pack.sheet_svg(frames, it.fw, it.fh, fw, fh)
                pl = pack.plist(rects, base + ".png", tw, th)
                tasks.append(Task(f"{scale_dir}/{it.path}.png", svg, tw, th,
                                  plist=(f"{scale_dir}/{it.path}.plist", pl)))
    return tasks


def recompress(path, optipng):
    """Lossless: optipng keeps every pixel and only changes how they are stored."""
    r = subprocess.run([optipng, "-quiet", "-o2", "-strip", "all", path], capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(f"optipng failed for {path}: {r.stderr.strip()}")


def render(task, out, rsvg, optipng, svg_dir):
    dst = os.path.join(out, task.rel)
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    if svg_dir:
        src = os.path.join(svg_dir, task.rel[:-4] + ".svg")
        os.makedirs(os.path.dirname(src), exist_ok=True)
        with open(src, "w") as f:
            f.write(task.svg)
        cleanup = False
    else:
        fd, src = tempfile.mkstemp(suffix=".svg")
        with os.fdopen(fd, "w") as f:
            f.write(task.svg)
        cleanup = True
    tmp = dst + ".tmp"
    try:
        r = subprocess.run([rsvg, "-w", str(task.w), "-h", str(task.h), "-f", "png", "-o", tmp, src],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise RuntimeError(f"rsvg-convert failed for {task.rel}: {r.stderr.strip()}")
        w, h = png_size(tmp)
        if (w, h) != (task.w, task.h):
            raise RuntimeError(f"{task.rel}: rendered {w}x{h}, expected {task.w}x{task.h}")
        recompress(tmp, optipng)
        os.replace(tmp, dst)
        if task.plist:
            prel, text = task.plist
            with open(os.path.join(out, prel), "w") as f:
                f.write(text)
    finally:
        if cleanup:
            os.unlink(src)
        if os.path.exists(tmp):
            os.unlink(tmp)
    return task


def copy_if_changed(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    if os.path.exists(dst):
        with open(src, "rb") as a, open(dst, "rb") as b:
            if a.read() == b.read():
                return False
    shutil.copyfile(src, dst)
    return True


def build_fonts(out):
    changed = copy_if_changed(FONT_SRC, os.path.join(out, "fonts", "MYRIADPRO-BOLD.ttf"))
    changed |= copy_if_changed(FONT_LICENCE_SRC, os.path.join(out, "fonts", "MYRIADPRO-BOLD.LICENSE.txt"))
    if changed:
        print("[assets] fonts/MYRIADPRO-BOLD.ttf (Comic Neue Bold, SIL OFL 1.1)", flush=True)


def write_index(out, tasks):
    """One line per picture and sheet, relative to the asset root, in name order (a folder's
    pictures, scale set by scale set, stand together). Rewritten only when it changes."""
    paths = sorted({t.rel for t in tasks} | {t.plist[0] for t in tasks if t.plist})
    text = "\n".join([INDEX_HEADER] + paths) + "\n"
    dst = os.path.join(out, INDEX)
    try:
        with open(dst) as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = dst + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, dst)
    print(f"[assets] {INDEX}: {len(paths)} pictures and sheets", flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", required=True, help="the asset root (ASSET_ROOT)")
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--optipng", default="optipng")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--force", action="store_true", help="render everything again")
    ap.add_argument("--keep-svg", action="store_true", help="keep the SVG sources in ASSET_ROOT/.svg")
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    t0 = time.time()

    versions = []
    for tool in (args.rsvg, args.optipng):
        try:
            r = subprocess.run([tool, "--version"], capture_output=True, text=True, check=True)
        except (OSError, subprocess.CalledProcessError) as e:
            print(f"[assets] error: cannot run {tool}: {e}", file=sys.stderr)
            return 1
        versions.append(r.stdout.strip().splitlines()[0])
    salt = f"pipeline {PIPELINE_VERSION}; {'; '.join(versions)}\n"

    build_fonts(out)
    tasks = make_tasks()
    for t in tasks:
        t.compute_key(salt)
    rels = [t.rel for t in tasks]
    dup = {r for r in rels if rels.count(r) > 1}
    if dup:
        print(f"[assets] error: produced twice: {sorted(dup)}", file=sys.stderr)
        return 1

    man_path = os.path.join(out, MANIFEST)
    try:
        with open(man_path) as f:
            manifest = json.load(f)
    except (OSError, ValueError):
        manifest = {}

    def up_to_date(t):
        if args.force or manifest.get(t.rel) != t.key:
            return False
        if not os.path.exists(os.path.join(out, t.rel)):
            return False
        return not t.plist or os.path.exists(os.path.join(out, t.plist[0]))

    todo = [t for t in tasks if not up_to_date(t)]
    # remove outputs that are no longer produced
    produced = set(rels) | {t.plist[0] for t in tasks if t.plist}
    for rel in list(manifest):
        if rel not in produced:
            for p in (rel, rel[:-4] + ".plist"):
                fp = os.path.join(out, p)
                if p not in produced and os.path.exists(fp):
                    os.unlink(fp)
            del manifest[rel]

    svg_dir = os.path.join(out, ".svg") if args.keep_svg else None
    n, failed = len(todo), []
    # the big sheets first, so the pool stays busy
    todo.sort(key=lambda t: -(t.w * t.h))
    with cf.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futs = {pool.submit(render, t, out, args.rsvg, args.optipng, svg_dir): t for t in todo}
        done = 0
        for fut in cf.as_completed(futs):
            t = futs[fut]
            done += 1
            try:
                fut.result()
                manifest[t.rel] = t.key
                shown = t.plist[0] if t.plist else t.rel
                print(f"[assets] {done}/{n} {shown}", flush=True)
            except Exception as e:  # noqa: BLE001
                failed.append(t.rel)
                manifest.pop(t.rel, None)
                print(f"[assets] {done}/{n} FAILED {t.rel}: {e}", file=sys.stderr, flush=True)
    tmp = man_path + ".tmp"
    with open(tmp, "w") as f:
        json.dump(manifest, f, indent=0, sort_keys=True)
    os.replace(tmp, man_path)
    dt = time.time() - t0
    if failed:
        print(f"[assets] {len(failed)} of {len(tasks)} pictures failed", file=sys.stderr)
        return 1
    write_index(out, tasks)
    print(f"[assets] pictures: {n} rendered, {len(tasks) - n} up to date ({dt:.1f} s)", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
