// Activity 5, remember and find, played through the real game.
#include <algorithm>
#include <functional>
#include <set>

#include "activities/game05_scene.h"
#include "activity_fixture.h"

using engine::Vec2;

// Opens the scene from a seed, then drives it with taps and single frames, and compares the
// scene's state, its nodes and the lines in the trace. The helpers ask for the current screen at
// each call and read the cards dealt at that moment, so their expected names follow the game from
// round to round. In these tests inputState reads 0 while taps are held back, 1 while an answer is
// awaited and 2 once the right card has been judged.
class RememberAndFind : public ActivityTest {
 protected:
  Game05Scene* openGame(uint64_t seed = 1) {
    openActivity(5, seed);
    return g();
  }
  Game05Scene* g() { return screenAs<Game05Scene>(); }
  // Runs the game a frame at a time until `done` holds (at most `limit` seconds).
  bool runUntil(const std::function<bool()>& done, double limit = 20) {
    // The condition is tested before each frame, so one that already holds costs no game time. The
    // default limit of 20 seconds allows about 1200 frames.
    for (double t = 0; t < limit && !done(); t += 1 / 60.0) game->frame();
    // Asks once more after the loop, so a condition that comes true on the last frame still
    // counts. A condition with side effects must therefore stand being run twice on the same
    // frame.
    return done();
  }
  bool untilAnswering() {
    return runUntil([&] { return g()->state().inputState == Game05Scene::State::kAccepted; });
  }
  void tapCard(int k) { game->tap(centreInWorld(g()->card(k))); }
  // Steps to the next card and wraps round: target 1 gives 2, 2 gives 3, 3 gives 1. The result
  // differs from the target for each of the three.
  int wrongCard() { return g()->state().targetCard % 3 + 1; }
  std::string face(int k) { return "game_5/5_card_" + std::to_string(g()->state().cardPicture[k]) + ".png"; }
  std::string name(int k) { return "audio.effect audio/5_" + std::to_string(g()->state().cardPicture[k]) + ".mp3"; }
  std::string roundQuestion() {
    return "audio.effect audio/5_qn_" + std::to_string(g()->state().targetPicture) + ".mp3";
  }
  // Picture 0 is the back, while the faces run from 1 to 11, so a single face still up makes this
  // false.
  bool allBacks() {
    for (int k = 1; k <= 3; ++k)
      if (g()->card(k)->pictureName() != "game_5/5_card_0.png") return false;
    return true;
  }
  // Plays one round right: waits for the answering, taps the card asked for.
  void winRound() {
    // A failed ASSERT in a helper leaves the helper but not the test that called it, so the test's
    // later checks still run.
    ASSERT_TRUE(untilAnswering());
    int won = g()->state().roundsWon;
    tapCard(g()->state().targetCard);
    // The win is counted after the tapped card has turned, not at the tap itself. This returns as
    // soon as the count rises, with the reveal of the other cards still to come.
    ASSERT_TRUE(runUntil([&] { return g()->state().roundsWon == won + 1; }));
  }
};

