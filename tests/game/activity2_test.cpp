// Activity 2, two characters and a colour question, played through the real game.
#include <algorithm>
#include <functional>
#include <set>

#include "activities/game02_scene.h"
#include "drag_board_fixture.h"
#include "engine/scene/particle_system.h"

using engine::TouchPhase;
using engine::Vec2;

class TwoCharacters : public DragBoardTest {
 protected:
  Game02Scene* openPlay(uint64_t seed = 1) {
    openBoard(2, seed);
    return play();
  }
  Game02Scene* play() { return screenAs<Game02Scene>(); }
  // The placed characters overlap a little; each one's centre is on it alone.
  Vec2 characterAt(int k) { return centreInWorld(play()->piece(k)); }
  // A little below the centre: clear of the control bar above the top slot.
  Vec2 slotAt(int i) { return centreInWorld(play()->optionSlot(i)) - Vec2(0, 20); }
  void placeBoth() { playToTheEnd(); }
  // Advances game time in steps of 0.05 s, at most about 400 of them by default. The condition is
  // tested before the first step, so one that already holds costs no time. The ASSERT leaves only
  // this helper: the failure is recorded and the calling test runs on.
  void waitUntil(const std::function<bool()>& done, double atMost = 20) {
    for (double waited = 0; waited < atMost && !done(); waited += 0.05) game->advance(0.05);
    ASSERT_TRUE(done());
  }
  // Both placed, praised, asked and named: the options take taps.
  void reachOpenOptions() {
    placeBoth();
    // piecesAnswer is also true during the placing. Waiting for it works here because the last
    // drop has just switched it off and the praise switches it on again.
    waitUntil([&] { return play()->state().piecesAnswer; });  // the praise
    waitUntil([&] { return play()->colourQuestion().optionsOpen; });
  }
  // Option picture 1 is the right answer for either character. Slots count from 1, so 0 means that
  // no slot holds it.
  int rightSlot() {
    for (int i = 1; i <= 3; ++i)
      if (play()->colourQuestion().optionPic[i] == 1) return i;
    return 0;
  }
  // Takes slot 1 unless that is the right one: with the answer in slot 3 it returns 1, with the
  // answer in slot 1 it returns 2.
  int wrongSlot() { return rightSlot() == 1 ? 2 : 1; }
  // Searches the children instead of asking starTrail(), so a trail that the scene has lost track
  // of is found too.
  std::vector<engine::ParticleSystem*> trailsInField() {
    std::vector<engine::ParticleSystem*> trails;
    for (engine::Node* child : play()->getChildren())
      if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) trails.push_back(p);
    return trails;
  }
  // A seed whose colour question is about character `k`.
  uint64_t seedAsking(int k) {
    // Which character is asked about is known only when the question comes, so each seed is played
    // up to the open options. The caller has to open the returned seed again to start from the
    // beginning. If none fits, the failure is recorded and 1 returned, so the caller still has a
    // board to open.
    for (uint64_t seed = 1; seed < 40; ++seed) {
      openPlay(seed);
      reachOpenOptions();
      if (play()->colourQuestion().questionChar == k) return seed;
    }
    ADD_FAILURE() << "no seed asks about character " << k;
    return 1;
  }
};

