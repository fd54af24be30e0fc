"""Recipes for the game's short sound effects, made with our synthesiser.

Each recipe returns a signal; the build normalises it to the common peak level.
They are kept short and soft: young children hear them many times.
"""
import math

import synth
from synth import SAMPLE_RATE, note_frequency, seconds_to_samples


def button():
    """A round little pop: a quick downward blip with a soft click of air."""
    pop = synth.glide(880.0, 420.0, 0.09, "sine", attack=0.001, decay_s=0.025)
    air = synth.lowpass(synth.noise(seconds_to_samples(0.015), seed=11), 3000.0)
    out = list(pop)
    synth.mix_into(out, [a * (1 - i / len(air)) for i, a in enumerate(air)], 0, gain=0.15)
    return out


def page_turn():
    """A paper swish: noise whose brightness rises and falls under a bell-shaped swell."""
    n = seconds_to_samples(0.5)
    raw = synth.noise(n, seed=21)
    out = []
    y = 0.0
    for i, x in enumerate(raw):
        t = i / n
        cutoff = 500.0 + 3000.0 * math.sin(math.pi * t) ** 2
        k = 1.0 - math.exp(-2 * math.pi * cutoff / SAMPLE_RATE)
        y += k * (x - y)
        swell = math.sin(math.pi * min(1.0, t * 1.3)) ** 1.5 if t < 1 / 1.3 else 0.0
        out.append(y * swell)
    return synth.highpass(out, 250.0)


def _bell(freq, seconds, decay_s):
    """A bright bell: a few slightly inharmonic partials, each decaying."""
    n = seconds_to_samples(seconds)
    partials = ((1.0, 1.0, 1.0), (2.01, 0.4, 0.6), (3.02, 0.18, 0.35), (4.17, 0.08, 0.25))
    out = [0.0] * n
    a = seconds_to_samples(0.003)
    for ratio, amp, decay_scale in partials:
        w = 2 * math.pi * freq * ratio / SAMPLE_RATE
        d = decay_s * decay_scale * SAMPLE_RATE
        for i in range(n):
            out[i] += amp * math.sin(w * i) * math.exp(-i / d) * min(1.0, i / a)
    return out


def right_chime():
    """A happy rising arpeggio of bells (C major: C6 E6 G6 C7)."""
    out = [0.0] * seconds_to_samples(1.0)
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        synth.mix_into(out, _bell(note_frequency(name), 0.6, 0.25), seconds_to_samples(0.08 * k), gain=0.6)
    return synth.fade_edges(out, 0.001, 0.05)


def wrong_boop():
    """A soft, low 'boo-op': two gentle falling notes, never harsh."""
    first = synth.glide(294.0, 262.0, 0.16, "triangle", attack=0.015, decay_s=0.2)
    second = synth.glide(220.0, 175.0, 0.26, "triangle", attack=0.02, decay_s=0.18)
    out = [0.0] * (seconds_to_samples(0.17) + len(second))
    synth.mix_into(out, first, 0)
    synth.mix_into(out, second, seconds_to_samples(0.17))
    return synth.lowpass(out, 2500.0)


def sparkle():
    """Twinkling: quick high bell pings on a pentatonic scale, drifting upwards."""
    out = [0.0] * seconds_to_samples(0.9)
    notes = ("E6", "G6", "A6", "C7", "D7", "E7", "G7", "A7")
    for k, name in enumerate(notes):
        synth.mix_into(out, _bell(note_frequency(name), 0.35, 0.12), seconds_to_samples(0.065 * k), gain=0.5 - 0.03 * k)
    return synth.fade_edges(out, 0.001, 0.05)


def pop_up():
    """A rising 'bloop' for a lamb popping up."""
    return synth.lowpass(synth.glide(260.0, 780.0, 0.16, "soft_square", attack=0.004, decay_s=0.2), 3500.0)


def duck_down():
    """A falling 'bloop' for a lamb ducking down."""
    return synth.lowpass(synth.glide(640.0, 230.0, 0.18, "soft_square", attack=0.004, decay_s=0.2), 3000.0)


# output name (under audio/) -> recipe
EFFECTS = {
    "button": button,
    "0_pageTurn": page_turn,
    "0_right": right_chime,
    "0_wrong": wrong_boop,
    "1_frame": sparkle,
    "6_up": pop_up,
    "6_down": duck_down,
}
