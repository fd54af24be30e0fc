"""Turns one voice line into a clean WAV: a speech engine speaks it, sox tidies it up.

Two engines, chosen by the table's voice column:
  * festival with an HTS voice ("festival:cmu_us_slt_arctic_hts"): the narrator's natural
    voice. Speed in words per minute sets the engine's speaking rate (NATURAL_WPM is its own
    pace); pitch 50 is the voice's own pitch, each 10 above or below moves it a semitone.
  * espeak-ng (any other voice, e.g. "en-gb+m3"): the characters' own voices.

The sox chain trims the engine's leading and trailing silence (so the line starts the moment
the game plays it), removes rumble and hiss, applies the line's own effects, evens out the
level (a gentle compressor, so quiet syllables carry over the music), leaves a breath of
silence at each end and normalises the peak. sox runs in repeatable mode (-R): its dither
is seeded the same way every time, so a build gives the same bytes on every run.
"""
from mp3 import run_tool
from synth import SAMPLE_RATE

VOICE_PEAK_DBFS = -3.0
FESTIVAL_PREFIX = "festival:"
NATURAL_WPM = 160  # the HTS voice's own speaking pace at rate 1

# attack,decay  soft-knee:in,out points  gain  initial  delay: about 8 dB less range
COMPRESSOR = ["compand", "0.01,0.2", "6:-50,-50,-30,-22,-10,-10,0,-6", "-2", "-90", "0.01"]


def is_festival(voice):
    return voice.startswith(FESTIVAL_PREFIX)


def _festival(line, raw_wav):
    voice = line.voice[len(FESTIVAL_PREFIX):]
    rate = line.speed / NATURAL_WPM
    semitones = (line.pitch - 50) / 10.0
    setup = (f"(begin (voice_{voice}) (set! hts_engine_params (append hts_engine_params "
             f"'((\"-r\" {rate:.3f}) (\"-fm\" {semitones:.2f})))))")
    text_file = raw_wav.with_name("line.txt")
    text_file.write_text(line.text + "\n", encoding="utf-8")
    run_tool(["text2wave", "-eval", setup, "-o", str(raw_wav), str(text_file)], f"speaking {line.file}")


def _espeak(line, raw_wav):
    run_tool(["espeak-ng", "-v", line.voice, "-s", str(line.speed), "-p", str(line.pitch),
              "-w", str(raw_wav), line.text], f"speaking {line.file}")


def speak_to_wav(line, raw_wav, out_wav):
    (_festival if is_festival(line.voice) else _espeak)(line, raw_wav)
    trimmed = raw_wav.with_name("trimmed.wav")
    # trimming first: the fade below needs to know the trimmed length
    run_tool(["sox", "-R", "-V1", str(raw_wav), str(trimmed),
              "silence", "1", "0.01", "0.3%", "reverse", "silence", "1", "0.01", "0.3%", "reverse"],
             f"trimming {line.file}")
    chain = [
        "highpass", "90", "lowpass", "7500",
        *line.fx,
        *COMPRESSOR,
        "fade", "t", "0.005", "-0", "0.03",
        "pad", "0.02", "0.05",
        "rate", "-v", str(SAMPLE_RATE),
        "norm", str(VOICE_PEAK_DBFS),
    ]
    run_tool(["sox", "-R", "-V1", str(trimmed), "-b", "16", "-c", "1", str(out_wav), *chain],
             f"shaping {line.file}")
