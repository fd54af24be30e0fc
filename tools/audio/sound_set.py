"""The game's whole set of sounds: what to build, from which sources, with which recipe.

Each Job carries a fingerprint of everything its output depends on (its source
text, the code of its recipe and the versions of the tools that make it), so an
unchanged job can be skipped and a new speech engine or encoder rebuilds what it makes.
"""
import functools
import hashlib
import subprocess
from collections import Counter
from dataclasses import dataclass
from pathlib import Path

import effects
import voice_table

TOOLS_DIR = Path(__file__).resolve().parent
DEFAULT_SOURCES = TOOLS_DIR.parent.parent / "assets" / "audio"
TUNES = ("bg_common", "bg_game1", "bg_game3", "bg_game4", "bg_game6", "bg_game7")

# The recipe code each kind of sound depends on: editing it rebuilds that kind.
_RECIPE_CODE = {
    "voice": ("speak.py", "narration.py", "mp3.py", "synth.py", "build_job.py"),
    "effect": ("effects.py", "synth.py", "mp3.py", "build_job.py"),
    "tune": ("tune_score.py", "tune_render.py", "synth.py", "mp3.py", "build_job.py"),
}

# The tools each kind of sound is made with (a version query each): a new version rebuilds it.
_TOOLS = {
    "voice": ("espeak-ng", "festival", "festvox-us-slt-hts", "sox", "lame"),
    "effect": ("lame",),
    "tune": ("lame",),
}
_VERSION_QUERIES = {
    "espeak-ng": ["espeak-ng", "--version"],
    "festival": ["festival", "--version"],
    "festvox-us-slt-hts": ["dpkg-query", "-W", "-f", "${Version}", "festvox-us-slt-hts"],
    "sox": ["sox", "--version"],
    "lame": ["lame", "--version"],
}


@functools.lru_cache(maxsize=None)
def tool_version(tool):
    """The tool's own version line ("missing" when it cannot be asked)."""
    try:
        result = subprocess.run(_VERSION_QUERIES[tool], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                check=False, timeout=30)
    except (OSError, subprocess.SubprocessError):
        return "missing"
    lines = result.stdout.decode(errors="replace").strip().splitlines()
    return lines[0].strip() if result.returncode == 0 and lines else "missing"


@dataclass(frozen=True)
class Job:
    kind: str  # "voice", "effect" or "tune"
    file: str  # "audio/<name>.mp3"
    payload: object  # voice: its VoiceLine; effect: its name; tune: (name, text of the tune file)
    fingerprint: str


def _code_digest(kind):
    h = hashlib.sha256()
    for name in _RECIPE_CODE[kind]:
        h.update(name.encode())
        h.update((TOOLS_DIR / name).read_bytes())
    for tool in _TOOLS[kind]:
        h.update(f"{tool}: {tool_version(tool)}\n".encode())
    return h.hexdigest()


def _fingerprint(kind, source, code_digests):
    return hashlib.sha256(f"{kind}\n{code_digests[kind]}\n{source}".encode()).hexdigest()


def voice_source(line):
    """The row as one string: the part of a voice line's fingerprint that comes from the table."""
    return "\t".join([line.file, line.text, line.voice, str(line.speed), str(line.pitch), " ".join(line.fx)])


def plan(sources=DEFAULT_SOURCES):
    """All jobs, tunes first (they take longest). Raises ValueError for broken sources."""
    sources = Path(sources)
    digests = {kind: _code_digest(kind) for kind in _RECIPE_CODE}
    jobs = []
    for name in TUNES:
        path = sources / "music" / f"{name}.tune"
        if not path.is_file():
            raise ValueError(f"missing tune source {path}")
        text = path.read_text(encoding="utf-8")
        jobs.append(Job("tune", f"audio/{name}.mp3", (name, text), _fingerprint("tune", f"{name}\n{text}", digests)))
    for name in effects.EFFECTS:
        jobs.append(Job("effect", f"audio/{name}.mp3", name, _fingerprint("effect", name, digests)))
    for line in voice_table.load_table(sources / "voices.tsv"):
        jobs.append(Job("voice", line.file, line, _fingerprint("voice", voice_source(line), digests)))
    clashes = [file for file, count in Counter(j.file for j in jobs).items() if count > 1]
    if clashes:
        raise ValueError(f"more than one recipe makes {sorted(clashes)[0]}")
    return jobs
