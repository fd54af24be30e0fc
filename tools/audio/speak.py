"""Turns one voice line into a clean WAV: espeak-ng speaks it, sox tidies it up.

The sox chain trims espeak's leading and trailing silence (so the line starts the
moment the game plays it), removes rumble and hiss, applies the line's own effects,
leaves a breath of silence at each end and normalises the peak level.
"""
from mp3 import run_tool
from synth import SAMPLE_RATE

VOICE_PEAK_DBFS = -3.0


def speak_to_wav(line, raw_wav, out_wav):
    run_tool(["espeak-ng", "-v", line.voice, "-s", str(line.speed), "-p", str(line.pitch),
              "-w", str(raw_wav), line.text], f"speaking {line.file}")
    trimmed = raw_wav.with_name("trimmed.wav")
    # trimming first: the fade below needs to know the trimmed length
    run_tool(["sox", "-V1", str(raw_wav), str(trimmed),
              "silence", "1", "0.01", "0.3%", "reverse", "silence", "1", "0.01", "0.3%", "reverse"],
             f"trimming {line.file}")
    chain = [
        "highpass", "90", "lowpass", "7500",
        *line.fx,
        "fade", "t", "0.005", "-0", "0.03",
        "pad", "0.02", "0.05",
        "rate", "-v", str(SAMPLE_RATE),
        "norm", str(VOICE_PEAK_DBFS),
    ]
    run_tool(["sox", "-V1", str(trimmed), "-b", "16", "-c", "1", str(out_wav), *chain], f"shaping {line.file}")
