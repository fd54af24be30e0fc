"""A small synthesiser: wavetable tones, envelopes, noise drums and a WAV writer.

Signals are plain Python lists of floats in -1..1 at SAMPLE_RATE. Everything is
deterministic (seeded noise), so the same source always gives the same sound.
"""
import array
import math
import random
import wave

SAMPLE_RATE = 44100
TABLE_SIZE = 4096
_TABLE_MASK = TABLE_SIZE - 1


def _additive_table(partials):
    """One cycle built from (harmonic, amplitude) pairs, peak-normalised.

    Few harmonics keep the tones soft and free of aliasing up to the top of our range.
    """
    table = [0.0] * TABLE_SIZE
    for harmonic, amplitude in partials:
        for i in range(TABLE_SIZE):
            table[i] += amplitude * math.sin(2 * math.pi * harmonic * i / TABLE_SIZE)
    peak = max(abs(v) for v in table) or 1.0
    return [v / peak for v in table]


WAVES = {
    "sine": _additive_table([(1, 1.0)]),
    # a rounded square: odd harmonics falling faster than a true square's 1/k
    "soft_square": _additive_table([(k, 1.0 / k ** 1.4) for k in (1, 3, 5, 7, 9)]),
    "triangle": _additive_table([(k, (-1) ** ((k - 1) // 2) / (k * k)) for k in (1, 3, 5, 7)]),
    # a mellow reed for counter-melodies
    "flute": _additive_table([(1, 1.0), (2, 0.35), (3, 0.12), (4, 0.05)]),
    "organ": _additive_table([(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12), (6, 0.05)]),
}

NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_frequency(name):
    """'A4' -> 440.0; accepts sharps and flats: 'F#3', 'Bb4'. Raises ValueError."""
    if len(name) < 2 or name[0].upper() not in NOTE_OFFSETS:
        raise ValueError(f"not a note name: {name!r}")
    semitone = NOTE_OFFSETS[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise ValueError(f"not a note name: {name!r}") from None
    midi = 12 * (octave + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12)


def seconds_to_samples(seconds):
    return int(round(seconds * SAMPLE_RATE))


def envelope(n_hold, attack, decay, sustain, release):
    """Attack-decay-sustain over n_hold samples, then a release; times in seconds."""
    a = max(1, seconds_to_samples(attack))
    d = max(1, seconds_to_samples(decay))
    r = max(1, seconds_to_samples(release))
    env = []
    for i in range(n_hold):
        if i < a:
            env.append(i / a)
        else:
            # exponential fall from 1 towards the sustain level
            env.append(sustain + (1.0 - sustain) * math.exp(-(i - a) / d))
    level = env[-1] if env else 0.0
    env.extend(level * (1.0 - i / r) ** 2 for i in range(r))
    return env


def tone(freq, env, wave_name="sine", vibrato_hz=0.0, vibrato_depth=0.0):
    """A wavetable tone shaped by env; optional vibrato as a fraction of the pitch."""
    table = WAVES[wave_name]
    step = freq * TABLE_SIZE / SAMPLE_RATE
    if vibrato_depth <= 0.0:
        return [table[int(i * step) & _TABLE_MASK] * e for i, e in enumerate(env)]
    out = []
    phase = 0.0
    w = 2 * math.pi * vibrato_hz / SAMPLE_RATE
    for i, e in enumerate(env):
        phase += step * (1.0 + vibrato_depth * math.sin(w * i))
        out.append(table[int(phase) & _TABLE_MASK] * e)
    return out


def glide(f_start, f_end, seconds, wave_name="sine", attack=0.005, decay_s=0.1):
    """A tone sliding exponentially from f_start to f_end with a decaying envelope."""
    n = max(1, seconds_to_samples(seconds))
    table = WAVES[wave_name]
    a = max(1, seconds_to_samples(attack))
    ratio = f_end / f_start
    out = []
    phase = 0.0
    for i in range(n):
        f = f_start * ratio ** (i / n)
        phase += f * TABLE_SIZE / SAMPLE_RATE
        env = min(1.0, i / a) * math.exp(-i / (decay_s * SAMPLE_RATE)) * (1.0 - i / n)
        out.append(table[int(phase) & _TABLE_MASK] * env)
    return out


def noise(n, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(signal, cutoff_hz):
    """One-pole low-pass (gentle 6 dB/octave slope)."""
    k = 1.0 - math.exp(-2 * math.pi * cutoff_hz / SAMPLE_RATE)
    y = 0.0
    out = []
    for x in signal:
        y += k * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff_hz):
    low = lowpass(signal, cutoff_hz)
    return [x - l for x, l in zip(signal, low)]


def drum(kind, seed=1):
    """Soft percussion hits for the tunes: kick, snare, hat, shaker."""
    if kind == "kick":
        return [0.9 * v for v in glide(130.0, 48.0, 0.22, "sine", attack=0.002, decay_s=0.09)]
    if kind == "snare":
        n = seconds_to_samples(0.16)
        body = glide(210.0, 170.0, 0.16, "sine", attack=0.001, decay_s=0.04)
        hiss = lowpass(highpass(noise(n, seed), 900.0), 6000.0)
        return [0.35 * b + 0.5 * h * math.exp(-i / (0.045 * SAMPLE_RATE)) for i, (b, h) in enumerate(zip(body, hiss))]
    if kind == "hat":
        n = seconds_to_samples(0.06)
        hiss = highpass(noise(n, seed + 1), 6000.0)
        return [0.45 * h * math.exp(-i / (0.012 * SAMPLE_RATE)) for i, h in enumerate(hiss)]
    if kind == "shaker":
        n = seconds_to_samples(0.09)
        hiss = highpass(noise(n, seed + 2), 4000.0)
        return [0.3 * h * math.sin(math.pi * i / n) ** 2 for i, h in enumerate(hiss)]
    raise ValueError(f"unknown drum: {kind!r}")


def mix_into(buffer, signal, start, gain=1.0):
    """Add signal into buffer from start; the part past the end is dropped."""
    end = min(len(buffer), start + len(signal))
    if start >= end:
        return
    buffer[start:end] = [b + gain * s for b, s in zip(buffer[start:end], signal)]


def mix_circular(buffer, signal, start, gain=1.0):
    """Add signal into buffer from start, wrapping past the end to the beginning.

    This is how a loop's tails (releases, drum decays) flow into its start.
    """
    n = len(buffer)
    pos = start % n
    offset = 0
    while offset < len(signal):
        chunk = min(n - pos, len(signal) - offset)
        piece = signal[offset:offset + chunk]
        buffer[pos:pos + chunk] = [b + gain * s for b, s in zip(buffer[pos:pos + chunk], piece)]
        offset += chunk
        pos = 0


def peak(signal):
    return max((abs(v) for v in signal), default=0.0)


def normalise(signal, peak_dbfs):
    top = peak(signal)
    if top == 0.0:
        return list(signal)
    gain = 10 ** (peak_dbfs / 20.0) / top
    return [v * gain for v in signal]


def rms(signal):
    return math.sqrt(sum(v * v for v in signal) / len(signal)) if signal else 0.0


def level(signal, peak_dbfs, rms_dbfs):
    """Scales to the peak target, or lower if that would make it louder (RMS) than rms_dbfs.

    Peaks alone would make dense sounds (a held tone, a full mix) much louder than
    sparse ones (speech, a click); the RMS ceiling evens that out.
    """
    top, power = peak(signal), rms(signal)
    if top == 0.0:
        return list(signal)
    gain = min(10 ** (peak_dbfs / 20.0) / top, 10 ** (rms_dbfs / 20.0) / power)
    return [v * gain for v in signal]


def fade_edges(signal, fade_in_s=0.002, fade_out_s=0.01):
    """Short fades so a one-shot sound starts and ends on silence (no click)."""
    out = list(signal)
    a = min(len(out), seconds_to_samples(fade_in_s))
    r = min(len(out), seconds_to_samples(fade_out_s))
    for i in range(a):
        out[i] *= i / a
    for i in range(r):
        out[-1 - i] *= i / r
    return out


def write_wav(path, signal, sample_rate=SAMPLE_RATE):
    """16-bit mono WAV; values are clamped so nothing wraps around."""
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in signal))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sample_rate)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    """Mono 16-bit WAV -> (samples as floats, sample rate). Stereo is averaged."""
    with wave.open(str(path), "rb") as w:
        channels, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        raw = w.readframes(w.getnframes())
    if width != 2:
        raise ValueError(f"{path}: expected 16-bit samples, got {8 * width}-bit")
    pcm = array.array("h")
    pcm.frombytes(raw)
    if channels == 1:
        return [v / 32768.0 for v in pcm], rate
    return [sum(pcm[i:i + channels]) / (32768.0 * channels) for i in range(0, len(pcm), channels)], rate