TEST_F(RememberAndFind, ThreeCardBacksLieInARowWithTheBadgeWaiting) {
  Game05Scene* a = openGame();
  engine::Size view = a->getContentSize();
  float cw = a->card(2)->getContentSize().width;
  ASSERT_GT(cw, 0);
  // Cards are numbered from 1, so entry 0 is padding. Card 1 stands 1.2 card widths left of the
  // middle, card 3 as far to the right.
  const float columns[] = {0, -1.2f, 0, 1.2f};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    engine::Sprite* card = a->card(k);
    EXPECT_EQ(card->pictureName(), "game_5/5_card_0.png");
    EXPECT_EQ(card->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(card->getPositionX(), view.width / 2 + columns[k] * cw);
    EXPECT_FLOAT_EQ(card->getPositionY(), view.height / 2 + 0.2f * cw);
    EXPECT_EQ(card->getScaleX(), 1.0f);
  }
  // Made middle, left, right.
  const auto& children = a->getChildren();
  // Gives the place among the children. A node that is not a child would give the number of
  // children.
  auto index = [&](engine::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
  EXPECT_LT(index(a->card(2)), index(a->card(1)));
  EXPECT_LT(index(a->card(1)), index(a->card(3)));
  EXPECT_EQ(picture("game_5/5_bg.png")->getLocalZOrder(), 1);
  EXPECT_EQ(a->readyMark()->pictureName(), "game_5/5_ready1.png");
  EXPECT_EQ(a->readyMark()->getLocalZOrder(), 3);
  EXPECT_EQ(a->readyMark()->getOpacity(), 1);
  EXPECT_FLOAT_EQ(a->readyMark()->getScale(), 0.8f);
  EXPECT_FALSE(a->soundOneButton()->isVisible() || a->soundTwoButton()->isVisible());
  EXPECT_EQ(a->state().roundsWon, 0);
  EXPECT_EQ(a->state().inputState, 0);
}

// Showing, hiding and asking, with taps at every phase ignored.
TEST_F(RememberAndFind, ARoundShowsEachCardInTurnHidesThemAllAndAsks) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Game05Scene* a = openGame(seed);
    EXPECT_TRUE(runUntil([&] { return a->state().showStep == 1; }));
    // The two pointers span entries 1 to 3 and leave out entry 0. A set drops duplicates, so a
    // size of 3 proves three different pictures.
    std::set<int> faces(a->state().cardPicture + 1, a->state().cardPicture + 4);
    EXPECT_EQ(faces.size(), 3u);
    for (int f : faces) EXPECT_TRUE(f >= 1 && f <= 11) << f;
    ASSERT_TRUE(a->state().targetCard >= 1 && a->state().targetCard <= 3);
    EXPECT_EQ(a->state().targetPicture, a->state().cardPicture[a->state().targetCard]);
    EXPECT_FALSE(a->questionButton()->isEnabled());
    // Marks the end of the trace so far; searches from here cannot match lines written before this
    // round's cards are shown.
    int start = int(trace.lines().size());

    // Taps all three cards and checks that the taps did not open the answering. That none of them
    // was judged is checked further down by counting the log lines.
    auto tapAll = [&] {
      for (int k = 1; k <= 3; ++k) tapCard(k);
      EXPECT_EQ(a->state().inputState, 0);
    };
    tapAll();  // before the first card turns
    for (int k = 1; k <= 3; ++k) {
      // A card turns by narrowing and widening again. The picture changes while the card is
      // narrow, and by the time its name is spoken it is back at full width.
      ASSERT_TRUE(runUntil([&] { return a->card(k)->pictureName() == face(k); }));
      EXPECT_LT(a->card(k)->getScaleX(), 0.5f) << "the face comes at the narrowest";
      ASSERT_TRUE(runUntil([&] { return trace.find(name(k), start) >= 0; }));
      EXPECT_EQ(a->card(k)->getScaleX(), 1.0f);
      for (int j = 1; j < k; ++j) EXPECT_EQ(a->card(j)->pictureName(), face(j)) << "earlier cards stay up";
      if (k == 2) tapAll();
    }
    ASSERT_TRUE(runUntil([&] { return allBacks(); }));
    tapAll();  // while all are turned down
    ASSERT_TRUE(runUntil([&] { return trace.find(roundQuestion(), start) >= 0; }));
    tapAll();  // while the question is spoken
    ASSERT_TRUE(untilAnswering());
    // Positions in the trace stand for order in time: the three names must come from left to
    // right, and the question after the last of them.
    int n1 = trace.find(name(1), start), n2 = trace.find(name(2), start), n3 = trace.find(name(3), start);
    EXPECT_LT(n1, n2);
    EXPECT_LT(n2, n3);
    EXPECT_LT(n3, trace.find(roundQuestion(), start));
    EXPECT_EQ(countFrom(start, "log right answer") + countFrom(start, "log wrong answer"), 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(a->card(k)->getScaleX(), 1.0f);
    EXPECT_TRUE(a->questionButton()->isEnabled());
    EXPECT_EQ(a->questionButton()->getOpacity(), 255);
    EXPECT_EQ(musicVolume(), 1.0f);
    EXPECT_EQ(a->state().showStep, 0);
    // A tap beside the cards leaves taps open.
    game->tap({a->getContentSize().width / 2, 10});
    EXPECT_EQ(a->state().inputState, 1);
  }
}

