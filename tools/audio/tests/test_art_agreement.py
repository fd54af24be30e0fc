import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import art_agreement  # noqa: E402
import check_audio  # noqa: E402
import sound_set  # noqa: E402
import voice_table  # noqa: E402

NOTE = '''# Agreement

| Character | Who | Question text (audio/2_qn_C.mp3) | Picture 1 (right) |
|---|---|---|---|
| 1 | Annie | "What colour is Annie's dress?" | red |
| 2 | the lamb | "What colour is the lamb?" | white |

| File | Says |
|---|---|
| audio/2_color1_1.mp3 | "Red" |

| N | Picture | audio/8_N.mp3 says |
|---|---|---|
| 3 | a purple balloon | "Balloon" |
'''


class ArtAgreementTest(unittest.TestCase):
    def test_both_table_shapes_are_read(self):
        self.assertEqual(art_agreement.parse_note(NOTE), {
            "audio/2_qn_1.mp3": "What colour is Annie's dress?",
            "audio/2_qn_2.mp3": "What colour is the lamb?",
            "audio/2_color1_1.mp3": "Red",
            "audio/8_3.mp3": "Balloon",
        })

    def test_words_compare_without_case_or_punctuation(self):
        cases = [("Red!", "red", True), ("What colour is Annie's dress?", "what colour is annie's dress", True),
                 ("Blue!", "Red", False), ("Where is the sun?", "Sun", False)]
        for a, b, same in cases:
            with self.subTest(a=a, b=b):
                self.assertEqual(art_agreement.same_words(a, b), same)


class SpokenWordsTest(unittest.TestCase):
    def test_banned_words_and_names_in_shared_lines_are_reported(self):
        cast = {"_comment": "x", "lily": {"name": "Lily"}, "mia": {"name": "Mia"},
                "teacher": {"name": "Miss Rose"}}
        cases = [  # file, text, what the check says (None: nothing)
            ("0_girl_1", "Hi there!", None),
            ("0_girl_1", "Hi, I'm Lily!", "names Lily"),
            ("0_girl_2", "Thank you, Miss Rose!", "names Rose"),
            ("0_girl_3", "Miami!", None),  # a name only as a whole word
            ("0_annie_1", "Hi, I'm Annie!", None),  # Annie's own line may name her
            ("2_qn_2", "What colour is the Little " + "Lamb?", "says 'little " + "lamb'"),
        ]
        with tempfile.TemporaryDirectory() as art:
            (Path(art) / "cast.json").write_text(json.dumps(cast))
            for name, text, expected in cases:
                with self.subTest(text=text):
                    line = voice_table.VoiceLine(f"audio/{name}.mp3", text, "en-gb+f3", 140, 50)
                    problems = check_audio.check_words([sound_set.Job("voice", line.file, line, "")], art)
                    if expected is None:
                        self.assertEqual(problems, [])
                    else:
                        self.assertEqual(len(problems), 1, problems)
                        self.assertIn(expected, problems[0])


if __name__ == "__main__":
    unittest.main()
