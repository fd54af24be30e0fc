"""Renders a Score into one seamless loop of samples.

The loop is exactly score.loop_samples() long (a whole number of beats). Every
note and drum hit is mixed into a circular buffer, so whatever rings past the end
of the loop (releases, decays, echoes) lands at its start: played back to back,
the loop is identical to an endless performance, and the seam cannot click.
"""
import synth
from tune_score import beat_to_sample

# Music sits well under the voices and the effects: an opening question can start over the
# tune before it at full volume, and a young child must still hear every word, so every tune
# is brought to the same average level, with its loudest moments 15 dB and more under the
# questions (voice_rules.py checks it) and its peaks no higher than -6 dBFS.
MUSIC_PEAK_DBFS = -6.0
MUSIC_RMS_DBFS = -32.0


def _echo_circular(buffer, delay_samples, gain, repeats=4):
    """Adds decaying echoes, wrapping around the loop like everything else."""
    if delay_samples <= 0 or gain <= 0:
        return buffer
    n = len(buffer)
    out = list(buffer)
    for k in range(1, repeats + 1):
        shift = (k * delay_samples) % n
        g = gain ** k
        shifted = buffer[n - shift:] + buffer[:n - shift]
        out = [o + g * s for o, s in zip(out, shifted)]
    return out


def render(score):
    n = score.loop_samples()
    buffer = [0.0] * n
    note_cache = {}
    drum_cache = {}
    samples_per_beat = n / float(score.total_beats)
    for track, events in score.tracks.items():
        instrument = score.instruments[track]
        p = instrument.params
        for event in events:
            start = beat_to_sample(event.start, score.tempo)
            if instrument.wave == "kit":
                for kind in event.sounds:
                    if kind not in drum_cache:
                        drum_cache[kind] = synth.drum(kind)
                    synth.mix_circular(buffer, drum_cache[kind], start, p["gain"])
                continue
            hold = max(1, int(float(event.length) * samples_per_beat * p["legato"]))
            chord_gain = p["gain"] / len(event.sounds) ** 0.5
            for freq in event.sounds:
                key = (track, freq, hold)
                if key not in note_cache:
                    env = synth.envelope(hold, p["attack"], p["decay"], p["sustain"], p["release"])
                    note_cache[key] = synth.tone(freq, env, instrument.wave, 5.5, p["vibrato"])
                synth.mix_circular(buffer, note_cache[key], start, chord_gain)
    delay_beats, echo_gain = score.echo
    buffer = _echo_circular(buffer, int(round(delay_beats * samples_per_beat)), echo_gain)
    return synth.level(buffer, MUSIC_PEAK_DBFS, MUSIC_RMS_DBFS)
