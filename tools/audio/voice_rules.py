"""The rules a built voice line must keep, and the questions' margins over the music.

Each rule reads a line's row (voice_table.VoiceLine) and its decoded measurement
(loudness.Measure) and gives one problem line per broken rule, so a later edit of the
words, the speeds or the levels cannot quietly undo them:
  * every line fits the time the game gives it (the table's max_s: the time before the
    game says or plays the next thing); a question must have one;
  * a narrator line starts after a breath of silence (narration.LEAD_IN_RANGE_S), speaks at
    most narration.MAX_WORDS_PER_SECOND words a second over its spoken part, and a one-word
    line lasts at least narration.SINGLE_WORD_MIN_S;
  * a question is QUESTION_OVER_TUNE_DB louder (RMS of its spoken part) than the loudest
    0.4 s of every tune it can start over, at the volume that tune then plays at
    (question_music.py).
"""
import math

import narration
import question_music

QUESTION_OVER_TUNE_DB = 15.0


def _words(n):
    return f"{n} word" if n == 1 else f"{n} words"


def check_voice_line(line, m):
    problems = []
    if line.max_s and m.seconds > line.max_s:
        problems.append(f"{line.file}: lasts {m.seconds:.2f} s, the game allows {line.max_s:.2f} s")
    if narration.is_question(line) and not line.max_s:
        problems.append(f"{line.file}: a question needs the time the game gives it (max_s)")
    if not narration.is_narrator(line):
        return problems
    low, high = narration.LEAD_IN_RANGE_S
    if not low <= m.lead_in <= high:
        problems.append(f"{line.file}: starts after {m.lead_in:.2f} s of silence, a narrator line "
                        f"after {low:.2f}-{high:.2f} s")
    words = narration.word_count(line.text)
    pace = words / m.span.length if m.span.length > 0 else math.inf
    if pace > narration.MAX_WORDS_PER_SECOND:
        problems.append(f"{line.file}: {_words(words)} in {m.span.length:.2f} s is {pace:.2f} words a second, "
                        f"at most {narration.MAX_WORDS_PER_SECOND:.1f} for a young child")
    if words == 1 and m.seconds < narration.SINGLE_WORD_MIN_S:
        problems.append(f"{line.file}: a one-word line of {m.seconds:.2f} s, at least "
                        f"{narration.SINGLE_WORD_MIN_S:.2f} s so it is heard as a word")
    return problems


def margins(lines, measures):
    """[(question, tune, music volume, margin in dB, why)] for every question the table has,
    from measures ({file: Measure}; a sound without one is left out, reported elsewhere)."""
    tunes = [f for f in sorted(measures) if f.startswith("audio/bg_")]
    questions = [line.file for line in lines if narration.is_question(line) and line.file in measures]
    rows = []
    for question, tune, volume, why in question_music.pairs(questions, tunes):
        if tune in measures:
            music = measures[tune].loudest_dbfs + 20 * math.log10(volume)
            rows.append((question, tune, volume, measures[question].spoken_rms_dbfs - music, why))
    return rows


def check_margins(lines, measures):
    """Problems for every question too close to a tune it can start over."""
    return margin_problems(margins(lines, measures))


def margin_problems(rows):
    """Problems for the rows of margins() that fall short of the rule."""
    problems = []
    for question, tune, volume, margin, why in rows:
        if margin < QUESTION_OVER_TUNE_DB:
            problems.append(f"{question}: only {margin:.1f} dB over {tune} at volume {volume:g} ({why}); "
                            f"a question needs {QUESTION_OVER_TUNE_DB:.0f} dB")
    return problems