TEST_F(TwoCharacters, TheFieldIsLaidOutAndItsOrdersDrawnOncePerVisit) {
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    Game02Scene* p = openPlay(seed);
    // A set drops repeats, so equality with {1, 2} proves that each character occurs once. The
    // options are checked in the same way.
    EXPECT_EQ(std::set<int>(p->state().placeOrder + 1, p->state().placeOrder + 3), (std::set<int>{1, 2}));
    EXPECT_EQ(std::set<int>(p->colourQuestion().optionPic + 1, p->colourQuestion().optionPic + 4),
              (std::set<int>{1, 2, 3}));
    engine::Size bg = picture("game_2/2_bg.png")->getBoundingBox().size;
    engine::Size view = p->getContentSize();
    engine::Rect holder = p->holder()->getBoundingBox();
    EXPECT_FLOAT_EQ(holder.maxX(), view.width);  // the lower-right corner
    EXPECT_FLOAT_EQ(holder.minY(), 0);
    // Offsets from the centre of the view, as fractions of the background's size: the first
    // character's outline lies 0.102 of the background's width to the left and slightly below the
    // middle.
    const Vec2 outlines[] = {{-0.102f, -0.008f}, {0.088f, -0.07f}};
    const float scales[] = {0.3f, 0.37f};
    for (int k = 1; k <= 2; ++k) {
      std::string n = std::to_string(k);
      EXPECT_EQ(p->target(k)->pictureName(), "game_2/2_ch" + n + "_0.png");
      EXPECT_EQ(p->target(k)->getPosition(),
                Vec2(view.width / 2 + outlines[k - 1].x * bg.width, view.height / 2 + outlines[k - 1].y * bg.height));
      // The layers from back to front are outlines 2, waiting or placed characters 3, a dragged
      // one 4, smoke 5, and slots with the asked character 6. The smoke therefore covers
      // everything in this list except the question itself.
      EXPECT_EQ(p->target(k)->getLocalZOrder(), 2);
      EXPECT_EQ(p->piece(k)->pictureName(), "2_ch" + n + "_1.png") << "a frame of the loaded sheet";
      EXPECT_GT(p->piece(k)->getContentSize().width, 0);
      EXPECT_EQ(p->piece(k)->getPosition(), p->holder()->getPosition());
      EXPECT_FLOAT_EQ(p->piece(k)->getScale(), scales[k - 1]);
      EXPECT_FLOAT_EQ(p->table().pieces[k].holderScale, scales[k - 1]);
      EXPECT_EQ(p->piece(k)->getLocalZOrder(), 3);
      // Both characters wait at the same point in the holder, and visibility alone tells which one
      // is on offer.
      bool first = k == p->state().placeOrder[1];
      EXPECT_EQ(p->piece(k)->isVisible(), first);
      EXPECT_EQ(p->state().pieces[k], first ? DragBoardState::kOffered : DragBoardState::kNotOffered);
    }
    // Top, middle and bottom slot, all in one column at 0.29 of the background's width right of
    // the centre.
    const float slotRows[] = {0.275f, 0, -0.275f};
    for (int i = 1; i <= 3; ++i) {
      engine::Sprite* slot = p->optionSlot(i);
      // The slots start with a picture for character 1. The question gives them the pictures of
      // the character it asks about.
      EXPECT_EQ(slot->pictureName(), "game_2/2_color1_1.png");
      EXPECT_EQ(slot->getPosition(),
                Vec2(view.width / 2 + 0.29f * bg.width, view.height / 2 + slotRows[i - 1] * bg.height));
      EXPECT_EQ(slot->getLocalZOrder(), 6);
      EXPECT_FALSE(slot->isVisible());
    }
    EXPECT_EQ(p->smoke()->pictureName(), "game_2/2_smoke.png");
    EXPECT_EQ(p->smoke()->getLocalZOrder(), 5);
    EXPECT_FALSE(p->smoke()->isVisible());
    EXPECT_EQ(p->state().placed, 0);
    EXPECT_EQ(p->state().wrongDrops, 0);
  }
}

