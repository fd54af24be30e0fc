#!/usr/bin/env python3
"""Checks a built sound set:  python3 tools/audio/check_audio.py --out <ASSET_ROOT>

For every sound the sources list (voices.tsv, the effects, the tunes):
  * the file exists and is a clean sequence of MP3 frames;
  * it decodes (lame --decode), is not silent and does not clip;
  * a voice line fits the time the game gives it (the table's max_s);
  * a tune is exactly its loop length (whole beats), 20 to 40 s long, and its
    end joins its start without a click.
It also checks that the voice table says what the art pipeline's notes ask for
(colour names, card names, the colour questions), when those notes exist.
Prints one line per problem and exits 1 if there is any.
"""
import argparse
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders
sys.path.insert(0, str(Path(__file__).resolve().parent))

import art_agreement  # noqa: E402
import loop_seam  # noqa: E402
import mp3  # noqa: E402
import sound_set  # noqa: E402
import synth  # noqa: E402
import tune_score  # noqa: E402

CLIP_LEVEL = 0.999
SILENT_PEAK = 0.05
TUNE_SECONDS = (20.0, 40.0)


def check_sound(job, asset_root, work_dir):
    """Returns (problems, a one-line measurement) for one sound."""
    path = Path(asset_root) / job.file
    if not path.is_file():
        return [f"{job.file}: missing"], ""
    try:
        mp3.frame_count(path.read_bytes())
    except ValueError as err:
        return [f"{job.file}: not a valid MP3: {err}"], ""
    wav = Path(work_dir) / (Path(job.file).stem + ".wav")
    try:
        mp3.decode(path, wav)
        samples, rate = synth.read_wav(wav)
    except (mp3.ToolError, ValueError, OSError, EOFError) as err:
        return [f"{job.file}: does not decode: {err}"], ""
    problems = []
    seconds = len(samples) / rate
    top = synth.peak(samples)
    if top < SILENT_PEAK:
        problems.append(f"{job.file}: (nearly) silent, peak {top:.3f}")
    if top >= CLIP_LEVEL:
        problems.append(f"{job.file}: clips (peak {top:.3f})")
    note = f"{seconds:.2f} s, peak {top:.2f}"
    if job.kind == "voice" and job.payload.max_s and seconds > job.payload.max_s:
        problems.append(f"{job.file}: lasts {seconds:.2f} s, the game allows {job.payload.max_s:.2f} s")
    if job.kind == "tune":
        name, text = job.payload
        expected = tune_score.parse_score(text, f"{name}.tune").loop_samples()
        if len(samples) != expected:
            problems.append(f"{job.file}: decodes to {len(samples)} samples, the loop is {expected} "
                            f"(encoder delay or padding not removed?)")
        if not TUNE_SECONDS[0] <= seconds <= TUNE_SECONDS[1]:
            problems.append(f"{job.file}: {seconds:.1f} s long, wanted {TUNE_SECONDS[0]:.0f}-{TUNE_SECONDS[1]:.0f} s")
        seam = loop_seam.measure(samples)
        note += f", seam step {seam.step:.4f}, seam sharpness {seam.ratio:.2f} of nearby"
        if seam.clicks:
            problems.append(f"{job.file}: the loop clicks: the seam is {seam.ratio:.1f}x "
                            f"sharper than the music around it (step {seam.step:.4f})")
    return problems, note


def check_agreements(jobs, art_dir):
    """The voice table must say what the art notes say each picture is."""
    said = {j.file: j.payload.text for j in jobs if j.kind == "voice"}
    notes = art_agreement.load_notes(art_dir)
    if not notes:
        print(f"[audio-check] note: no art notes in {art_dir}; colour and card names not cross-checked")
    problems = []
    for file, text in sorted(notes.items()):
        if file not in said:
            problems.append(f"{file}: the art notes want it to say {text!r}, but voices.tsv has no such line")
        elif not art_agreement.same_words(said[file], text):
            problems.append(f"{file}: says {said[file]!r}, the art notes say {text!r}")
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description="Check the built sounds.")
    parser.add_argument("--out", required=True, help="asset root holding audio/")
    parser.add_argument("--sources", default=str(sound_set.DEFAULT_SOURCES))
    parser.add_argument("--art", default=None, help="folder with the art notes (default: ../art beside the sources)")
    parser.add_argument("--verbose", action="store_true", help="print a measurement line per sound")
    args = parser.parse_args(argv)
    try:
        jobs = sound_set.plan(args.sources)
    except (ValueError, OSError) as err:
        print(f"[audio-check] error: {err}")
        return 1
    art_dir = Path(args.art) if args.art else Path(args.sources).parent / "art"
    problems = check_agreements(jobs, art_dir)
    with tempfile.TemporaryDirectory(prefix="audio-check-") as work, ThreadPoolExecutor() as pool:
        results = list(pool.map(lambda j: check_sound(j, args.out, work), jobs))
    for job, (found, note) in zip(jobs, results):
        problems.extend(found)
        if args.verbose or (job.kind == "tune" and note):
            print(f"[audio-check] {job.file}: {note}")
    for problem in problems:
        print(f"[audio-check] FAIL {problem}")
    print(f"[audio-check] {len(jobs)} sounds, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
