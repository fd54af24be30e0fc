"""The voice rules on measured lines: each rule fails a line that breaks it, and only that rule."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import loudness  # noqa: E402
import narration  # noqa: E402
import question_music  # noqa: E402
import voice_rules  # noqa: E402
import voice_table  # noqa: E402
from voice_table import VoiceLine  # noqa: E402

NARRATOR = "festival:cmu_us_slt_arctic_hts"


def measured(seconds, lead_in, spoken, spoken_rms=-14.0, loudest=-12.0):
    span = loudness.Span(lead_in, lead_in + spoken)
    return loudness.Measure(seconds, 0.7, spoken_rms - 1, span, spoken_rms, loudest)


def line(name, text, max_s=2.5):
    return VoiceLine(f"audio/{name}.mp3", text, NARRATOR, 120, 52, (), max_s)


class VoiceLineRulesTest(unittest.TestCase):
    def test_each_rule_fails_the_line_that_breaks_it(self):
        cases = [  # name, the row, its measurement, what the problem says (None: keeps every rule)
            ("a slow question", line("3_qn", "Show the lamb the gate!"), measured(2.3, 0.15, 2.1), None),
            ("too fast", line("3_qn", "Show the lamb the gate!"), measured(2.0, 0.15, 1.8),
             "5 words in 1.80 s is 2.78 words a second, at most 2.5"),
            ("over its slot", line("1_qn", "Put them in place!", 2.0), measured(2.05, 0.15, 1.8),
             "lasts 2.05 s, the game allows 2.00 s"),
            ("a question without a slot", line("5_qn_1", "Where is the apple?", 0.0), measured(2.0, 0.15, 1.8),
             "a question needs the time the game gives it"),
            ("no lead-in", line("5_1", "Apple!", 1.0), measured(0.8, 0.02, 0.7),
             "starts after 0.02 s of silence, a narrator line after 0.10-0.25 s"),
            ("a long pause before the word", line("5_1", "Apple!", 1.0), measured(0.9, 0.3, 0.55),
             "starts after 0.30 s of silence"),
            ("a clipped single word", line("8_1", "Duck!", 1.0), measured(0.6, 0.15, 0.4),
             "a one-word line of 0.60 s, at least 0.70 s"),
            ("hurried praise", line("right_1", "Well done!", 2.0), measured(0.8, 0.15, 0.6),
             "2 words in 0.60 s is 3.33 words a second"),
            ("nothing spoken counts as too fast", line("wrong_2", "Not that one!", 2.0), measured(0.5, 0.15, 0.0),
             "words a second"),
            # the cast answers a tap at once and keeps its own pace: only the slot applies
            ("a quick cast line", line("0_girl_5", "I like it here!", 1.5), measured(0.85, 0.02, 0.76), None),
            ("a cast line over its slot", line("0_boy_1", "Hi, I'm Ben!", 1.5), measured(1.6, 0.02, 1.5),
             "lasts 1.60 s, the game allows 1.50 s"),
        ]
        for what, row, m, message in cases:
            with self.subTest(what):
                problems = voice_rules.check_voice_line(row, m)
                if message is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(message, problems[0])
                    self.assertTrue(problems[0].startswith(row.file + ": "))


class MarginsTest(unittest.TestCase):
    TUNES = ("audio/bg_common.mp3", "audio/bg_game3.mp3")

    def measures(self, question_rms, common=-31.0, game3=-31.0):
        out = {"audio/bg_common.mp3": measured(30, 0, 30, loudest=common),
               "audio/bg_game3.mp3": measured(30, 0, 30, loudest=game3)}
        out.update({q: measured(2.0, 0.15, 1.8, spoken_rms=rms) for q, rms in question_rms.items()})
        return out

    def lines(self, *names):
        """The named questions and those the full-volume starts name (unmeasured, so left out)."""
        files = dict.fromkeys([f"audio/{n}.mp3" for n in names] + list(question_music.OVER_FULL_MUSIC))
        return [line(f[len("audio/"):-len(".mp3")], "Where is the sun?") for f in files]

    def failing(self, lines, measures):
        return [p.split(" at volume")[0] for p in voice_rules.check_margins(lines, measures)]

    def test_a_question_is_judged_over_the_tunes_it_can_start_over(self):
        cases = [  # question level, tune levels (loudest 0.4 s), failing pairs
            ("clear of both", -15.0, (-31.0, -31.0), []),
            ("too close to the tune it follows at full volume", -15.0, (-29.5, -31.0),
             ["audio/1_qn.mp3: only 14.5 dB over audio/bg_common.mp3"]),
            ("each full-volume tune counts", -15.0, (-31.0, -29.0),
             ["audio/1_qn.mp3: only 14.0 dB over audio/bg_game3.mp3"]),
            # ducked to 0.3 a tune is 10.5 dB lower: 5 dB over it at full volume passes only there
            ("ducked only", -24.0, (-29.0, -29.0), []),
        ]
        for what, level, (common, game3), failing in cases:
            with self.subTest(what):
                name = "5_qn_2" if what == "ducked only" else "1_qn"
                measures = self.measures({f"audio/{name}.mp3": level}, common, game3)
                self.assertEqual(self.failing(self.lines(name), measures), failing)

    def test_a_question_only_ducked_music_plays_under_still_needs_the_margin_there(self):
        measures = self.measures({"audio/5_qn_2.mp3": -26.0}, -29.0, -31.0)  # 13.5 and 15.5 dB over them ducked
        problems = voice_rules.check_margins(self.lines("5_qn_2"), measures)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("only 13.5 dB over audio/bg_common.mp3 at volume 0.3", problems[0])

    def test_every_full_volume_start_names_a_question_of_the_game_s_table(self):
        table = voice_table.load_table(Path(__file__).resolve().parents[3] / "assets" / "audio" / "voices.tsv")
        questions = {row.file for row in table if narration.is_question(row)}
        self.assertLessEqual(set(question_music.OVER_FULL_MUSIC), questions)

    def test_a_sound_that_could_not_be_measured_is_left_to_its_own_problem(self):
        measures = self.measures({})
        self.assertEqual(voice_rules.margins(self.lines("1_qn"), measures), [])


if __name__ == "__main__":
    unittest.main()
