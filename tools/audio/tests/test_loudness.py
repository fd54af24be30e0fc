"""Lead-in, spoken part and loudest moment, measured on small made-up signals."""
import math
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import loudness  # noqa: E402

RATE = 8000


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(seconds, amplitude):
    return [amplitude * math.sin(2 * math.pi * 440 * i / RATE) for i in range(int(seconds * RATE))]


class SpanTest(unittest.TestCase):
    def test_the_spoken_part_runs_from_the_first_to_the_last_sound(self):
        word = silence(0.15) + tone(0.2, 0.5) + silence(0.1) + tone(0.2, 0.5) + silence(0.05)
        m = loudness.measure(word, RATE)
        self.assertAlmostEqual(m.lead_in, 0.15, delta=0.011)
        self.assertAlmostEqual(m.span.length, 0.5, delta=0.021)  # the pause between words counts
        self.assertAlmostEqual(m.seconds, 0.7, places=6)
        # the silent ends do not lower the level: a sine of 0.5 is -9 dBFS, the pause costs 1 dB
        self.assertAlmostEqual(m.spoken_rms_dbfs, -9.0 + 10 * math.log10(0.4 / 0.5), delta=0.2)

    def test_a_faint_hiss_is_not_speech_but_a_quiet_syllable_is(self):
        cases = [("hiss", 0.003, 0.0), ("quiet syllable", 0.02, 0.2)]  # about -53 and -37 dBFS RMS
        for what, amplitude, spoken in cases:
            with self.subTest(what):
                m = loudness.measure(silence(0.1) + tone(0.2, amplitude) + silence(0.1), RATE)
                self.assertAlmostEqual(m.span.length, spoken, delta=0.011)

    def test_silence_has_no_spoken_part(self):
        m = loudness.measure(silence(0.5), RATE)
        self.assertEqual((m.span.length, m.rms_dbfs), (0.0, -120.0))


class LoudestWindowTest(unittest.TestCase):
    def test_a_loop_s_loudest_moment_may_cross_its_seam(self):
        # a loud 0.4 s split by the seam: half at the end, half at the start
        loop = tone(0.2, 0.5) + tone(3.0, 0.05) + tone(0.2, 0.5)
        across = loudness.loudest_window_dbfs(loop, RATE, looping=True)
        within = loudness.loudest_window_dbfs(loop, RATE, looping=False)
        self.assertAlmostEqual(across, -9.0, delta=0.1)
        self.assertAlmostEqual(within, -12.0, delta=0.1)  # at most half of it, from either end

    def test_a_short_burst_counts_as_much_as_its_share_of_the_window(self):
        quiet, burst = tone(2.0, 0.05), tone(0.1, 0.5)
        level = loudness.loudest_window_dbfs(quiet[:8000] + burst + quiet[8000:], RATE, looping=False)
        self.assertAlmostEqual(level, 10 * math.log10((0.1 * 0.125 + 0.3 * 0.00125) / 0.4), delta=0.3)

    def test_a_sound_shorter_than_the_window_is_its_own_level(self):
        self.assertAlmostEqual(loudness.loudest_window_dbfs(tone(0.2, 0.5), RATE), -9.0, delta=0.1)


if __name__ == "__main__":
    unittest.main()