TEST_F(TwoCharacters, PlayedFromThePlacingThroughTheQuestionToThePulsingNextButton) {
  Game02Scene* p = openPlay();
  game->advance(4);  // the question has been asked and the tune plays
  for (int placed = 0; placed < 2; ++placed) {
    int k = placeNextInOrder(placed);
    // The outline gives way to the placed character, whose own picture then changes as its loop
    // runs.
    EXPECT_FALSE(p->target(k)->isVisible());
    game->advance(0.2);
    EXPECT_NE(p->piece(k)->pictureName(), "2_ch" + std::to_string(k) + "_1.png") << "its loop runs";
  }
  // The placing phase is over: the bar goes, the completion counts.
  EXPECT_FALSE(p->state().piecesAnswer);
  EXPECT_TRUE(p->isCompleted());
  EXPECT_GE(trace.find("log countercomplete 0"), 0);
  EXPECT_EQ(stored(kCompletedCounterKey), 1);
  for (auto* button : controlBar()) EXPECT_FALSE(button->isEnabled());
  // With the 0.2 s spent on the loop this is 0.6 s after the last drop. The buttons were disabled
  // at once, but their fade needs this time.
  game->advance(0.4);
  for (auto* button : controlBar()) EXPECT_EQ(button->getOpacity(), 0);
  EXPECT_EQ(p->holder()->getOpacity(), 0);

  // The praise, without stars.
  trace.clear();
  game->advance(1.5);  // 2.1 s after the drop
  EXPECT_EQ(trace.count("audio.effect audio/right_"), 1);
  EXPECT_EQ(musicVolume(), 0.3f);
  EXPECT_EQ(p->celebration(), nullptr);
  EXPECT_EQ(trailsInField().size(), 0u);
  EXPECT_TRUE(p->state().piecesAnswer);

  // The question: smoke, the chosen character above it, the options of its colours.
  game->advance(2.0);
  EXPECT_GE(trace.find("audio.music.stop"), 0);
  EXPECT_TRUE(p->smoke()->isVisible());
  int asked = p->colourQuestion().questionChar;
  // Has to hold before going on, because asked is used as an index and 3 - asked picks the other
  // character.
  ASSERT_TRUE(asked == 1 || asked == 2);
  EXPECT_EQ(p->piece(asked)->getLocalZOrder(), 6);
  EXPECT_EQ(p->piece(3 - asked)->getLocalZOrder(), 3);
  for (int i = 1; i <= 3; ++i) {
    // The name joins the asked character and the option drawn for the slot: character 2 with
    // option 3 gives game_2/2_color2_3.png.
    EXPECT_EQ(p->optionSlot(i)->pictureName(), "game_2/2_color" + std::to_string(asked) + "_" +
                                                   std::to_string(p->colourQuestion().optionPic[i]) + ".png");
    EXPECT_FALSE(p->optionSlot(i)->isVisible());
  }
  game->advance(1.0);
  EXPECT_EQ(trace.count("audio.effect audio/2_qn_" + std::to_string(asked) + ".mp3"), 1);
  EXPECT_EQ(p->smoke()->getOpacity(), 255);
  // Waits for the state instead of a fixed time, so the test does not depend on how long the
  // naming takes.
  waitUntil([&] { return p->colourQuestion().optionsOpen; });
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(p->optionSlot(i)->isVisible());
    std::string name =
        "audio.effect audio/2_color" + std::to_string(asked) + "_" + std::to_string(p->colourQuestion().optionPic[i]);
    EXPECT_GE(trace.find(name), 0) << "slot " << i << " is named";
  }

  // The right answer.
  trace.clear();
  int right = rightSlot();
  game->tap(slotAt(right));
  EXPECT_EQ(trace.count("audio.effect audio/right_"), 1);
  // The end is sampled three times after the tap. At 0.6 s the wrong options have faded and no
  // music has started. At 1.1 s the buttons work and the tune plays. At 1.7 s the right option and
  // the smoke have gone too.
  game->advance(0.6);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->optionSlot(i)->getOpacity(), i == right ? 255 : 0);
  EXPECT_EQ(trace.count("audio.music.play"), 0);
  game->advance(0.5);
  for (auto* button : {p->prevButton(), p->nextButton()}) EXPECT_TRUE(button->isVisible() && button->isEnabled());
  EXPECT_EQ(trace.count("audio.music.play audio/bg_game1.mp3 loop"), 1);
  EXPECT_TRUE(p->state().piecesAnswer);
  EXPECT_FALSE(p->colourQuestion().optionsOpen);
  // This listener marks the end of play, and other tests check for it before relying on the end
  // having come.
  EXPECT_NE(p->tapListener(), nullptr);
  game->advance(0.6);
  EXPECT_EQ(p->optionSlot(right)->getOpacity(), 0);
  EXPECT_EQ(p->smoke()->getOpacity(), 0);
  EXPECT_EQ(p->nextButton()->getOpacity(), 255);
  float scale = p->nextButton()->getScale();
  game->advance(0.3);
  EXPECT_NE(p->nextButton()->getScale(), scale) << "the next button pulses";
  for (auto* button : {p->homeButton(), p->questionButton()}) EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(p->piece(asked)->getLocalZOrder(), 6) << "nothing resets the characters";
  EXPECT_EQ(trace.count("scene.replace"), 0);  // the screen stays
}

