"""Builds a small sound set end to end (festival, espeak-ng, sox, lame) and checks it."""
import contextlib
import io
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import build_audio  # noqa: E402
import check_audio  # noqa: E402
import loudness  # noqa: E402
import mp3  # noqa: E402
import sound_set  # noqa: E402
import tune_score  # noqa: E402

TUNE = """tempo 120
meter 4
instrument lead soft_square release=0.5
instrument drums kit
section A
lead: C5 E5 G5 {top}:1 | G5:2 C5:2 |
drums: k h s h |
play A A A A A
"""  # 20 s: just long enough to pass as a tune, quick to render
NARRATOR = "festival:cmu_us_slt_arctic_hts"
TABLE = "file\ttext\tvoice\tspeed\tpitch\tfx\tmax_s\n" \
        f"audio/right_1.mp3\tWell done!\t{NARRATOR}\t110\t56\t\t2.0\n" \
        f"audio/2_color1_1.mp3\tRed!\t{NARRATOR}\t90\t52\t\t1.5\n" \
        f"audio/1_qn.mp3\tPut them in place!\t{NARRATOR}\t140\t52\t\t2.0\n" \
        "audio/0_lamb_1.mp3\tBaaa!\ten-gb+f4\t120\t99\tpitch 500\t1.5\n"
TOOLS = ("espeak-ng", "text2wave", "sox", "lame")


def run(main, args):
    out = io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
        code = main(args)
    return code, out.getvalue()


def files_of(root):
    return {p.relative_to(root): p.read_bytes() for p in sorted(Path(root).rglob("*.mp3"))}