TEST_F(RememberAndFind, TheRightCardEarnsTheBadgeThenTheOthersShowAndTheNextRoundBegins) {
  std::set<int> targetsSeen;
  // Tries seeds until the target has lain in each of the three places, with 30 as the limit. The
  // size check after the loop fails if one place never came up.
  for (uint64_t seed = 1; seed <= 30 && targetsSeen.size() < 3; ++seed) {
    Game05Scene* a = openGame(seed);
    ASSERT_TRUE(untilAnswering());
    int k = a->state().targetCard;
    // insert reports false for a place already tested, so that seed is passed over.
    if (!targetsSeen.insert(k).second) continue;
    SCOPED_TRACE("card " + std::to_string(k));
    std::vector<int> others;
    for (int j = 1; j <= 3; ++j)
      if (j != k) others.push_back(j);
    int start = int(trace.lines().size());
    tapCard(k);
    // The tap closes the input at once, before the card is judged; this is what makes the second
    // tap below harmless.
    EXPECT_EQ(a->state().inputState, 0);
    tapCard(others[0]);  // a second tap while the first card turns
    ASSERT_TRUE(runUntil([&] { return a->state().inputState == 2; }));
    EXPECT_EQ(countFrom(start, "log right answer"), 1);
    EXPECT_EQ(countFrom(start, "log wrong answer"), 0);
    EXPECT_EQ(a->state().roundsWon, 1);
    EXPECT_EQ(musicVolume(), 0.3f);
    EXPECT_FALSE(a->questionButton()->isEnabled());
    EXPECT_GT(trace.find(name(k), trace.find("log right answer", start)), 0);
    engine::Size size = a->card(k)->getContentSize();
    // The badge lies towards the lower right corner, 0.4 of the card's width and height away from
    // the card's position.
    EXPECT_EQ(a->readyMark()->getPosition(),
              Vec2(a->card(k)->getPositionX() + 0.4f * size.width, a->card(k)->getPositionY() - 0.4f * size.height));
    game->advance(0.6);
    EXPECT_EQ(a->readyMark()->getOpacity(), 255);
    EXPECT_EQ(countFrom(start, "audio.effect audio/right_"), 0);
    // Makes 1.1 seconds since the right card was judged. The praise was not yet there at 0.6, so
    // it must start between the two.
    game->advance(0.5);
    EXPECT_EQ(countFrom(start, "audio.effect audio/right_"), 1);
    tapCard(others[1]);  // taps wait during the reveal
    EXPECT_EQ(a->card(others[1])->pictureName(), "game_5/5_card_0.png");

    int praise = trace.find("audio.effect audio/right_", start);
    // The others are listed in rising order, so the reveal must run from left to right: with
    // target 2, card 1 and then card 3.
    for (int j : others) {
      ASSERT_TRUE(runUntil([&] { return a->card(j)->pictureName() == face(j); }));
      ASSERT_TRUE(runUntil([&] { return trace.find(name(j), praise) >= 0; }));
      // Moves the search mark on to the name just found, so the next card's name has to come after
      // it.
      praise = trace.find(name(j), praise);
    }
    EXPECT_EQ(a->state().roundsWon, 1) << "the reveal is no answer";
    // The cards fade out with the badge and are turned to their backs before the next round starts
    // showing, where they must be fully opaque again.
    ASSERT_TRUE(runUntil([&] { return a->card(1)->getOpacity() == 0; }));
    EXPECT_EQ(a->readyMark()->getOpacity(), 0);
    ASSERT_TRUE(runUntil([&] { return allBacks(); }));
    ASSERT_TRUE(runUntil([&] { return a->state().showStep == 1; }));
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(a->card(j)->getOpacity(), 255);
    EXPECT_EQ(a->readyMark()->getOpacity(), 0);
    EXPECT_EQ(a->state().inputState, 0);
    EXPECT_EQ(countFrom(start, "log right answer"), 1);
  }
  EXPECT_EQ(targetsSeen.size(), 3u);
}

