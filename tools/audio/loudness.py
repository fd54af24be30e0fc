"""Where a decoded sound starts and ends, and how loud it is, in the terms the game's timing needs.

Samples are plain lists of floats at SAMPLE_RATE (see synth.py). A sound "sounds" in a 10 ms
block whose RMS reaches SOUNDING_DBFS: the breath of silence a voice line starts with is its
lead-in, and the span from the first to the last sounding block is what is actually spoken.
"""
import math
from dataclasses import dataclass

from synth import SAMPLE_RATE

BLOCK_S = 0.01
SOUNDING_DBFS = -45.0
LOUDEST_WINDOW_S = 0.4  # about a syllable and a half: what a listener hears as "a loud moment"
WINDOW_HOP_S = 0.05


def dbfs(level):
    return 20 * math.log10(level) if level > 0 else -120.0


def _rms(samples, start, end):
    end = min(end, len(samples))
    if end <= start:
        return 0.0
    return math.sqrt(sum(v * v for v in samples[start:end]) / (end - start))


@dataclass(frozen=True)
class Span:
    """The sounding part of a sound, in seconds from its start."""
    start: float
    end: float

    @property
    def length(self):
        return max(0.0, self.end - self.start)


def sounding_span(samples, rate=SAMPLE_RATE):
    """First to last sounding block; an empty span at 0 for silence."""
    block = max(1, int(round(BLOCK_S * rate)))
    threshold = 10 ** (SOUNDING_DBFS / 20)
    loud = [i for i in range(0, len(samples), block) if _rms(samples, i, i + block) >= threshold]
    if not loud:
        return Span(0.0, 0.0)
    return Span(loud[0] / rate, min(len(samples), loud[-1] + block) / rate)


def loudest_window_dbfs(samples, rate=SAMPLE_RATE, looping=True):
    """RMS of the loudest LOUDEST_WINDOW_S of the sound; a looping tune's window may cross its seam."""
    n = len(samples)
    width = int(round(LOUDEST_WINDOW_S * rate))
    if n == 0:
        return -120.0
    if width >= n:
        return dbfs(_rms(samples, 0, n))
    hop = max(1, int(round(WINDOW_HOP_S * rate)))
    squares = [v * v for v in samples]
    if looping:
        squares += squares[:width]
        starts = range(0, n, hop)
    else:
        starts = range(0, n - width + 1, hop)
    total = sum(squares[:width])
    best, position = total, 0
    for start in starts:  # slide the window's running sum from one start to the next
        while position < start:
            total += squares[position + width] - squares[position]
            position += 1
        best = max(best, total)
    return dbfs(math.sqrt(max(0.0, best) / width))


@dataclass(frozen=True)
class Measure:
    """What the checks and the measuring report need of one decoded sound."""
    seconds: float
    peak: float
    rms_dbfs: float
    span: Span  # the sounding part
    spoken_rms_dbfs: float  # over the sounding part: a line's loudness without its silent ends
    loudest_dbfs: float  # the loudest LOUDEST_WINDOW_S; for a looping tune, across its seam too

    @property
    def lead_in(self):
        return self.span.start


def measure(samples, rate=SAMPLE_RATE, looping=False):
    span = sounding_span(samples, rate)
    return Measure(
        seconds=len(samples) / rate,
        peak=max((abs(v) for v in samples), default=0.0),
        rms_dbfs=dbfs(_rms(samples, 0, len(samples))),
        span=span,
        spoken_rms_dbfs=dbfs(_rms(samples, int(span.start * rate), int(span.end * rate))),
        loudest_dbfs=loudest_window_dbfs(samples, rate, looping),
    )
