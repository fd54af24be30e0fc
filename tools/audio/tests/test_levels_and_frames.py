import math
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import mp3  # noqa: E402
import synth  # noqa: E402


def db(x):
    return 20 * math.log10(x)


class LevelTest(unittest.TestCase):
    def test_sparse_sounds_reach_the_peak_and_dense_ones_stop_at_the_rms_ceiling(self):
        click = [0.0] * 1000 + [0.3, -0.2] + [0.0] * 1000
        held_tone = [0.1 * math.sin(i / 10) for i in range(20000)]
        cases = [("click", click, -3.0, None), ("held tone", held_tone, None, -16.0)]
        for name, signal, want_peak, want_rms in cases:
            with self.subTest(name):
                out = synth.level(signal, -3.0, -16.0)
                if want_peak is not None:
                    self.assertAlmostEqual(db(synth.peak(out)), want_peak, places=6)
                    self.assertLess(db(synth.rms(out)), -16.0)
                else:
                    self.assertAlmostEqual(db(synth.rms(out)), want_rms, places=6)
                    self.assertLess(db(synth.peak(out)), -3.0)

    def test_silence_stays_silent(self):
        self.assertEqual(synth.level([0.0] * 10, -3.0, -16.0), [0.0] * 10)


@unittest.skipUnless(shutil.which("lame"), "needs lame")
class FrameWalkTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = Path(tempfile.mkdtemp(prefix="audio-test-"))
        synth.write_wav(cls.tmp / "tone.wav", [0.3 * math.sin(i / 7) for i in range(20000)])
        mp3.encode(cls.tmp / "tone.wav", cls.tmp / "tone.mp3", 64)
        cls.good = (cls.tmp / "tone.mp3").read_bytes()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def test_a_clean_file_is_walked_to_its_end(self):
        frames = mp3.frame_count(self.good)
        self.assertGreaterEqual(frames, 20000 // 1152)
        id3 = b"ID3\x04\x00\x00\x00\x00\x00\x05" + b"\x00" * 5
        self.assertEqual(mp3.frame_count(id3 + self.good + b"TAG" + b"\x00" * 125), frames)

    def test_damaged_files_are_refused(self):
        middle = len(self.good) // 2
        cases = [
            ("empty", b"", "too short"),
            ("a WAV", (self.tmp / "tone.wav").read_bytes(), "does not start"),
            ("cut short", self.good[:-50], "cut short"),
            ("garbage inside", self.good[:middle] + b"\x00" * 300 + self.good[middle:], "no MP3 frame header"),
        ]
        for name, data, message in cases:
            with self.subTest(name):
                with self.assertRaises(ValueError) as caught:
                    mp3.frame_count(data)
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
