"""Reads our tune files (assets/audio/music/*.tune) into note events.

A tune file, one statement a line ('#' at the start or after a space begins a comment):

    tempo 116                 beats per minute
    meter 4                   beats per bar; '|' bar lines are checked against it
    echo 0.75 0.2             optional: echo after 0.75 beats at gain 0.2
    instrument lead soft_square gain=0.3 attack=0.01 decay=0.25 sustain=0.6 release=0.12
    instrument drums kit gain=0.5
    section A                 the lines below belong to section A
    lead: E5 G5:0.5 A5:0.5 C6:2 . | C5+E5+G5:4 |
    drums: k h s h |
    play A B A B              the order of the sections: one loop of the tune

A note is a pitch (C4, F#5, Bb3) or a chord (C4+E4+G4); '.' is a rest; ':N' sets its
length in beats (default 1; '1/2' and '0.5' both work). Drum hits are k (kick),
s (snare), h (hat), x (shaker), combined with '+'. A track's line in a section is
repeated to fill the section's length (its longest line), so a one-bar drum pattern
serves the whole section.
"""
import re
from dataclasses import dataclass, field
from fractions import Fraction

import synth

_COMMENT = re.compile(r"(^|\s)#.*$")  # '#' after a space starts a comment; F#5 is a note
DRUM_KINDS = {"k": "kick", "s": "snare", "h": "hat", "x": "shaker"}
INSTRUMENT_DEFAULTS = {"gain": 0.3, "attack": 0.01, "decay": 0.2, "sustain": 0.6,
                       "release": 0.1, "vibrato": 0.0, "legato": 0.9}


class ScoreError(ValueError):
    """A tune file that cannot be read; the message names the file and line."""


@dataclass
class Instrument:
    name: str
    wave: str  # a synth wave name, or "kit" for drums
    params: dict


@dataclass
class Event:
    start: Fraction  # beats from the start of the loop
    length: Fraction  # beats
    sounds: tuple  # frequencies (Hz) for melodic tracks, drum kinds for the kit


@dataclass
class Score:
    name: str
    tempo: float
    meter: int
    echo: tuple = (0.0, 0.0)
    instruments: dict = field(default_factory=dict)
    tracks: dict = field(default_factory=dict)  # instrument name -> [Event]
    total_beats: Fraction = Fraction(0)

    def loop_samples(self):
        """The loop's exact length in samples: a whole number of beats."""
        return beat_to_sample(self.total_beats, self.tempo)


def beat_to_sample(beat, tempo):
    return int(round(Fraction(beat) * Fraction(60 * synth.SAMPLE_RATE) / Fraction(tempo).limit_denominator(1000)))


def _parse_length(text, where):
    try:
        value = Fraction(text)
    except (ValueError, ZeroDivisionError):
        raise ScoreError(f"{where}: bad length {text!r}") from None
    if value <= 0:
        raise ScoreError(f"{where}: length must be positive, got {text!r}")
    return value


def _parse_sounds(text, is_kit, where):
    if text == ".":
        return ()
    parts = text.split("+")
    if is_kit:
        unknown = [p for p in parts if p not in DRUM_KINDS]
        if unknown:
            raise ScoreError(f"{where}: unknown drum {unknown[0]!r} (use k, s, h, x)")
        return tuple(DRUM_KINDS[p] for p in parts)
    try:
        return tuple(synth.note_frequency(p) for p in parts)
    except ValueError as err:
        raise ScoreError(f"{where}: {err}") from None


def _parse_track_line(tokens, is_kit, meter, where):
    """Tokens of one track line -> (events relative to the line start, length in beats)."""
    events, pos = [], Fraction(0)
    for token in tokens:
        if token == "|":
            if pos % meter:
                raise ScoreError(f"{where}: bar line after {float(pos)} beats, not a whole bar of {meter}")
            continue
        pitch, _, length_text = token.partition(":")
        length = _parse_length(length_text, where) if length_text else Fraction(1)
        sounds = _parse_sounds(pitch, is_kit, where)
        if sounds:
            events.append(Event(pos, length, sounds))
        pos += length
    return events, pos


