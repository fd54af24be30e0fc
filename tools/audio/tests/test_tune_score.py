import sys
import unittest
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import synth  # noqa: E402
from tune_score import ScoreError, parse_score  # noqa: E402

HEAD = """tempo 120
meter 4
instrument lead soft_square
instrument drums kit
"""


class ParseScoreTest(unittest.TestCase):
    def test_events_have_the_written_positions_lengths_and_sounds(self):
        score = parse_score(HEAD + """
section A
lead: C4 . E4+G4:2 | F#5:1/2 Bb3:0.5 C5:3 |   # comment after a sharp note
play A
""")
        events = [(e.start, e.length, len(e.sounds)) for e in score.tracks["lead"]]
        self.assertEqual(events, [(0, 1, 1), (2, 2, 2), (4, Fraction(1, 2), 1), (Fraction(9, 2), Fraction(1, 2), 1), (5, 3, 1)])
        self.assertAlmostEqual(score.tracks["lead"][2].sounds[0], synth.note_frequency("F#5"))
        self.assertEqual(score.total_beats, 8)

    def test_a_short_line_repeats_to_fill_its_section_and_sections_follow_the_play_order(self):
        score = parse_score(HEAD + """
section A
lead: C4:4 | D4:4 |
drums: k h s h |
section B
lead: E4:4 |
play A B A
""")
        self.assertEqual(score.total_beats, 20)
        self.assertEqual(len(score.tracks["drums"]), 4 * 2 * 2)  # a bar of 4 hits, twice in each A
        self.assertEqual([e.start for e in score.tracks["lead"]], [0, 4, 8, 12, 16])
        self.assertEqual(score.tracks["drums"][-1].sounds, ("hat",))

    def test_loop_length_is_exactly_the_beats_in_samples(self):
        score = parse_score(HEAD + "section A\nlead: C4:4 |\nplay A A A\n")
        self.assertEqual(score.loop_samples(), 12 * 60 * synth.SAMPLE_RATE // 120)

    def test_bad_input_is_reported_with_its_line(self):
        cases = [
            ("section A\nlead: C4 D4 E4 |\nplay A\n", "bar line after 3.0 beats"),
            ("section A\nlead: H4:4\nplay A\n", "not a note name"),
            ("section A\nlead: C4:0\nplay A\n", "length must be positive"),
            ("section A\ndrums: q . . .\nplay A\n", "unknown drum"),
            ("section A\nbass: C4:4\nplay A\n", "no 'instrument' line"),
            ("section A\nlead: C4:4 | D4:4 |\ndrums: k h s\nplay A\n", "does not divide"),
            ("section A\nlead: C4:3\nplay A\n", "not a whole number of 4-beat bars"),
            ("section A\nlead: C4:4\nplay A B\n", "unknown section 'B'"),
            ("section A\nlead: C4:4\n", "no 'play' line"),
            ("instrument pad wobble\n", "unknown wave"),
            ("instrument pad sine loud=3\n", "unknown instrument setting"),
            ("louder 3\n", "unknown statement"),
        ]
        for body, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(ScoreError) as caught:
                    parse_score(HEAD + body, "t.tune")
                self.assertIn(message, str(caught.exception))
                self.assertTrue(str(caught.exception).startswith("t.tune"))


if __name__ == "__main__":
    unittest.main()
