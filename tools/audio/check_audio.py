#!/usr/bin/env python3
"""Checks a built sound set:  python3 tools/audio/check_audio.py --out <ASSET_ROOT>

For every sound the sources list (voices.tsv, the effects, the tunes):
  * the file exists and is a clean sequence of MP3 frames;
  * it decodes (lame --decode), is not silent and does not clip;
  * a voice line keeps the voice rules (voice_rules.py): it fits the time the game gives
    it, and a narrator line leads in with a breath, is slow enough for a young child and,
    if it is one word, long enough to be heard as one;
  * a tune is exactly its loop length (whole beats), 20 to 40 s long, and its
    end joins its start without a click;
  * every question is loud enough over each tune it can start over (question_music.py).
It also checks that the voice table says what the art pipeline's notes ask for
(colour names, card names, the colour questions), when those notes exist, and the
words: the lamb is never "little", and the lines the girls share name none of the cast.
Prints one line per problem and exits 1 if there is any; --verbose adds a line per sound
and per question and tune.
"""
import argparse
import json
import re
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__ folders
sys.path.insert(0, str(Path(__file__).resolve().parent))

import art_agreement  # noqa: E402
import loop_seam  # noqa: E402
import loudness  # noqa: E402
import mp3  # noqa: E402
import sound_set  # noqa: E402
import synth  # noqa: E402
import tune_score  # noqa: E402
import voice_rules  # noqa: E402

CLIP_LEVEL = 0.999
SILENT_PEAK = 0.05
TUNE_SECONDS = (20.0, 40.0)

SHARED_LINES = "0_girl_"  # spoken by both Lily and Mia (the placing boards of activities 4 and 7)
BANNED_WORDS = ("little" + " lamb",)  # split, so the source never says it


def check_words(jobs, art_dir):
    """Words no line may say, and names a line shared by two characters may not say."""
    cast_file = Path(art_dir) / "cast.json"
    try:
        cast = json.loads(cast_file.read_text(encoding="utf-8"))
        names = [v for k, v in cast.items() if not k.startswith("_") and isinstance(v, dict) and v.get("name")]
        names = [v["name"].split()[-1] for v in names]
    except (OSError, ValueError):
        names = []
    problems = []
    for job in jobs:
        if job.kind != "voice":
            continue
        text = job.payload.text
        for banned in BANNED_WORDS:
            if banned in text.lower():
                problems.append(f"{job.file}: says {banned!r}: {text!r}")
        if job.payload.name.startswith(SHARED_LINES):
            for name in names:
                if re.search(rf"\b{re.escape(name)}\b", text):
                    problems.append(f"{job.file}: two characters share this line, but it names {name}: {text!r}")
    return problems


def check_sound(job, asset_root, work_dir):
    """Returns (problems, a one-line measurement, its loudness.Measure or None) for one sound."""
    path = Path(asset_root) / job.file
    if not path.is_file():
        return [f"{job.file}: missing"], "", None
    try:
        mp3.frame_count(path.read_bytes())
    except ValueError as err:
        return [f"{job.file}: not a valid MP3: {err}"], "", None
    wav = Path(work_dir) / (Path(job.file).stem + ".wav")
    try:
        mp3.decode(path, wav)
        samples, rate = synth.read_wav(wav)
    except (mp3.ToolError, ValueError, OSError, EOFError) as err:
        return [f"{job.file}: does not decode: {err}"], "", None
    problems = []
    m = loudness.measure(samples, rate, looping=job.kind == "tune")
    seconds, top = m.seconds, m.peak
    if top < SILENT_PEAK:
        problems.append(f"{job.file}: (nearly) silent, peak {top:.3f}")
    if top >= CLIP_LEVEL:
        problems.append(f"{job.file}: clips (peak {top:.3f})")
    note = f"{seconds:.2f} s, peak {top:.2f}, RMS {m.rms_dbfs:.1f} dBFS, loudest 0.4 s {m.loudest_dbfs:.1f} dBFS"
    if job.kind == "voice":
        problems.extend(voice_rules.check_voice_line(job.payload, m))
        note += f", lead-in {m.lead_in:.2f} s, spoken {m.span.length:.2f} s at {m.spoken_rms_dbfs:.1f} dBFS"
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
    return problems, note, m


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


def built_set_arguments(description):
    """The command line of a tool that reads a built set: --out and --sources."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", required=True, help="asset root holding audio/")
    parser.add_argument("--sources", default=str(sound_set.DEFAULT_SOURCES))
    return parser


def planned_or_none(sources, tag):
    """The set's jobs, or None after printing why the sources cannot be read."""
    try:
        return sound_set.plan(sources)
    except (ValueError, OSError) as err:
        print(f"[{tag}] error: {err}")
        return None


def main(argv=None):
    parser = built_set_arguments("Check the built sounds.")
    parser.add_argument("--art", default=None, help="folder with the art notes (default: ../art beside the sources)")
    parser.add_argument("--verbose", action="store_true", help="print a measurement line per sound")
    args = parser.parse_args(argv)
    jobs = planned_or_none(args.sources, "audio-check")
    if jobs is None:
        return 1
    art_dir = Path(args.art) if args.art else Path(args.sources).parent / "art"
    problems = check_agreements(jobs, art_dir) + check_words(jobs, art_dir)
    with tempfile.TemporaryDirectory(prefix="audio-check-") as work, ThreadPoolExecutor() as pool:
        results = list(pool.map(lambda j: check_sound(j, args.out, work), jobs))
    for job, (found, note, _) in zip(jobs, results):
        problems.extend(found)
        if args.verbose or (job.kind == "tune" and note):
            print(f"[audio-check] {job.file}: {note}")
    lines = [j.payload for j in jobs if j.kind == "voice"]
    measures = {j.file: r[2] for j, r in zip(jobs, results) if r[2] is not None}
    rows = voice_rules.margins(lines, measures)
    problems.extend(voice_rules.margin_problems(rows))
    if rows:
        worst = min(rows, key=lambda r: r[3])
        print(f"[audio-check] questions over the music: {len(rows)} question and tune pairs, the closest "
              f"{worst[3]:.1f} dB ({worst[0]} over {worst[1]} at volume {worst[2]:g})")
    if args.verbose:
        for question, tune, volume, margin, why in rows:
            print(f"[audio-check] {question} over {tune} at volume {volume:g}: {margin:.1f} dB ({why})")
    for problem in problems:
        print(f"[audio-check] FAIL {problem}")
    print(f"[audio-check] {len(jobs)} sounds, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
