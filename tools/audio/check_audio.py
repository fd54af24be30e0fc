#!/usr/bin/env python3
"""Checks a built sound set:  python3 tools/audio/check_audio.py --out <ASSET_ROOT>

For every sound the sources list (voices.tsv, the effects, the tunes):
  * the file exists and is a clean sequence of MP3 frames;
  * it decodes (lame --decode), is not silent and does not clip;
  * a voice line fits the time the game gives it (the table's max_s);
  * a tune is exactly its loop length (whole beats), 20 to 40 s long, and its
    end joins its start without a click;
  * every question (audio/*_qn*.mp3) is at least QUESTION_OVER_MUSIC_DB louder than the
    loudest tune by RMS: the game does not lower the music while it asks.
It also checks that the voice table says what the art pipeline's notes ask for
(colour names, card names, the colour questions), when those notes exist, and the
words: the lamb is never "little", and the lines the girls share name none of the cast.
Prints one line per problem and exits 1 if there is any.
"""
import argparse
import json
import math
import re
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
QUESTION_OVER_MUSIC_DB = 8.0


def rms_dbfs(samples):
    level = synth.rms(samples)
    return 20 * math.log10(level) if level > 0 else -120.0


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


def is_question(job):
    return job.kind == "voice" and "_qn" in job.payload.name


def check_sound(job, asset_root, work_dir):
    """Returns (problems, a one-line measurement, RMS level in dBFS or None) for one sound."""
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
    seconds = len(samples) / rate
    top = synth.peak(samples)
    level = rms_dbfs(samples)
    if top < SILENT_PEAK:
        problems.append(f"{job.file}: (nearly) silent, peak {top:.3f}")
    if top >= CLIP_LEVEL:
        problems.append(f"{job.file}: clips (peak {top:.3f})")
    note = f"{seconds:.2f} s, peak {top:.2f}, RMS {level:.1f} dBFS"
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
    return problems, note, level


def check_questions_over_music(jobs, levels):
    """Every question must carry over the loudest tune by level alone."""
    tunes = [(levels[j.file], j.file) for j in jobs if j.kind == "tune" and levels.get(j.file) is not None]
    if not tunes:
        return [], ""
    loudest, loudest_file = max(tunes)
    questions = [(levels[j.file], j.file) for j in jobs if is_question(j) and levels.get(j.file) is not None]
    problems = [f"{file}: RMS {level:.1f} dBFS is only {level - loudest:.1f} dB over the tune {loudest_file} "
                f"({loudest:.1f} dBFS); a question needs {QUESTION_OVER_MUSIC_DB:.0f} dB"
                for level, file in questions if level - loudest < QUESTION_OVER_MUSIC_DB]
    if not questions:
        return problems, f"loudest tune {loudest:.1f} dBFS RMS ({loudest_file}); no questions"
    quietest, quietest_file = min(questions)
    return problems, (f"loudest tune {loudest:.1f} dBFS RMS ({loudest_file}); quietest question "
                      f"{quietest:.1f} dBFS ({quietest_file}): {quietest - loudest:.1f} dB over the music")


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
    problems = check_agreements(jobs, art_dir) + check_words(jobs, art_dir)
    with tempfile.TemporaryDirectory(prefix="audio-check-") as work, ThreadPoolExecutor() as pool:
        results = list(pool.map(lambda j: check_sound(j, args.out, work), jobs))
    for job, (found, note, _) in zip(jobs, results):
        problems.extend(found)
        if args.verbose or (job.kind == "tune" and note):
            print(f"[audio-check] {job.file}: {note}")
    found, summary = check_questions_over_music(jobs, {j.file: r[2] for j, r in zip(jobs, results)})
    problems.extend(found)
    if summary:
        print(f"[audio-check] levels: {summary}")
    for problem in problems:
        print(f"[audio-check] FAIL {problem}")
    print(f"[audio-check] {len(jobs)} sounds, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
