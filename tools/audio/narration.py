"""Which voice lines are the narrator's, and how the narrator speaks to a two-year-old.

The narrator asks the questions and says the colour and card names, the praise and the
"try again" lines; the cast's own voices are the lines named "0_...". A young child follows
slow, clear speech: the narrator says at most MAX_WORDS_PER_SECOND words a second, starts
every line after a short breath (so the first sound of a word is never lost while the
player's channel opens), and holds a one-word line long enough to be heard as a word.
"""
import re

CAST_PREFIX = "0_"
QUESTION_MARK = "_qn"

MAX_WORDS_PER_SECOND = 2.5
LEAD_IN_S = 0.15  # the silence a narrator line starts with
LEAD_IN_RANGE_S = (0.10, 0.25)  # what the check accepts once the line is encoded and decoded
CAST_LEAD_IN_S = 0.02  # a tapped character answers at once
TAIL_S = 0.05
SINGLE_WORD_MIN_S = 0.7  # the whole file, lead-in included

_WORD = re.compile(r"[A-Za-z]+(?:'[A-Za-z]+)?")


def word_count(text):
    """Words as a listener counts them: "Annie's" and "I'm" are one word each."""
    return len(_WORD.findall(text))


def is_narrator(line):
    return not line.name.startswith(CAST_PREFIX)


def is_question(line):
    return QUESTION_MARK in line.name


def lead_in_s(line):
    return LEAD_IN_S if is_narrator(line) else CAST_LEAD_IN_S
