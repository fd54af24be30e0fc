"""Reads the voice-line table assets/audio/voices.tsv.

Columns (tab-separated, first line is the header):
    file     the game's path, "audio/<name>.mp3"
    text     what is said
    voice    festival and one of its HTS voices, e.g. festival:cmu_us_slt_arctic_hts
             (the narrator), or an espeak-ng voice and variant, e.g. en-gb+m3
    speed    words per minute: for festival, the pace the spoken part is heard at (the
             build fits the engine's rate to it); for espeak-ng, its own speed setting
    pitch    0..99
    fx       optional extra sox effects after the voice (e.g. "tremolo 14 60"), or empty
    max_s    optional (required for a question): the longest the line may last, in
             seconds, because the game says or plays the next thing after that long (the
             check fails a line that runs over)
"""
import re
from dataclasses import dataclass

COLUMNS = ("file", "text", "voice", "speed", "pitch", "fx", "max_s")
REQUIRED = 5
# Only these sox effects may appear in the fx column: enough to shape a voice.
ALLOWED_FX = {"tremolo", "pitch", "tempo", "speed", "reverb", "echo", "chorus", "bass",
              "treble", "vol", "lowpass", "highpass", "overdrive"}
_FILE_PATTERN = re.compile(r"^audio/[A-Za-z0-9_]+\.mp3$")
_VOICE_PATTERN = re.compile(r"^([a-z]{2,3}(-[a-z0-9]+)*(\+[A-Za-z0-9]+)?|festival:[a-z0-9_]+)$")


class TableError(ValueError):
    """A bad row; the message names the line."""


@dataclass(frozen=True)
class VoiceLine:
    file: str
    text: str
    voice: str
    speed: int
    pitch: int
    fx: tuple = ()
    max_s: float = 0.0

    @property
    def name(self):
        """'audio/2_qn_1.mp3' -> '2_qn_1'"""
        return self.file[len("audio/"):-len(".mp3")]


def _int_in(text, low, high, what, where):
    try:
        value = int(text)
    except ValueError:
        raise TableError(f"{where}: {what} must be a whole number, got {text!r}") from None
    if not low <= value <= high:
        raise TableError(f"{where}: {what} must be {low}..{high}, got {value}")
    return value


def parse_row(cells, where):
    if len(cells) < REQUIRED or len(cells) > len(COLUMNS):
        raise TableError(f"{where}: expected {REQUIRED} to {len(COLUMNS)} tab-separated columns, got {len(cells)}")
    cells = [c.strip() for c in cells] + [""] * (len(COLUMNS) - len(cells))
    file, text, voice, speed, pitch, fx, max_s = cells
    if not _FILE_PATTERN.match(file):
        raise TableError(f"{where}: file must look like audio/<name>.mp3, got {file!r}")
    if not text:
        raise TableError(f"{where}: {file} has no text")
    if not _VOICE_PATTERN.match(voice):
        raise TableError(f"{where}: {voice!r} is neither festival:<voice> nor an espeak-ng voice such as en-gb+f3")
    fx_words = tuple(fx.split())
    if fx_words and fx_words[0] not in ALLOWED_FX:
        raise TableError(f"{where}: fx must start with one of {', '.join(sorted(ALLOWED_FX))}")
    bad = [w for w in fx_words if not re.match(r"^[A-Za-z0-9.+-]+$", w)]
    if bad:
        raise TableError(f"{where}: fx word {bad[0]!r} is not allowed")
    unknown = [w for w in fx_words if w.isalpha() and w not in ALLOWED_FX]
    if unknown:
        raise TableError(f"{where}: fx effect {unknown[0]!r} is not one of {', '.join(sorted(ALLOWED_FX))}")
    try:
        budget = float(max_s) if max_s else 0.0
    except ValueError:
        raise TableError(f"{where}: max_s must be seconds, got {max_s!r}") from None
    return VoiceLine(file, text, voice, _int_in(speed, 80, 450, "speed", where),
                     _int_in(pitch, 0, 99, "pitch", where), fx_words, budget)


def parse_table(text, source="voices.tsv"):
    """Whole table -> list of VoiceLine, in order. Raises TableError on the first bad row."""
    lines = text.splitlines()
    if not lines or tuple(c.strip() for c in lines[0].split("\t"))[:REQUIRED] != COLUMNS[:REQUIRED]:
        raise TableError(f"{source}:1: header must start with: {' '.join(COLUMNS[:REQUIRED])}")
    rows, seen = [], {}
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        where = f"{source}:{number}"
        row = parse_row(line.split("\t"), where)
        if row.file in seen:
            raise TableError(f"{where}: {row.file} is already on line {seen[row.file]}")
        seen[row.file] = number
        rows.append(row)
    return rows


def load_table(path):
    with open(path, encoding="utf-8") as f:
        return parse_table(f.read(), str(path))