// The character not yet offered waits hidden at the same place and cannot be taken;
// the offered one answers only within its small, scaled box.
TEST_F(TwoCharacters, OnlyTheOfferedCharacterIsTakenAndOnlyWithinItsHolderBox) {
  Game02Scene* p = openPlay();
  int k = offered();
  engine::Rect small = p->piece(k)->getBoundingBox();
  engine::Size full = p->piece(k)->getContentSize();
  // Makes the probe meaningful: a point 5 beyond the scaled edge must still lie within the
  // unscaled picture. Otherwise a hit test with the wrong size would pass as well.
  ASSERT_GT(full.width / 2, small.size.width / 2 + 10);
  Vec2 beside = holderAt() + Vec2(small.size.width / 2 + 5, 0);
  game->touch(TouchPhase::Began, beside);
  EXPECT_EQ(p->state().dragging, 0) << "outside the scaled box";
  // Letting go on the outline places nothing, since this touch never took the character.
  game->touch(TouchPhase::Ended, outlineAt(k));
  EXPECT_EQ(p->state().pieces[k], DragBoardState::kOffered);

  game->touch(TouchPhase::Began, holderAt());
  EXPECT_EQ(p->state().dragging, k);
  // Taking it restores full size and lifts it above the other character, so it is not dragged
  // behind it.
  EXPECT_FLOAT_EQ(p->piece(k)->getScale(), 1.0f);
  EXPECT_EQ(p->piece(k)->getLocalZOrder(), 4);
  game->touch(TouchPhase::Moved, {300, 300});
  EXPECT_EQ(p->piece(k)->getPosition(), Vec2(300, 300));
  EXPECT_FALSE(p->piece(3 - k)->isVisible());
  // The hidden character stays in the holder while the other is dragged, and appears when that one
  // is placed.
  EXPECT_EQ(p->piece(3 - k)->getPosition(), p->holder()->getPosition());
  game->touch(TouchPhase::Ended, outlineAt(k));
  EXPECT_EQ(p->state().pieces[3 - k], DragBoardState::kOffered);
  EXPECT_TRUE(p->piece(3 - k)->isVisible());
}

