"""The word counts of the recogniser report: errors, and words said but not heard."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from recognise_voices import word_errors, words, words_found  # noqa: E402


class WordCountTest(unittest.TestCase):
    def test_errors_and_missed_words(self):
        cases = [  # said, heard, word errors, words found
            ("Where is the apple?", "where is the apple", 0, 4),
            ("Where is the apple?", "where at is the apple", 1, 4),  # an inserted word is no miss
            ("Where is the apple?", "where is that apple", 1, 3),
            ("Where is the apple?", "where the", 2, 2),
            ("Apple!", "", 1, 0),
            ("Apple!", "at ball up", 3, 0),
            ("What colour is Annie's dress?", "what colour is annie's dress", 0, 5),
            ("Put them in place!", "place in them put", 4, 1),  # in order: only one of them
        ]
        for said, heard, errors, found in cases:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(word_errors(words(said), words(heard)), errors)
                self.assertEqual(words_found(words(said), words(heard)), found)


if __name__ == "__main__":
    unittest.main()
