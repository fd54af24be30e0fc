#!/usr/bin/env python3
"""How well a speech recogniser follows the narrator: word error rate of a built set.

    python3 tools/audio/recognise_voices.py --out <ASSET_ROOT> [--sources DIR] [--closed]

Each narrator line is decoded, resampled to 16 kHz and given to pocketsphinx (Debian's
pocketsphinx with its US English model, listed in tools/setup/packages-test.txt); what it
hears is compared word by word with what the line says: the word error rate (words
substituted, left out or put in) and the words missed (said, but not among the words heard,
in order). --closed lets it hear only the words the narrator's lines use, which leaves out
its guesses at English at large and measures how clearly each word sounds. A recogniser
trained on adults' read speech is a rough stand-in for a young listener (it hears slow
speech worse, however the slowing is made), so this compares two builds; it is no check.
"""
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import check_audio  # noqa: E402
import mp3  # noqa: E402
import narration  # noqa: E402

RECOGNISER = "pocketsphinx_continuous"


def words(text):
    return [w.lower() for w in re.findall(r"[A-Za-z]+(?:'[A-Za-z]+)?", text)]


def word_errors(said, heard):
    """Substitutions, insertions and deletions turning said into heard (word edit distance)."""
    row = list(range(len(heard) + 1))
    for i, s in enumerate(said, start=1):
        previous, row[0] = row[0], i
        for j, h in enumerate(heard, start=1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (s != h))
    return row[-1]


def words_found(said, heard):
    """How many of the words said are among those heard, in order (longest common run)."""
    row = [0] * (len(heard) + 1)
    for s in said:
        previous = 0
        for j, h in enumerate(heard, start=1):
            previous, row[j] = row[j], previous + 1 if s == h else max(row[j], row[j - 1])
    return row[-1]


def closed_grammar(lines, path):
    vocabulary = sorted({w for line in lines for w in words(line.text)})
    path.write_text("#JSGF V1.0;\ngrammar narrator;\npublic <line> = (" + " | ".join(vocabulary) + ")+;\n")
    return ["-jsgf", str(path)]


def hear(mp3_path, work_dir, options):
    wav, wav16 = Path(work_dir) / f"{mp3_path.stem}.wav", Path(work_dir) / f"{mp3_path.stem}-16k.wav"
    mp3.decode(mp3_path, wav)
    mp3.run_tool(["sox", "-V1", str(wav), "-r", "16000", "-c", "1", "-b", "16", str(wav16)], f"resampling {wav}")
    out = mp3.run_tool([RECOGNISER, "-infile", str(wav16), "-logfn", "/dev/null", *options], f"recognising {wav}")
    return out.decode(errors="replace").strip()


def main(argv=None):
    parser = check_audio.built_set_arguments("Word error rate of the narrator's lines.")
    parser.add_argument("--closed", action="store_true", help="hear only the words the narrator's lines use")
    args = parser.parse_args(argv)
    if shutil.which(RECOGNISER) is None:
        print(f"[audio-recognise] error: {RECOGNISER} not found (Debian: pocketsphinx pocketsphinx-en-us)")
        return 1
    jobs = check_audio.planned_or_none(args.sources, "audio-recognise")
    if jobs is None:
        return 1
    lines = [j.payload for j in jobs if j.kind == "voice" and narration.is_narrator(j.payload)]
    with tempfile.TemporaryDirectory(prefix="audio-recognise-") as work, ThreadPoolExecutor(4) as pool:
        options = closed_grammar(lines, Path(work) / "narrator.gram") if args.closed else []
        try:
            heard = list(pool.map(lambda line: hear(Path(args.out) / line.file, work, options), lines))
        except mp3.ToolError as err:
            print(f"[audio-recognise] error: {err}")
            return 1
    totals = {"questions": [0, 0, 0], "one-word lines": [0, 0, 0], "all narrator lines": [0, 0, 0]}
    print("| line | says | heard | errors | missed |")
    print("|---|---|---|---|---|")
    for line, text in zip(lines, heard):
        said, got = words(line.text), words(text)
        errors, missed = word_errors(said, got), len(said) - words_found(said, got)
        print(f"| {line.name} | {line.text} | {text} | {errors}/{len(said)} | {missed} |")
        groups = ["all narrator lines"] + (["questions"] if narration.is_question(line) else []) + \
                 (["one-word lines"] if len(said) == 1 else [])
        for group in groups:
            for k, value in enumerate((errors, missed, len(said))):
                totals[group][k] += value
    print()
    for group, (errors, missed, count) in totals.items():
        print(f"{group}: word error rate {errors}/{count} = {100.0 * errors / max(1, count):.0f} %, "
              f"words missed {missed}/{count} = {100.0 * missed / max(1, count):.0f} %")
    return 0


if __name__ == "__main__":
    sys.exit(main())