// A placed character speaks (girl or lamb) over lowered music while the characters
// listen: during the placing, from the praise until the third option is named, and
// after the end; not between the last drop and the praise, nor while the options are open.
TEST_F(TwoCharacters, PlacedCharactersSpeakOnlyWhileTheCharactersListen) {
  Game02Scene* p = openPlay();
  game->advance(4);
  // Indexed by character number, so entry 0 is not used.
  const char* voices[] = {"", "audio.effect audio/0_annie_", "audio.effect audio/0_lamb_"};
  // Taps a character and reports whether it spoke: its own voice exactly once and the other's not
  // at all. Speech and lowered music must also go together, so a silent tap that lowers the volume
  // fails here.
  auto speaks = [&](int k) {
    trace.clear();
    game->tap(characterAt(k));
    bool spoke = trace.count(voices[k]) == 1 && trace.count(voices[3 - k]) == 0;
    bool lowered = trace.find("audio.music.volume 0.3") >= 0;
    EXPECT_EQ(spoke, lowered);
    return spoke;
  };
  int first = offered();
  placeOffered();
  EXPECT_TRUE(speaks(first)) << "during the placing";
  game->advance(1.6);
  EXPECT_EQ(musicVolume(), 1.0f) << "restored 1.5 s later";
  // The second drop ends the placing, which closes both characters until the praise.
  placeOffered();
  for (int k = 1; k <= 2; ++k) EXPECT_FALSE(speaks(k)) << "before the praise";
  waitUntil([&] { return p->state().piecesAnswer; });
  for (int k = 1; k <= 2; ++k) EXPECT_TRUE(speaks(k)) << "after the praise";
  waitUntil([&] { return p->colourQuestion().optionsOpen; });
  for (int k = 1; k <= 2; ++k) EXPECT_FALSE(speaks(k)) << "while the options are open";
  game->tap(slotAt(rightSlot()));
  game->advance(1.1);
  ASSERT_NE(p->tapListener(), nullptr);
  for (int k = 1; k <= 2; ++k) EXPECT_TRUE(speaks(k)) << "after the end";
  expectQuestionAndSoundBackAfterTheVoice();
  EXPECT_FALSE(p->homeButton()->isEnabled());
}

TEST_F(TwoCharacters, OptionsTakeNoTapsUntilTheThirdIsNamed) {
  for (int asked : {1, 2}) {
    SCOPED_TRACE(asked);
    // Finding the seed uses up a whole play, so the board is opened again with it and repeats the
    // same question.
    uint64_t seed = seedAsking(asked);
    Game02Scene* p = openPlay(seed);
    placeBoth();
    // Between the last drop and the praise the characters are closed to touches,
    // and the slots, still hidden, answer nothing either.
    ASSERT_FALSE(p->state().piecesAnswer);
    trace.clear();
    for (int i = 1; i <= 3; ++i) game->tap(slotAt(i));
    EXPECT_EQ(trace.count("audio.effect audio/right_"), 0);
    EXPECT_EQ(trace.count("audio.effect audio/wrong_"), 0);
    // A tap must not start a fade on a hidden slot either, which the missing sounds alone would
    // not show.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->optionSlot(i)->getNumberOfRunningActions(), 0u) << "slot " << i;
    waitUntil([&] { return p->optionSlot(1)->isVisible(); });
    ASSERT_EQ(p->colourQuestion().questionChar, asked);
    for (int named = 1; named <= 3; ++named) {
      SCOPED_TRACE(named);
      waitUntil([&] { return p->optionSlot(named)->isVisible(); });
      // Slots appear one at a time and are tapped as soon as they show. With one or two named the
      // taps stay unanswered, and the third name opens all of them together.
      EXPECT_EQ(p->colourQuestion().optionsOpen, named == 3);
      if (named == 3) break;
      trace.clear();
      for (int i = 1; i <= named; ++i) game->tap(slotAt(i));
      EXPECT_EQ(trace.count("audio.effect audio/right_"), 0);
      EXPECT_EQ(trace.count("audio.effect audio/wrong_"), 0);
    }
    trace.clear();
    // The same kind of tap now gets its reply, so the silence before came from the closed options
    // and not from missing the slots.
    game->tap(slotAt(wrongSlot()));
    EXPECT_EQ(trace.count("audio.effect audio/wrong_"), 1);
  }
}

// Faded, a wrong option stays where it was and keeps answering.
TEST_F(TwoCharacters, AWrongOptionFadesButStillAnswers) {
  Game02Scene* p = openPlay();
  reachOpenOptions();
  int wrong = wrongSlot();
  for (int tap = 1; tap <= 2; ++tap) {
    trace.clear();
    game->tap(slotAt(wrong));
    EXPECT_EQ(trace.count("audio.effect audio/wrong_"), 1);
    EXPECT_EQ(trace.count("audio.effect audio/right_"), 0);
    game->advance(0.6);
    // The fade lowers the opacity but leaves the slot visible. The second round therefore taps an
    // option that can no longer be seen and still expects the sound.
    EXPECT_EQ(p->optionSlot(wrong)->getOpacity(), 0);
    EXPECT_TRUE(p->optionSlot(wrong)->isVisible());
    EXPECT_TRUE(p->colourQuestion().optionsOpen);
  }
  EXPECT_EQ(p->optionSlot(rightSlot())->getOpacity(), 255);
  // The way out stays closed, so wrong answers have not ended the play.
  EXPECT_EQ(p->prevButton()->isEnabled(), false);
}