def _parse_instrument(args, where):
    if len(args) < 2:
        raise ScoreError(f"{where}: 'instrument NAME WAVE key=value...' expected")
    name, wave = args[0], args[1]
    if wave != "kit" and wave not in synth.WAVES:
        raise ScoreError(f"{where}: unknown wave {wave!r} (one of: kit, {', '.join(sorted(synth.WAVES))})")
    params = dict(INSTRUMENT_DEFAULTS)
    for item in args[2:]:
        key, _, value = item.partition("=")
        if key not in INSTRUMENT_DEFAULTS:
            raise ScoreError(f"{where}: unknown instrument setting {key!r}")
        try:
            params[key] = float(value)
        except ValueError:
            raise ScoreError(f"{where}: {key} needs a number, got {value!r}") from None
    return Instrument(name, wave, params)


def parse_score(text, name="tune"):
    """Text of a tune file -> Score. Raises ScoreError naming the line on bad input."""
    score = Score(name=name, tempo=0.0, meter=4)
    sections, order, current = {}, None, None
    for number, raw in enumerate(text.splitlines(), start=1):
        where = f"{name}:{number}"
        line = _COMMENT.sub("", raw).strip()
        if not line:
            continue
        head, *args = line.split()
        if head.endswith(":"):
            if current is None:
                raise ScoreError(f"{where}: track line before any 'section'")
            track = head[:-1]
            if track not in score.instruments:
                raise ScoreError(f"{where}: track {track!r} has no 'instrument' line")
            is_kit = score.instruments[track].wave == "kit"
            events, length = _parse_track_line(args, is_kit, score.meter, where)
            lines = sections[current].setdefault(track, [])
            offset = sum((ln for _, ln in lines), Fraction(0))
            lines.append(([Event(e.start + offset, e.length, e.sounds) for e in events], length))
        elif head in ("tempo", "meter", "echo", "instrument", "section", "play"):
            try:
                if head == "tempo":
                    score.tempo = float(args[0])
                elif head == "meter":
                    score.meter = int(args[0])
                elif head == "echo":
                    score.echo = (float(args[0]), float(args[1]))
            except (IndexError, ValueError):
                raise ScoreError(f"{where}: bad '{head}' line") from None
            if head == "instrument":
                instrument = _parse_instrument(args, where)
                score.instruments[instrument.name] = instrument
            elif head == "section":
                if len(args) != 1:
                    raise ScoreError(f"{where}: 'section NAME' expected")
                current = args[0]
                sections[current] = {}
            elif head == "play":
                order = args
        else:
            raise ScoreError(f"{where}: unknown statement {head!r}")
    if score.tempo <= 0:
        raise ScoreError(f"{name}: no 'tempo' line")
    if not order:
        raise ScoreError(f"{name}: no 'play' line")
    _lay_out(score, sections, order)
    return score


def _lay_out(score, sections, order):
    """Places each section's events one after the other along the loop."""
    score.tracks = {n: [] for n in score.instruments}
    offset = Fraction(0)
    for section_name in order:
        if section_name not in sections:
            raise ScoreError(f"{score.name}: 'play' names unknown section {section_name!r}")
        tracks = sections[section_name]
        lengths = {t: sum((ln for _, ln in lines), Fraction(0)) for t, lines in tracks.items()}
        section_length = max(lengths.values(), default=Fraction(0))
        if section_length == 0 or section_length % score.meter:
            raise ScoreError(f"{score.name}: section {section_name!r} is {float(section_length)} beats, "
                             f"not a whole number of {score.meter}-beat bars")
        for track, lines in tracks.items():
            length = lengths[track]
            if section_length % length:
                raise ScoreError(f"{score.name}: in section {section_name!r} track {track!r} is "
                                 f"{float(length)} beats, which does not divide {float(section_length)}")
            events = [e for line_events, _ in lines for e in line_events]
            for repeat in range(int(section_length / length)):
                base = offset + repeat * length
                score.tracks[track].extend(Event(base + e.start, e.length, e.sounds) for e in events)
        offset += section_length
    score.total_beats = offset