TEST_F(RememberAndFind, AWrongCardShakesSpeaksAndTurnsBackAsOftenAsChosen) {
  Game05Scene* a = openGame();
  ASSERT_TRUE(untilAnswering());
  // The three card numbers add up to 6, so taking away two leaves the third: target 2 and wrong
  // card 3 give 1.
  int other = 6 - a->state().targetCard - wrongCard();  // the second wrong card
  // The first wrong card is chosen twice running, to show that a card already turned back can be
  // chosen again.
  int wrongs[] = {wrongCard(), wrongCard(), other};
  for (int attempt = 0; attempt < 3; ++attempt) {
    int k = wrongs[attempt];
    SCOPED_TRACE("attempt " + std::to_string(attempt) + " card " + std::to_string(k));
    ASSERT_NE(k, a->state().targetCard);
    int start = int(trace.lines().size());
    Vec2 home = a->card(k)->getPosition();
    tapCard(k);
    EXPECT_FALSE(a->questionButton()->isEnabled()) << "no replay while a card is judged";
    ASSERT_TRUE(runUntil([&] { return trace.find("log wrong answer", start) >= 0; }));
    // The name must be the very next trace line after the log line, with nothing in between.
    EXPECT_EQ(trace.find(name(k), start), trace.find("log wrong answer", start) + 1);
    EXPECT_EQ(a->card(k)->pictureName(), face(k));
    tapCard(a->state().targetCard);  // judged: taps wait
    float d = 0.05f * a->card(1)->getBoundingBox().size.width;
    float left = home.x, right = home.x;
    // Samples the card's position once a frame and keeps the extremes until the wrong sound is
    // heard. By then the card must be exactly home again.
    ASSERT_TRUE(runUntil([&] {
      left = std::min(left, a->card(k)->getPositionX());
      right = std::max(right, a->card(k)->getPositionX());
      return trace.find("audio.effect audio/0_wrong.mp3", start) >= 0;
    }));
    EXPECT_NEAR(right - home.x, d, 0.01f);
    EXPECT_NEAR(home.x - left, d, 0.01f);
    EXPECT_EQ(a->card(k)->getPosition(), home) << "the shake ends where it began";
    // The same round goes on after a wrong card: answering reopens with the same target, and no
    // win is counted.
    ASSERT_TRUE(untilAnswering());
    EXPECT_EQ(a->card(k)->pictureName(), "game_5/5_card_0.png");
    EXPECT_EQ(a->card(k)->getScaleX(), 1.0f);
    EXPECT_TRUE(a->questionButton()->isEnabled());
    EXPECT_EQ(countFrom(start, "log right answer"), 0);
    EXPECT_EQ(countFrom(start, "audio.effect audio/0_wrong.mp3"), 1);
    EXPECT_EQ(a->state().roundsWon, 0);
  }
  tapCard(a->state().targetCard);
  EXPECT_TRUE(runUntil([&] { return a->state().roundsWon == 1; }));
}

TEST_F(RememberAndFind, TheQuestionButtonRepeatsTheRoundQuestionAndHoldsTapsBack) {
  Game05Scene* a = openGame();
  ASSERT_TRUE(untilAnswering());
  int start = int(trace.lines().size());
  tapNode(a->questionButton());
  EXPECT_GE(trace.find(roundQuestion(), start), 0);
  EXPECT_EQ(countFrom(start, "audio.effect audio/5_qn.mp3"), 0) << "not the introduction";
  EXPECT_EQ(a->state().inputState, 0);
  game->advance(1.0);
  // One second into the replay even the right card must be ignored: it keeps its full width and
  // currentCard stays 0.
  tapCard(a->state().targetCard);
  EXPECT_EQ(a->card(a->state().targetCard)->getScaleX(), 1.0f) << "no card turns";
  EXPECT_EQ(a->state().currentCard, 0);
  ASSERT_TRUE(untilAnswering());
  EXPECT_TRUE(a->questionButton()->isEnabled());
  EXPECT_EQ(a->questionButton()->getOpacity(), 255);
  EXPECT_EQ(musicVolume(), 1.0f);
}

// A replay started while a tapped card is being judged would open taps in the
// middle of that judging; the question waits until the card is judged, and
// looks held (half transparent) as long as it is.
TEST_F(RememberAndFind, TheQuestionIsHeldWhileATappedCardIsJudged) {
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right card" : "wrong card");
    Game05Scene* a = openGame();
    ASSERT_TRUE(untilAnswering());
    int start = int(trace.lines().size());
    tapCard(right ? a->state().targetCard : wrongCard());
    // 127 is half of 255 rounded down, the held look described above.
    EXPECT_EQ(a->questionButton()->getOpacity(), 127);
    // Pressed straight after the tap and again half a second later; neither press may bring the
    // question into the trace.
    tapNode(a->questionButton());
    game->advance(0.5);
    tapNode(a->questionButton());
    EXPECT_EQ(countFrom(start, roundQuestion()), 0);
    game->advance(3.0);
    // After 3.5 seconds a wrong card has been turned back and taps are open, while after the right
    // one the game is still in its reveal.
    EXPECT_EQ(a->state().inputState, right ? 2 : 1);
    // A wrong card is back down: the question is back with it. After the
    // right one it stays held until the next round asks.
    EXPECT_EQ(a->questionButton()->isEnabled(), !right);
    EXPECT_EQ(a->questionButton()->getOpacity(), right ? 127 : 255);
    // A second wrong card may be judged here without changing the counts, but a second tap on the
    // right one must not win another round.
    tapCard(right ? a->state().targetCard : wrongCard());
    game->advance(1.0);
    EXPECT_EQ(a->state().roundsWon, right ? 1 : 0);
    EXPECT_EQ(countFrom(start, "log right answer"), right ? 1 : 0);
  }
}

