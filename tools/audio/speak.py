"""Turns one voice line into a clean WAV: a speech engine speaks it, sox tidies it up.

Two engines, chosen by the table's voice column:
  * festival with an HTS voice ("festival:cmu_us_slt_arctic_hts"): the narrator's natural
    voice. The table's speed is the pace the line is heard at, in words a minute of its
    spoken part: the engine's own pace differs from word to word (a one-syllable "Blue!"
    is over in a quarter of a second), so the line is spoken once at the engine's own
    rate, measured, and spoken again at the rate that gives the wanted length (twice more
    at most, as the engine's timing is not quite proportional). Pitch 50 is the voice's
    own pitch, each 10 above or below moves it a semitone.
  * espeak-ng (any other voice, e.g. "en-gb+m3"): the lamb's bleats; the speed is
    espeak-ng's own words a minute.

The sox chain trims the engine's leading and trailing silence, removes rumble and hiss,
applies the line's own effects, evens out the level (a gentle compressor, then a limiter
that looks ahead a few milliseconds, so the words carry over the music without a peak
setting the level), leaves silence at each end (a breath before a narrator line, almost
none before a tapped character's) and normalises the peak. sox runs in repeatable mode
(-R): its dither is seeded the same way every time, so a build gives the same bytes on
every run.
"""
import wave

import narration
from mp3 import run_tool
from synth import SAMPLE_RATE

VOICE_PEAK_DBFS = -2.0
FESTIVAL_PREFIX = "festival:"
RATE_RANGE = (0.25, 2.5)  # the engine's speaking rate stays natural inside this
PACE_TOLERANCE = 0.03  # of the wanted spoken length
PACE_PASSES = 4

# attack,decay  soft-knee:in,out points  gain  initial  delay: about 8 dB less range
COMPRESSOR = ["compand", "0.01,0.2", "6:-50,-50,-30,-22,-10,-10,0,-6", "-2", "-90", "0.01"]
# flat above -12 dB in: the peaks above it (plosives, the start of a vowel) are held down,
# so the normalised peak lifts the words; 1 ms attack with 3 ms look-ahead, 80 ms release
LIMITER = ["compand", "0.001,0.08", "-18,-18,-12,-15,0,-15", "0", "-90", "0.003"]
TRIM = ["silence", "1", "0.01", "0.3%", "reverse", "silence", "1", "0.01", "0.3%", "reverse"]


def is_festival(voice):
    return voice.startswith(FESTIVAL_PREFIX)


def _festival(line, raw_wav, rate):
    voice = line.voice[len(FESTIVAL_PREFIX):]
    semitones = (line.pitch - 50) / 10.0
    setup = (f"(begin (voice_{voice}) (set! hts_engine_params (append hts_engine_params "
             f"'((\"-r\" {rate:.3f}) (\"-fm\" {semitones:.2f})))))")
    text_file = raw_wav.with_name("line.txt")
    text_file.write_text(line.text + "\n", encoding="utf-8")
    run_tool(["text2wave", "-eval", setup, "-o", str(raw_wav), str(text_file)], f"speaking {line.file}")


def _espeak(line, raw_wav):
    run_tool(["espeak-ng", "-v", line.voice, "-s", str(line.speed), "-p", str(line.pitch),
              "-w", str(raw_wav), line.text], f"speaking {line.file}")


def _trim(line, raw_wav, trimmed):
    run_tool(["sox", "-R", "-V1", str(raw_wav), str(trimmed), *TRIM], f"trimming {line.file}")


def _seconds(wav_path):
    with wave.open(str(wav_path), "rb") as w:
        return w.getnframes() / float(w.getframerate())


def spoken_seconds(line):
    """How long the spoken part of a festival line is meant to last, from its speed."""
    return max(1, narration.word_count(line.text)) * 60.0 / line.speed


def _festival_at_pace(line, raw_wav, trimmed):
    """Speaks and trims the line at the rate that gives it its table pace."""
    wanted = spoken_seconds(line)
    rate = 1.0
    for attempt in range(PACE_PASSES):
        _festival(line, raw_wav, rate)
        _trim(line, raw_wav, trimmed)
        length = _seconds(trimmed)
        if abs(length - wanted) <= PACE_TOLERANCE * wanted or attempt == PACE_PASSES - 1:
            return
        # a slower rate makes a longer line: scale the rate by how far off this one is
        rate = min(max(rate * length / wanted, RATE_RANGE[0]), RATE_RANGE[1])


def speak_to_wav(line, raw_wav, out_wav):
    trimmed = raw_wav.with_name("trimmed.wav")
    # trimming first: the fade below needs to know the trimmed length
    if is_festival(line.voice):
        _festival_at_pace(line, raw_wav, trimmed)
    else:
        _espeak(line, raw_wav)
        _trim(line, raw_wav, trimmed)
    chain = [
        "highpass", "90", "lowpass", "7500",
        *line.fx,
        *COMPRESSOR,
        *LIMITER,
        "fade", "t", "0.005", "-0", "0.03",
        "pad", str(narration.lead_in_s(line)), str(narration.TAIL_S),
        "rate", "-v", str(SAMPLE_RATE),
        "norm", str(VOICE_PEAK_DBFS),
    ]
    run_tool(["sox", "-R", "-V1", str(trimmed), "-b", "16", "-c", "1", str(out_wav), *chain],
             f"shaping {line.file}")
