"""Reads what the art pipeline's agreement notes say each picture's sound must say.

The notes (assets/art/colour_question.md, assets/art/card_faces.md) are Markdown
tables. Two shapes are understood:
  * a row whose first cell is a sound's path:      | audio/2_color1_1.mp3 | "Red" |
  * a table whose header names a numbered sound, e.g. "audio/5_N.mp3 says" or
    "Question text (audio/2_qn_C.mp3)": each row's first cell is the number and
    the quoted text in that column is what the sound says.
"""
import re
from pathlib import Path

NOTES = ("colour_question.md", "card_faces.md")
_PATH = re.compile(r"audio/[A-Za-z0-9_]+\.mp3")
_NUMBERED = re.compile(r"audio/([A-Za-z0-9_]*?)([A-Z])\.mp3")
_QUOTED = re.compile(r'"([^"]+)"')


def _cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def parse_note(text):
    """Markdown text -> {"audio/x.mp3": "spoken text"}."""
    said, numbered = {}, None  # numbered: (column, prefix) of the current table
    for line in text.splitlines():
        if not line.lstrip().startswith("|"):
            numbered = None
            continue
        cells = _cells(line)
        if all(set(c) <= set("-: ") for c in cells):
            continue  # the |---|---| rule under a header
        if _PATH.fullmatch(cells[0]):
            quoted = _QUOTED.search(cells[1]) if len(cells) > 1 else None
            if quoted:
                said[cells[0]] = quoted.group(1)
            continue
        header = [(i, _NUMBERED.search(c)) for i, c in enumerate(cells)]
        found = [(i, m.group(1)) for i, m in header if m]
        if found:
            numbered = found[0]
            continue
        if numbered and cells[0].isdigit() and numbered[0] < len(cells):
            quoted = _QUOTED.search(cells[numbered[0]])
            if quoted:
                said[f"audio/{numbered[1]}{cells[0]}.mp3"] = quoted.group(1)
    return said


def load_notes(art_dir):
    """All agreements found in art_dir (missing notes are simply absent)."""
    said = {}
    for name in NOTES:
        path = Path(art_dir) / name
        if path.is_file():
            said.update(parse_note(path.read_text(encoding="utf-8")))
    return said


def same_words(a, b):
    """'Red!' and 'red' say the same; punctuation and case do not count."""
    def words(s):
        return re.sub(r"[^a-z0-9' ]", " ", s.lower()).split()
    return words(a) == words(b)