TEST_F(RememberAndFind, ThreeRoundsWonLeadThroughTheCelebrationToActivitySix) {
  Game05Scene* a = openGame(4);
  winRound();
  winRound();
  ASSERT_TRUE(untilAnswering());
  std::set<int> faces(a->state().cardPicture + 1, a->state().cardPicture + 4);
  EXPECT_EQ(faces.size(), 3u);
  int start = int(trace.lines().size());
  tapCard(a->state().targetCard);
  ASSERT_TRUE(runUntil([&] { return a->state().roundsWon == 3; }));
  EXPECT_TRUE(a->isCompleted()) << "winning the last round is completing";
  EXPECT_TRUE(a->nextButton()->isEnabled()) << "the bar closes only after the reveal";
  // The closing of the bar marks the end of the reveal, so the remaining waits in this test are
  // measured from here.
  ASSERT_TRUE(runUntil([&] { return !a->nextButton()->isEnabled(); }));
  // No further round follows, so all three faces stay up through the celebration instead of
  // turning back.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(a->card(k)->pictureName(), face(k));
    if (k != a->state().targetCard) {
      EXPECT_GE(trace.find(name(k), trace.find("log right answer", start)), 0);
    }
  }
  EXPECT_GE(countFrom(start, "log countercomplete 0"), 1);
  EXPECT_EQ(stored(kCompletedCounterKey), 1);
  std::vector<engine::MenuItemImage*> bar{a->prevButton(),     a->nextButton(),     a->homeButton(),
                                          a->soundOneButton(), a->soundTwoButton(), a->questionButton()};
  for (auto* b : bar) EXPECT_FALSE(b->isEnabled());
  int done = int(trace.lines().size());
  game->advance(0.6);
  for (auto* b : bar) EXPECT_EQ(b->getOpacity(), 0);
  EXPECT_EQ(countFrom(done, "audio.effect audio/right_"), 0);
  // Makes 1.1 seconds after the bar closed: the praise and the celebration have come. Two seconds
  // more bring the page turn.
  game->advance(0.5);
  EXPECT_EQ(countFrom(done, "audio.effect audio/right_"), 1);
  EXPECT_NE(a->celebration(), nullptr);
  EXPECT_EQ(countFrom(done, "audio.music.volume"), 0) << "the celebration leaves the music alone";
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(a->card(k)->isShownOnScreen());
  EXPECT_TRUE(a->readyMark()->isShownOnScreen());
  game->advance(2.0);
  EXPECT_EQ(trace.count("scene.replace Game06Scene pageturn 1 forward"), 1);
  settle();
  EXPECT_EQ(screenName(), "Game06Scene");
  EXPECT_EQ(countFrom(start, "scene.replace"), 1);
  EXPECT_EQ(trace.count("log counterabort"), 0);
}

// Winning the third round is completing: a press during the reveal that
// follows is no skip, and the completion is counted.
TEST_F(RememberAndFind, LeavingCountsAsASkipOnlyByPrevOrNextBeforeTheEnd) {
  struct Case {
    const char* how;
    int rounds;  // won before the press
    bool skip;
    const char* lands;
  } cases[] = {{"next", 1, true, "Game06Scene"},
               {"prev", 1, true, "Game04Scene"},
               {"back", 1, false, "MainMenuScene"},
               {"next", 3, false, "Game06Scene"},
               {"prev", 3, false, "Game04Scene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " after " + std::to_string(c.rounds) + " rounds");
    Game05Scene* a = openGame(4);
    // winRound returns while the reveal is still to come, so after three rounds the press falls
    // between the win and the closing of the bar.
    for (int round = 0; round < c.rounds; ++round) winRound();
    std::string how = c.how;
    if (how == "back") {
      game->key(engine::kKeyBack);
    } else {
      tapNode(how == "next" ? a->nextButton() : a->prevButton());
    }
    // Counts over the whole trace, so cases that follow one another depend on openGame starting
    // each with a fresh trace.
    EXPECT_EQ(trace.count("log counterabort"), c.skip ? 1 : 0);
    EXPECT_EQ(stored(kCompletedCounterKey), c.rounds == 3 ? 1 : 0);
    settle();
    EXPECT_EQ(screenName(), c.lands);
  }
}

TEST_F(RememberAndFind, TheBackKeyDuringTheCelebrationLeavesOnceForTheMenu) {
  Game05Scene* a = openGame(4);
  for (int round = 0; round < 3; ++round) winRound();
  // The celebration appears before the game moves on by itself, which leaves time for the back key
  // to come first.
  ASSERT_TRUE(runUntil([&] { return a->celebration() != nullptr; }));
  expectTheBackKeyLeavesOnceForTheMenu(5);
  EXPECT_EQ(trace.count("log counterabort"), 0);
}
