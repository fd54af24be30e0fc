"""Which tune each spoken question can start over, and at what music volume.

The question is a sound effect played at full volume (the frame asks for 2.0; the mixer's
channels stop at 1.0), so what matters is the music under it when it starts:

  * An opening question is spoken 1 s after the screen is built, before the screen's own
    tune starts. Leaving by a button stops the music, so only two ways in leave a tune
    playing at full volume: the main menu's play button (the menu's tune plays on into
    activity 1) and an activity's own advance after its celebration (3 -> 4, 5 -> 6,
    6 -> 7, 8 -> 3), whose tune plays on until the next screen starts its own.
  * Activity 2's colour question starts 3 s after the praise, the moment the praise's
    ducking ends: over activity 2's tune (either music choice) at full volume.
  * Everything else (a replay by the question button, activity 5's introduction and its
    rounds' questions) is spoken with the music ducked to DUCKED.

Activities 5 and 8 always play the common tune; the others play their own tune or the common
one, by the music buttons.
"""
FULL = 1.0
DUCKED = 0.3

# question file -> [(tune, why it can be playing at full volume)]
OVER_FULL_MUSIC = {
    "audio/1_qn.mp3": [
        ("bg_common", "activity 1 from the main menu; activity 4 or 7 after an advance on the common tune"),
        ("bg_game3", "activity 4 after activity 3's advance"),
        ("bg_game6", "activity 7 after activity 6's advance"),
    ],
    "audio/3_qn.mp3": [("bg_common", "activity 3 after activity 8's advance")],
    "audio/6_qn.mp3": [("bg_common", "activity 6 after activity 5's advance")],
    "audio/2_qn_1.mp3": [("bg_game1", "activity 2's colour question"), ("bg_common", "the same, on the common tune")],
    "audio/2_qn_2.mp3": [("bg_game1", "activity 2's colour question"), ("bg_common", "the same, on the common tune")],
}


def pairs(questions, tunes):
    """Every (question, tune, music volume, why) to measure: the full-volume starts above, and
    every question over every tune ducked. Both arguments are file paths ("audio/x.mp3")."""
    out = []
    for question in questions:
        for tune, why in OVER_FULL_MUSIC.get(question, []):
            out.append((question, f"audio/{tune}.mp3", FULL, why))
        for tune in tunes:
            out.append((question, tune, DUCKED, "music ducked: a replay, or activity 5"))
    return out