@unittest.skipUnless(all(shutil.which(t) for t in TOOLS), "needs " + ", ".join(TOOLS))
class BuildAndCheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        """One clean build, shared: each test starts from its own copy of it."""
        cls.template = Path(tempfile.mkdtemp(prefix="audio-test-"))
        sources = cls.template / "audio-src"
        (sources / "music").mkdir(parents=True)
        (sources / "voices.tsv").write_text(TABLE)
        for k, name in enumerate(sound_set.TUNES):
            (sources / "music" / f"{name}.tune").write_text(TUNE.format(top=("C6", "D6", "E6", "F6", "G6", "A6")[k]))
        (cls.template / "art").mkdir()
        cls.first_build = run(build_audio.main, ["--out", str(cls.template / "assets"), "--sources", str(sources)])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.template)

    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp(prefix="audio-test-"))
        shutil.copytree(self.template, self.tmp, dirs_exist_ok=True)
        self.sources = self.tmp / "audio-src"
        self.art = self.tmp / "art"
        self.root = self.tmp / "assets"

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def build(self):
        return run(build_audio.main, ["--out", str(self.root), "--sources", str(self.sources)])

    def check(self):
        return run(check_audio.main, ["--out", str(self.root), "--sources", str(self.sources), "--art", str(self.art)])

    def test_build_is_incremental_and_its_output_passes_the_check(self):
        code, log = self.first_build
        total = len(sound_set.TUNES) + len(sound_set.effects.EFFECTS) + 4
        self.assertEqual(code, 0, log)
        self.assertIn(f"[audio] {total}/{total} audio/", log)
        for name in ("right_1", "2_color1_1", "1_qn", "button", "bg_game7"):
            self.assertGreater(mp3.frame_count((self.root / "audio" / f"{name}.mp3").read_bytes()), 2)
        code, log = self.check()
        self.assertEqual(code, 0, log)

        code, log = self.build()
        self.assertIn(f"{total} of {total} sounds up to date, building 0", log)

        (self.sources / "voices.tsv").write_text(TABLE.replace("Well done!", "Great job!"))
        code, log = self.build()
        self.assertIn("[audio] 1/1 audio/right_1.mp3", log)

    def test_every_tune_decodes_to_exactly_its_loop(self):
        for name in sound_set.TUNES:
            with self.subTest(name):
                wav = self.tmp / f"{name}.wav"
                mp3.decode(self.root / "audio" / f"{name}.mp3", wav)
                samples, _ = check_audio.synth.read_wav(wav)
                text = (self.sources / "music" / f"{name}.tune").read_text()
                self.assertEqual(len(samples), tune_score.parse_score(text).loop_samples())

    def test_the_check_reports_broken_missing_and_disagreeing_sounds(self):
        (self.root / "audio" / "button.mp3").write_bytes(b"RIFF not an mp3 at all" * 10)
        (self.root / "audio" / "6_up.mp3").unlink()
        (self.art / "colour_question.md").write_text('| File | Says |\n|---|---|\n| audio/2_color1_1.mp3 | "Blue" |\n')
        code, log = self.check()
        self.assertEqual(code, 1)
        self.assertIn("audio/button.mp3: not a valid MP3", log)
        self.assertIn("audio/6_up.mp3: missing", log)
        self.assertIn("audio/2_color1_1.mp3: says 'Red!', the art notes say 'Blue'", log)
        self.assertIn("3 problems", log)

    def test_a_fresh_build_gives_the_same_bytes(self):
        code, log = run(build_audio.main, ["--out", str(self.tmp / "again"), "--sources", str(self.sources)])
        self.assertEqual(code, 0, log)
        first, again = files_of(self.root), files_of(self.tmp / "again")
        self.assertEqual(sorted(first), sorted(again))
        for name in first:
            with self.subTest(str(name)):
                self.assertEqual(first[name], again[name])

    def test_a_question_must_carry_over_the_music(self):
        code, log = self.check()
        self.assertIn("questions over the music:", log)
        wav = self.tmp / "question.wav"
        mp3.decode(self.root / "audio" / "1_qn.mp3", wav)
        samples, _ = check_audio.synth.read_wav(wav)
        check_audio.synth.write_wav(wav, [v * 0.5 for v in samples])  # 6 dB quieter
        mp3.encode(wav, self.root / "audio" / "1_qn.mp3", mp3.VOICE_KBPS)
        code, log = self.check()
        self.assertEqual(code, 1)
        self.assertIn("audio/1_qn.mp3: only", log)
        self.assertIn("dB over audio/bg_common.mp3 at volume 1 (activity 1 from the main menu", log)
        self.assertIn("a question needs 15 dB", log)

    def test_the_narrator_speaks_at_the_table_s_pace_after_a_breath(self):
        for name, words, speed in (("1_qn", 4, 140), ("2_color1_1", 1, 90), ("right_1", 2, 110)):
            with self.subTest(name):
                wav = self.tmp / f"{name}.wav"
                mp3.decode(self.root / "audio" / f"{name}.mp3", wav)
                m = loudness.measure(*check_audio.synth.read_wav(wav))
                self.assertAlmostEqual(m.span.length, words * 60 / speed, delta=0.06 * words * 60 / speed)
                self.assertAlmostEqual(m.lead_in, 0.15, delta=0.04)
        wav = self.tmp / "lamb.wav"  # a tapped character answers at once
        mp3.decode(self.root / "audio" / "0_lamb_1.mp3", wav)
        self.assertLess(loudness.measure(*check_audio.synth.read_wav(wav)).lead_in, 0.05)

    def test_the_check_fails_lines_a_young_child_cannot_follow(self):
        rushed = TABLE.replace("Put them in place!\t" + NARRATOR + "\t140", "Put them in place!\t" + NARRATOR + "\t240")
        rushed = rushed.replace("Red!\t" + NARRATOR + "\t90", "Red!\t" + NARRATOR + "\t200")
        rushed = rushed.replace("Well done!\t" + NARRATOR + "\t110\t56\t\t2.0", "Well done!\t" + NARRATOR + "\t110\t56\t\t1.0")
        (self.sources / "voices.tsv").write_text(rushed)
        code, log = self.build()
        self.assertEqual(code, 0, log)
        code, log = self.check()
        self.assertEqual(code, 1)
        self.assertIn("audio/1_qn.mp3: 4 words in", log)
        self.assertIn("audio/2_color1_1.mp3: a one-word line of", log)
        self.assertIn("audio/2_color1_1.mp3: 1 word in", log)
        self.assertIn("audio/right_1.mp3: lasts 1.30 s, the game allows 1.00 s", log)
        self.assertIn("4 problems", log)

    def test_a_broken_source_fails_the_build_with_its_line(self):
        (self.sources / "music" / "bg_game3.tune").write_text(TUNE.format(top="C6").replace("G5:2 C5:2", "G5:2 C5"))
        code, log = self.build()
        self.assertEqual(code, 1)
        self.assertIn("audio/bg_game3.mp3: bg_game3.tune:6: bar line after 7.0 beats", log)
        self.assertIn("1 of 1 sounds failed", log)
        self.assertTrue((self.root / "audio" / "bg_game3.mp3").is_file())  # the last good build stays

        code, log = self.build()  # still broken: tried again, not skipped as up to date
        self.assertIn("building 1", log)


if __name__ == "__main__":
    unittest.main()
