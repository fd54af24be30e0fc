import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import art_agreement  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
