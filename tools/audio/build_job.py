"""Builds one sound of the set into its MP3 (run in a worker process)."""
import os
import tempfile
from pathlib import Path

import effects
import mp3
import speak
import synth
import tune_render
import tune_score

EFFECT_PEAK_DBFS = -3.0
EFFECT_RMS_DBFS = -16.0  # held tones (the pop-up bloop) would otherwise be far louder than a click
PEAK_TOLERANCE_DB = 1.0  # how far above its target the decoded MP3 may peak


def _make_wav(job, work_dir, wav_path):
    """Writes the job's sound to wav_path; returns (bitrate to encode at, target peak in dBFS)."""
    if job.kind == "voice":
        speak.speak_to_wav(job.payload, work_dir / "espeak.wav", wav_path)
        return mp3.VOICE_KBPS, speak.VOICE_PEAK_DBFS
    if job.kind == "effect":
        signal = synth.fade_edges(effects.EFFECTS[job.payload]())
        synth.write_wav(wav_path, synth.level(signal, EFFECT_PEAK_DBFS, EFFECT_RMS_DBFS))
        return mp3.EFFECT_KBPS, EFFECT_PEAK_DBFS
    if job.kind == "tune":
        name, text = job.payload
        synth.write_wav(wav_path, tune_render.render(tune_score.parse_score(text, f"{name}.tune")))
        return mp3.MUSIC_KBPS, tune_render.MUSIC_PEAK_DBFS
    raise ValueError(f"unknown kind of sound {job.kind!r}")


def _encode_at_level(wav_path, mp3_path, kbps, peak_dbfs, work_dir):
    """Encodes, then checks the decoded peak: coding noise on bright sounds can push it
    well above the PCM's; if so the PCM is turned down to match and encoded again."""
    mp3.encode(wav_path, mp3_path, kbps)
    decoded = work_dir / "decoded.wav"
    mp3.decode(mp3_path, decoded)
    top = synth.peak(synth.read_wav(decoded)[0])
    target = 10 ** (peak_dbfs / 20.0)
    if top > target * 10 ** (PEAK_TOLERANCE_DB / 20.0):
        samples, _ = synth.read_wav(wav_path)
        synth.write_wav(wav_path, [v * target / top for v in samples])
        mp3.encode(wav_path, mp3_path, kbps)


def build(job, asset_root):
    """Returns None on success or a one-line error message (never raises).

    On failure the previous build of the sound, if any, is left in place.
    """
    target = Path(asset_root) / job.file
    partial = target.with_name(f".{target.name}.partial")
    try:
        target.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(prefix="audio-") as tmp:
            work_dir = Path(tmp)
            wav_path = work_dir / "sound.wav"
            kbps, peak_dbfs = _make_wav(job, work_dir, wav_path)
            _encode_at_level(wav_path, partial, kbps, peak_dbfs, work_dir)
            os.replace(partial, target)  # a reader never sees a half-written file
        return None
    except (mp3.ToolError, tune_score.ScoreError, OSError) as err:
        return str(err)
    except Exception as err:  # a recipe bug: report it as this file's failure, keep building the rest
        return f"{type(err).__name__}: {err}"
    finally:
        partial.unlink(missing_ok=True)