// Picture 1 is right in whichever slot it lands; tapping it again before the
// end neither praises twice nor ends the play twice.
TEST_F(TwoCharacters, TheRightOptionEndsThePlayOnceWhicheverSlotHoldsIt) {
  std::set<int> slotsSeen;
  for (uint64_t seed = 1; seed < 30 && slotsSeen.size() < 3; ++seed) {
    Game02Scene* p = openPlay(seed);
    // The order of the options is drawn when the board opens, so a seed that repeats a known slot
    // can be skipped before playing it. The loop stops once all three slots have occurred.
    int right = rightSlot();
    if (!slotsSeen.insert(right).second) continue;
    SCOPED_TRACE(right);
    reachOpenOptions();
    trace.clear();
    game->tap(slotAt(right));
    game->advance(0.2);
    // Both taps come 0.2 s after the answer, well before the end at about 1.1 s. They must be
    // ignored, as a second praise or a second pulse would show up in the counts below.
    game->tap(slotAt(right));
    game->tap(slotAt(wrongSlot()));
    game->advance(1.5);
    EXPECT_EQ(trace.count("audio.effect audio/right_"), 1);
    EXPECT_EQ(trace.count("audio.effect audio/wrong_"), 0);
    EXPECT_EQ(trace.count("audio.music.play"), 1);
    EXPECT_EQ(p->nextButton()->getNumberOfRunningActions(), 1u) << "one pulse";
    EXPECT_TRUE(p->state().piecesAnswer);
    EXPECT_FALSE(p->colourQuestion().optionsOpen);
  }
  EXPECT_EQ(slotsSeen.size(), 3u);
}

TEST_F(TwoCharacters, TheEndRestartsTheTuneOfTheMusicChoice) {
  struct Case {
    MusicChoice choice;
    const char* tune;
  } cases[] = {{MusicChoice::kCommonTune, "audio.music.play audio/bg_common.mp3 loop"},
               {MusicChoice::kOwnTunes, "audio.music.play audio/bg_game1.mp3 loop"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tune);
    Game02Scene* p = openPlay();
    reachOpenOptions();
    // Changed after the board has opened, so the end has to read the choice at that moment and not
    // one remembered from the opening.
    AppShell::getDelegate()->musicChoice = c.choice;
    trace.clear();
    game->tap(slotAt(rightSlot()));
    game->advance(1.1);
    // One start in total, so the expected tune is not preceded or followed by another.
    EXPECT_EQ(trace.count("audio.music.play"), 1);
    EXPECT_EQ(trace.count(c.tune), 1);
    EXPECT_TRUE(p->nextButton()->isEnabled());
  }
}

TEST_F(TwoCharacters, TheStarTrailFollowsTheFingerWhileTheCharactersListen) {
  openPlay();
  // Whether or not a trail is expected during the touch, none may be left on the field afterwards.
  auto check = [&](bool shows) {
    expectStarTrailOfATouch(emptyPlace(), {200, 500}, shows);
    EXPECT_EQ(trailsInField().size(), 0u);
  };
  {
    SCOPED_TRACE("placing");
    check(true);
  }
  reachOpenOptions();
  {
    SCOPED_TRACE("options open");
    // This holds for a touch on an empty place. A touch on the right option does start a trail
    // while the options are open, as the next test uses.
    check(false);
  }
}

