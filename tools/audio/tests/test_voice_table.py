import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from voice_table import TableError, parse_table  # noqa: E402

HEADER = "file\ttext\tvoice\tspeed\tpitch\tfx\tmax_s\n"


class VoiceTableTest(unittest.TestCase):
    def test_rows_are_read_with_optional_columns(self):
        rows = parse_table(HEADER + "# a comment\n"
                           "audio/right_1.mp3\tWell done!\ten-gb+f3\t140\t68\n"
                           "\n"
                           "audio/0_lamb_1.mp3\tBaaa!\ten-gb+f4\t120\t99\tpitch 500 tremolo 9 60\t1.5\n")
        self.assertEqual([r.name for r in rows], ["right_1", "0_lamb_1"])
        self.assertEqual((rows[0].speed, rows[0].pitch, rows[0].fx, rows[0].max_s), (140, 68, (), 0.0))
        self.assertEqual((rows[1].fx, rows[1].max_s), (("pitch", "500", "tremolo", "9", "60"), 1.5))

    def test_the_game_s_own_table_reads_cleanly(self):
        source = Path(__file__).resolve().parents[3] / "assets" / "audio" / "voices.tsv"
        rows = parse_table(source.read_text(encoding="utf-8"))
        names = {r.name for r in rows}
        for expected in ["1_qn", "2_qn_2", "2_color2_3", "5_11", "5_qn_11", "8_3", "wrong_3", "0_girl_5", "0_teacher"]:
            self.assertIn(expected, names)

    def test_bad_rows_are_named_by_line(self):
        good = "audio/a.mp3\tHi\ten-gb+f3\t140\t60"
        cases = [
            ("audio/a.wav\tHi\ten-gb+f3\t140\t60", "file must look like"),
            ("audio/a.mp3\t\ten-gb+f3\t140\t60", "has no text"),
            ("audio/a.mp3\tHi\ten gb\t140\t60", "nor an espeak-ng voice"),
            ("audio/a.mp3\tHi\tfestival:Bad Voice\t140\t60", "neither festival:<voice>"),
            ("audio/a.mp3\tHi\ten-gb+f3\tfast\t60", "speed must be a whole number"),
            ("audio/a.mp3\tHi\ten-gb+f3\t140\t120", "pitch must be 0..99"),
            ("audio/a.mp3\tHi\ten-gb+f3", "expected 5 to 7"),
            ("audio/a.mp3\tHi\ten-gb+f3\t140\t60\trm -rf", "fx must start with"),
            ("audio/a.mp3\tHi\ten-gb+f3\t140\t60\tpitch 5 ; x", "not allowed"),
            ("audio/a.mp3\tHi\ten-gb+f3\t140\t60\tpitch 5 noiseprof", "is not one of"),
            ("audio/a.mp3\tHi\ten-gb+f3\t140\t60\t\tsoon", "max_s must be seconds"),
            (good + "\n" + good, "already on line 2"),
        ]
        for row, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(TableError) as caught:
                    parse_table(HEADER + row + "\n", "v.tsv")
                self.assertIn(message, str(caught.exception))
                self.assertTrue(str(caught.exception).startswith("v.tsv:"))

    def test_a_table_without_its_header_is_refused(self):
        with self.assertRaises(TableError):
            parse_table("audio/a.mp3\tHi\ten-gb+f3\t140\t60\n")


if __name__ == "__main__":
    unittest.main()
