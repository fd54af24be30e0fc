#!/usr/bin/env python3
"""Measures a built sound set's voice lines and prints Markdown tables:

    python3 tools/audio/measure_voices.py --out <ASSET_ROOT> [--all-pairs]

one row per narrator line (words, length, spoken part, words a second over it, lead-in,
level) and one per question and tune it can start over at full volume (the margin in dB),
with the closest ducked tune for each question (every pair with --all-pairs). The
figures are the ones check_audio.py judges.
"""
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import check_audio  # noqa: E402
import narration  # noqa: E402
import question_music  # noqa: E402
import voice_rules  # noqa: E402


def measure_all(jobs, asset_root):
    with tempfile.TemporaryDirectory(prefix="audio-measure-") as work, ThreadPoolExecutor() as pool:
        results = list(pool.map(lambda j: check_audio.check_sound(j, asset_root, work), jobs))
    return {j.file: r[2] for j, r in zip(jobs, results) if r[2] is not None}


def line_rows(lines, measures):
    yield "| line | text | words | s | spoken s | words/s | lead-in s | spoken RMS dBFS |"
    yield "|---|---|---|---|---|---|---|---|"
    for line in lines:
        m = measures.get(line.file)
        if m is None or not narration.is_narrator(line):
            continue
        words = narration.word_count(line.text)
        pace = words / m.span.length if m.span.length else float("inf")
        yield (f"| {line.name} | {line.text} | {words} | {m.seconds:.2f} | {m.span.length:.2f} | {pace:.2f} | "
               f"{m.lead_in:.2f} | {m.spoken_rms_dbfs:.1f} |")


def margin_rows(lines, measures, all_pairs):
    yield "| question | tune | volume | margin dB | when |"
    yield "|---|---|---|---|---|"
    rows = voice_rules.margins(lines, measures)
    shown = [r for r in rows if all_pairs or r[2] == question_music.FULL]
    if not all_pairs:  # the closest ducked tune of each question
        for question in dict.fromkeys(r[0] for r in rows):
            ducked = [r for r in rows if r[0] == question and r[2] == question_music.DUCKED]
            if ducked:
                shown.append(min(ducked, key=lambda r: r[3]))
    for question, tune, volume, margin, why in shown:
        yield f"| {question[6:-4]} | {tune[6:-4]} | {volume:g} | {margin:.1f} | {why} |"


def main(argv=None):
    parser = check_audio.built_set_arguments("Measure the built voice lines.")
    parser.add_argument("--all-pairs", action="store_true", help="every question and tune, ducked ones too")
    args = parser.parse_args(argv)
    jobs = check_audio.planned_or_none(args.sources, "audio-measure")
    if jobs is None:
        return 1
    wanted = [j for j in jobs if j.kind == "tune" or j.kind == "voice"]
    measures = measure_all(wanted, args.out)
    lines = [j.payload for j in wanted if j.kind == "voice"]
    print("\n".join(line_rows(lines, measures)))
    print()
    print("\n".join(margin_rows(lines, measures, args.all_pairs)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
