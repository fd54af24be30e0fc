"""MP3 encoding and decoding through lame, and a frame-header reader to validate files.

lame writes an info tag (the 'Xing'/'Info' frame) that records its encoder delay and
end padding; gapless decoders (libmpg123, which SDL_mixer uses; lame --decode) drop
exactly those samples, so what is decoded is what was encoded, sample for sample.
"""
import subprocess

VOICE_KBPS = 48
EFFECT_KBPS = 64
MUSIC_KBPS = 96

# MPEG-1 Layer III bitrates (kbps) by header index; MPEG-2/2.5 use the second row.
_BITRATES = {
    1: [None, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, None],
    2: [None, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, None],
}
_SAMPLE_RATES = {3: (44100, 48000, 32000), 2: (22050, 24000, 16000), 0: (11025, 12000, 8000)}


class ToolError(RuntimeError):
    """An external tool failed; the message says which and why."""


def run_tool(args, what):
    try:
        result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    except FileNotFoundError:
        raise ToolError(f"{args[0]} not found (install the packages in tools/setup/packages-play.txt)") from None
    if result.returncode != 0:
        detail = result.stderr.decode(errors="replace").strip().splitlines()
        raise ToolError(f"{what}: {args[0]} exited {result.returncode}: {detail[-1] if detail else 'no message'}")
    return result.stdout


def encode(wav_path, mp3_path, kbps):
    """Mono constant-bitrate MP3 with lame's gapless info tag (on by default)."""
    run_tool(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", str(kbps), "--cbr",
              str(wav_path), str(mp3_path)], f"encoding {mp3_path}")


def decode(mp3_path, wav_path):
    run_tool(["lame", "--quiet", "--decode", str(mp3_path), str(wav_path)], f"decoding {mp3_path}")


def _frame_at(data, pos):
    """Length in bytes of the MPEG audio frame starting at pos, or None if there is none."""
    if pos + 4 > len(data):
        return None
    b1, b2, b3 = data[pos + 1], data[pos + 2], data[pos + 3]
    if data[pos] != 0xFF or (b1 & 0xE0) != 0xE0:
        return None
    version_bits, layer_bits = (b1 >> 3) & 3, (b1 >> 1) & 3
    if version_bits == 1 or layer_bits != 1:  # reserved version, or not Layer III
        return None
    bitrate = _BITRATES[1 if version_bits == 3 else 2][b2 >> 4]
    rate_index = (b2 >> 2) & 3
    if bitrate is None or rate_index == 3:
        return None
    sample_rate = _SAMPLE_RATES[version_bits][rate_index]
    padding = (b2 >> 1) & 1
    samples_per_frame = 1152 if version_bits == 3 else 576
    return samples_per_frame // 8 * bitrate * 1000 // sample_rate + padding


def frame_count(data):
    """Walks the frames of an MP3 file's bytes; returns how many there are.

    Raises ValueError if the data is not a clean sequence of Layer III frames
    (an ID3v2 tag in front and an ID3v1 tag at the end are allowed).
    """
    pos = 0
    if data[:3] == b"ID3" and len(data) >= 10:
        size = 0
        for b in data[6:10]:
            size = (size << 7) | (b & 0x7F)
        pos = 10 + size
    end = len(data) - 128 if data[-128:-125] == b"TAG" else len(data)
    frames = 0
    while pos < end:
        length = _frame_at(data, pos)
        if length is None or length <= 4:
            raise ValueError(f"no MP3 frame header at byte {pos}" if frames else "does not start with an MP3 frame header")
        pos += length
        frames += 1
    if pos > end:
        raise ValueError("last MP3 frame is cut short")
    if frames < 2:
        raise ValueError("too short to hold any sound")
    return frames