// The end removes the trail of a touch still held. After it a second listener
// that knows only touch-began shares the touches with the build's: a trail whose
// touch ends elsewhere is replaced by the next one, never left behind, never dangling.
TEST_F(TwoCharacters, TrailsOfTouchesThatEndElsewhereNeverDangleNorPileUp) {
  Game02Scene* p = openPlay();
  reachOpenOptions();
  game->touch(TouchPhase::Began, slotAt(rightSlot()));
  ASSERT_NE(p->starTrail(), nullptr);
  game->advance(1.1);  // the end comes while the finger is down
  ASSERT_NE(p->tapListener(), nullptr);
  EXPECT_EQ(p->starTrail(), nullptr);
  EXPECT_EQ(trailsInField().size(), 0u);
  // The finger moves and lifts after its trail has been removed, so these phases must cope without
  // one.
  game->touch(TouchPhase::Moved, {300, 300});
  game->touch(TouchPhase::Ended, {300, 300});
  EXPECT_EQ(trailsInField().size(), 0u);

  // Two fingers interleaved: each listener holds one of them.
  auto sound = [&](const char* after) {
    auto trails = trailsInField();
    EXPECT_LE(trails.size(), 1u) << after;
    if (p->starTrail()) {
      ASSERT_EQ(trails.size(), 1u) << after;
      EXPECT_EQ(trails[0], p->starTrail()) << after;
    }
  };
  for (int round = 0; round < 3; ++round) {
    game->touch(TouchPhase::Began, emptyPlace(), 0);
    sound("first finger down");
    game->touch(TouchPhase::Began, {100, 100}, 1);
    sound("second finger down");
    game->touch(TouchPhase::Moved, {200, 500}, 1);
    game->touch(TouchPhase::Moved, {250, 450}, 0);
    sound("both move");
    // Rounds 0 and 2 lift finger 0 first and round 1 lifts finger 1 first, so both orders of
    // ending are tried.
    game->touch(TouchPhase::Ended, {200, 500}, round % 2);
    sound("one lifts");
    game->touch(TouchPhase::Ended, {200, 500}, 1 - round % 2);
    sound("both lifted");
  }
  game->advance(1);
  EXPECT_LE(trailsInField().size(), 1u);
}

TEST_F(TwoCharacters, LeavingCountsASkipOnlyBeforeThePlacingEnds) {
  struct Case {
    const char* when;
    int placed;  // 0: none, 1: one, 2: both (the question then runs), 3: played to the end
    bool next;
    const char* lands;
    bool skip;
  } cases[] = {{"at once", 0, false, "Game01Scene", true},
               {"after one", 1, true, "Game08Scene", true},
               {"after the end", 3, true, "Game08Scene", false},
               {"after the end", 3, false, "Game01Scene", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.when) + (c.next ? " next" : " prev"));
    Game02Scene* p = openPlay();
    game->advance(4);
    if (c.placed == 1) placeOffered();
    if (c.placed == 3) {
      reachOpenOptions();
      game->tap(slotAt(rightSlot()));
      // Covers the end at about 1.1 s and the fade-in of the buttons after it.
      game->advance(1.7);
    }
    // Cleared just before leaving, so the count below concerns this departure alone.
    trace.clear();
    tapNode(c.next ? p->nextButton() : p->prevButton());
    EXPECT_EQ(trace.count("log counterabort"), c.skip ? 1 : 0);
    // The screen's name is read after settling, when the change of screen is over.
    settle();
    EXPECT_EQ(screenName(), c.lands);
  }
}

TEST_F(TwoCharacters, TheBackKeyDuringTheQuestionLeavesOnceAndTheQuestionStops) {
  openPlay();
  placeBoth();
  // The smoke shows that the question is under way, so leaving now interrupts a running sequence.
  waitUntil([&] { return play()->smoke()->isVisible(); });
  expectTheBackKeyLeavesOnceForTheMenu(8);
  // The prefix covers both the spoken question (2_qn_) and the names of the options (2_color), so
  // nothing further of the sequence may be heard.
  EXPECT_EQ(trace.count("audio.effect audio/2_"), 0);
}
