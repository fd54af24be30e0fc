import math
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import loop_seam  # noqa: E402
import tune_render  # noqa: E402
from synth import SAMPLE_RATE  # noqa: E402
from tune_score import parse_score  # noqa: E402


def sine(cycles, n, phase=0.0):
    return [0.5 * math.sin(2 * math.pi * cycles * i / n + phase) for i in range(n)]


class SeamMeasureTest(unittest.TestCase):
    def test_smooth_and_broken_joins(self):
        n = 44100
        cases = [
            ("whole cycles", sine(440, n), False),
            ("silence", [0.0] * n, False),
            ("cut mid-cycle", sine(440.5, n), True),
            ("encoder silence left at the start", [0.0] * 1105 + sine(440, n, 1.0)[1105:], True),
        ]
        for name, samples, clicks in cases:
            with self.subTest(name):
                self.assertEqual(loop_seam.measure(samples).clicks, clicks)


class RenderedLoopTest(unittest.TestCase):
    # long releases and an echo ring past the loop's end: they must wrap to its start
    SCORE = """tempo 120
meter 4
echo 0.5 0.3
instrument lead soft_square release=0.8 legato=1
instrument bass triangle release=0.5 legato=1
instrument drums kit
section A
lead: C5 E5 G5 C6:1 |
bass: C3:2 G2:2 |
drums: k h s h |
play A A
"""

    def test_the_loop_is_whole_beats_long_and_joins_without_a_click(self):
        score = parse_score(self.SCORE)
        samples = tune_render.render(score)
        self.assertEqual(len(samples), 8 * SAMPLE_RATE // 2)
        self.assertFalse(loop_seam.measure(samples).clicks)
        # the same loop cut short, or with a decoder's delay left in front, clicks
        broken = {
            "half a frame short": samples[:-576],
            "2000 samples short": samples[:-2000],
            "encoder delay left at the start": [0.0] * 1105 + samples[1105:],
        }
        for name, loop in broken.items():
            with self.subTest(name):
                self.assertTrue(loop_seam.measure(loop).clicks)

    def test_the_start_carries_the_tail_of_the_previous_pass(self):
        # a last note ringing over the end is heard at the start, as in an endless performance
        score = parse_score("tempo 120\nmeter 4\ninstrument lead sine release=1 legato=1\n"
                            "section A\nlead: . . . C5 |\nplay A\n")
        samples = tune_render.render(score)
        self.assertGreater(max(abs(v) for v in samples[:2000]), 0.05)


if __name__ == "__main__":
    unittest.main()
