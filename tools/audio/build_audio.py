#!/usr/bin/env python3
"""Builds every sound of the game into <ASSET_ROOT>/audio/*.mp3.

    python3 tools/audio/build_audio.py --out <ASSET_ROOT> [--jobs N] [--force]

Voice lines come from assets/audio/voices.tsv (festival or espeak-ng, then sox), effects from
tools/audio/effects.py and the looping tunes from assets/audio/music/*.tune (our
synthesiser); lame encodes them. Only sounds whose sources or recipes changed since
the last build are rebuilt (see the manifest <ASSET_ROOT>/.audio_manifest.json).
Exits 1 with one message per failed sound.
"""
import argparse
import os
import shutil
import sys
import time
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders
sys.path.insert(0, str(Path(__file__).resolve().parent))

import build_job  # noqa: E402
import manifest  # noqa: E402
import sound_set  # noqa: E402

REQUIRED_TOOLS = ("espeak-ng", "text2wave", "sox", "lame")


def _parse_args(argv):
    parser = argparse.ArgumentParser(description="Build the game's sounds.")
    parser.add_argument("--out", required=True, help="asset root; sounds go to <out>/audio/")
    parser.add_argument("--sources", default=str(sound_set.DEFAULT_SOURCES), help="folder with voices.tsv and music/")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4, help="parallel workers")
    parser.add_argument("--force", action="store_true", help="rebuild everything")
    return parser.parse_args(argv)


def _remove_stale(asset_root, built, jobs):
    """Deletes sounds an earlier build made that no source asks for any more."""
    wanted = {j.file for j in jobs}
    for file in sorted(set(built) - wanted):
        path = Path(asset_root) / file
        if path.is_file():
            path.unlink()
            print(f"[audio] removed {file} (no longer in the sources)")
        del built[file]


def main(argv=None):
    args = _parse_args(argv)
    missing = [t for t in REQUIRED_TOOLS if shutil.which(t) is None]
    if missing:
        print(f"[audio] error: {', '.join(missing)} not found; install the packages in tools/setup/packages-play.txt",
              file=sys.stderr)
        return 1
    try:
        jobs = sound_set.plan(args.sources)
    except (ValueError, OSError) as err:
        print(f"[audio] error: {err}", file=sys.stderr)
        return 1

    asset_root = Path(args.out)
    manifest_file = manifest.manifest_path(asset_root)
    built = {} if args.force else manifest.load(manifest_file)
    _remove_stale(asset_root, built, jobs)
    todo = [j for j in jobs if not manifest.is_current(j, built, asset_root)]
    print(f"[audio] {len(jobs) - len(todo)} of {len(jobs)} sounds up to date, building {len(todo)}")

    started = time.monotonic()
    failures = []
    if todo:
        (asset_root / "audio").mkdir(parents=True, exist_ok=True)
        with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = {pool.submit(build_job.build, job, asset_root): job for job in todo}
            for done, future in enumerate(as_completed(futures), start=1):
                job = futures[future]
                error = future.result()
                if error is None:
                    built[job.file] = job.fingerprint
                    print(f"[audio] {done}/{len(todo)} {job.file}", flush=True)
                else:
                    built.pop(job.file, None)
                    failures.append(f"{job.file}: {error}")
                    print(f"[audio] {done}/{len(todo)} {job.file} FAILED", flush=True)
    manifest.save(manifest_file, built)

    for failure in failures:
        print(f"[audio] error: {failure}", file=sys.stderr)
    if failures:
        print(f"[audio] {len(failures)} of {len(todo)} sounds failed", file=sys.stderr)
        return 1
    print(f"[audio] done in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
