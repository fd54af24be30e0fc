// Activity 8, memory pairs, played through the real game.
#include <algorithm>
#include <functional>
#include <set>

#include "activities/game08_scene.h"
#include "activity_fixture.h"

using engine::Vec2;

// Plays the memory game of six cards and three pictures by real taps on the running screen, then
// checks its state, the cards' looks and the trace of sounds and scene changes. The helpers read
// the deal from the scene's state, so a test can choose a matching or a differing card under
// whichever seed it opened. Turning runs over many frames: tests tap, step frames until a
// scheduled turn or the open count says the phase is over, and only then check or tap again. A
// trace position taken beforehand limits later sound counts to what followed it.
class MemoryPairs : public ActivityTest {
 protected:
  Game08Scene* openGame(uint64_t seed = 1) {
    openActivity(8, seed);
    return g();
  }
  // Looked up at each call, so the helpers below follow the game opened last, also in tests that
  // open several.
  Game08Scene* g() { return screenAs<Game08Scene>(); }
  // The condition is asked before each frame, so nothing advances when it already holds. The limit
  // is game time: 10 means about 600 frames of 1/60 s, after which a false result fails the
  // caller's assertion instead of hanging.
  bool runUntil(const std::function<bool()>& done, double limit = 10) {
    for (double t = 0; t < limit && !done(); t += 1 / 60.0) game->frame();
    return done();
  }
  void tapCard(int k) { game->tap(centreInWorld(g()->card(k))); }
  // Cards count from 1, so 0 can stand for no card found. Each picture is dealt twice, which
  // leaves one possible answer.
  int pairOf(int k) {
    for (int j = 1; j <= 6; ++j)
      if (j != k && g()->state().cardPicture[j] == g()->state().cardPicture[k]) return j;
    return 0;
  }
  // Skips cards already open or matched, so the answer can still be tapped; 0 when no such card is
  // left.
  int notPairOf(int k) {
    for (int j = 1; j <= 6; ++j)
      if (j != k && g()->state().cardPicture[j] != g()->state().cardPicture[k] && g()->state().cardState[j] == 0)
        return j;
    return 0;
  }
  std::string face(int k) { return "game_8/8_card_" + std::to_string(g()->state().cardPicture[k]) + ".png"; }
  std::string name(int k) { return "audio.effect audio/8_" + std::to_string(g()->state().cardPicture[k]) + ".mp3"; }
  // Also true before the first tap, so it tells the end of a turn only when waited for after a
  // card was taken.
  bool turnOver() { return g()->state().openCount == 0; }
  // Turns card k and its pair and waits for the check.
  void findPairOf(int k) {
    int other = pairOf(k);
    tapCard(k);
    // The first card finishes turning before the second is tapped, which keeps the two turnings
    // apart. An ASSERT in this helper ends the helper only; the calling test runs on.
    ASSERT_TRUE(runUntil([&] { return !g()->isScheduled("fn_open1"); }));
    tapCard(other);
    ASSERT_TRUE(runUntil([&] { return turnOver(); }));
  }
  int faceDownCard() {
    for (int k = 1; k <= 6; ++k)
      if (g()->state().cardState[k] == 0) return k;
    return 0;
  }
};

TEST_F(MemoryPairs, SixCardBacksInTwoRowsAndEachPictureDealtTwice) {
  std::set<std::vector<int>> deals;
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    Game08Scene* a = openGame(seed);
    engine::Size view = a->getContentSize();
    float cw = a->card(2)->getContentSize().width;
    ASSERT_GT(cw, 0);
    // Offsets from the middle in card widths; entry 0 is filler because cards count from 1. With a
    // view 800 wide and cards 100 wide, card 1 stands at 400 - 120 = 280. The rows at 0.5 and -0.7
    // are 1.2 widths apart too, like the columns.
    const float columns[] = {0, -1.2f, 0, 1.2f, -1.2f, 0, 1.2f};
    for (int k = 1; k <= 6; ++k) {
      engine::Sprite* card = a->card(k);
      EXPECT_EQ(card->pictureName(), "game_5/5_card_0.png");
      EXPECT_EQ(card->getLocalZOrder(), 2);
      EXPECT_FLOAT_EQ(card->getPositionX(), view.width / 2 + columns[k] * cw) << k;
      EXPECT_FLOAT_EQ(card->getPositionY(), view.height / 2 + (k <= 3 ? 0.5f : -0.7f) * cw) << k;
      EXPECT_EQ(a->state().cardState[k], 0);
    }
    // Made 2, 1, 3, then 5, 4, 6.
    const auto& children = a->getChildren();
    auto index = [&](int k) { return std::find(children.begin(), children.end(), a->card(k)) - children.begin(); };
    const int made[] = {2, 1, 3, 5, 4, 6};
    // Comparing neighbours is enough: five rising steps fix the order of all six.
    for (int i = 1; i < 6; ++i) EXPECT_LT(index(made[i - 1]), index(made[i]));
    EXPECT_EQ(picture("game_5/5_bg.png")->getLocalZOrder(), 1);
    std::vector<int> pictures(a->state().cardPicture + 1, a->state().cardPicture + 7);
    // Three pictures twice each fill the six cards, so no other picture can be among them.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(std::count(pictures.begin(), pictures.end(), p), 2) << "picture " << p;
    deals.insert(pictures);
    EXPECT_EQ(a->state().openCount, 0);
    EXPECT_FALSE(a->soundOneButton()->isVisible() || a->soundTwoButton()->isVisible());
  }
  // Two seeds may deal alike by chance, so only two different deals among the six are asked for.
  EXPECT_GT(deals.size(), 1u) << "every visit deals anew";
}

// Taps count from the build on, before the question is spoken.
TEST_F(MemoryPairs, AMatchingPairSpeaksPraisesAndStaysUp) {
  Game08Scene* a = openGame();
  int first = 1, second = pairOf(1);
  tapCard(first);
  EXPECT_EQ(a->state().openCount, 1);
  EXPECT_EQ(a->state().cardState[first], 1);
  EXPECT_EQ(a->state().firstCard, first);
  EXPECT_EQ(a->state().firstPicture, a->state().cardPicture[first]);
  ASSERT_TRUE(runUntil([&] { return a->card(first)->pictureName() == face(first); }));
  // The picture changes while the card is squeezed narrow, so the swap from back to face is hardly
  // seen; the width then grows back to 1.
  EXPECT_LT(a->card(first)->getScaleX(), 0.5f) << "the face comes at the narrowest";
  EXPECT_EQ(trace.count(name(first)), 1);
  ASSERT_TRUE(runUntil([&] { return !a->isScheduled("fn_open1"); }));
  EXPECT_EQ(a->card(first)->getScaleX(), 1.0f);
  EXPECT_EQ(trace.count("audio.effect audio/8_qn.mp3"), 0) << "still before the question";

  int start = int(trace.lines().size());
  tapCard(second);
  // The state keeps the order of opening: 1 for the first card, 2 for the second, 0 for face down.
  EXPECT_EQ(a->state().cardState[second], 2);
  EXPECT_EQ(a->state().secondCard, second);
  ASSERT_TRUE(runUntil([&] { return turnOver(); }));
  EXPECT_GT(trace.find("audio.effect audio/0_right.mp3", start), trace.find(name(second), start));
  EXPECT_EQ(a->state().pairsFound, 1);
  for (int k : {first, second}) {
    EXPECT_EQ(a->card(k)->pictureName(), face(k));
    EXPECT_EQ(a->card(k)->getScaleX(), 1.0f);
  }
  // Matched cards are out of play: tapping them starts nothing.
  tapCard(first);
  tapCard(second);
  EXPECT_EQ(a->state().openCount, 0);
  game->advance(1);
  EXPECT_EQ(countFrom(start, "audio.effect audio/0_wrong.mp3"), 0);
  // This prefix does not match audio/0_right.mp3, the sound a pair does get.
  EXPECT_EQ(countFrom(start, "audio.effect audio/right_"), 0) << "only the praise sound after a pair";
  EXPECT_FALSE(a->isCompleted());
}

TEST_F(MemoryPairs, TapsThatTakeNoCard) {
  enum Tap { kSameCardAgain, kBetweenCards, kBackground };
  for (Tap tap : {kSameCardAgain, kBetweenCards, kBackground}) {
    SCOPED_TRACE(tap);
    Game08Scene* a = openGame();
    tapCard(1);
    ASSERT_EQ(a->state().openCount, 1);
    // The centres are 1.2 widths apart, so the midpoint is 0.6 from each, 0.1 beyond a card's
    // edge.
    Vec2 between = (centreInWorld(a->card(1)) + centreInWorld(a->card(2))) * 0.5f;
    if (tap == kSameCardAgain) tapCard(1);
    if (tap == kBetweenCards) game->tap(between);
    if (tap == kBackground) game->tap({a->getContentSize().width / 2, 5});
    EXPECT_EQ(a->state().openCount, 1);
    EXPECT_EQ(a->state().secondCard, 0);
    game->advance(1);
    EXPECT_EQ(a->state().pairsFound, 0);
    EXPECT_EQ(a->state().openCount, 1) << "no pair of one card";
    EXPECT_EQ(trace.count("audio.effect audio/0_right.mp3") + trace.count("audio.effect audio/0_wrong.mp3"), 0);
  }
}

// A tap on a third card, or on one of the two, is ignored while the pair is
// compared, shakes, waits and turns back; both are selectable again after.
TEST_F(MemoryPairs, AMismatchShakesWaitsTurnsBackAndOnlyThenTakesTapsAgain) {
  Game08Scene* a = openGame(2);
  int first = 1, second = notPairOf(1);
  // Noted before the first tap, to show later that the shake ends exactly where it began.
  Vec2 homes[] = {a->card(first)->getPosition(), a->card(second)->getPosition()};
  tapCard(first);
  ASSERT_TRUE(runUntil([&] { return !a->isScheduled("fn_open1"); }));
  int start = int(trace.lines().size());
  tapCard(second);
  ASSERT_TRUE(runUntil([&] { return !a->isScheduled("fn_open2"); }));
  EXPECT_EQ(a->state().openCount, 2);
  EXPECT_EQ(a->card(second)->pictureName(), face(second));
  // The first card's own match is the hardest test of a third tap: it is face down and would make
  // a pair if it were taken.
  int third = pairOf(first);
  auto ignored = [&](const char* when) {
    SCOPED_TRACE(when);
    tapCard(third);
    tapCard(first);
    EXPECT_EQ(a->state().openCount, 2);
    EXPECT_EQ(a->state().cardState[third], 0);
    EXPECT_EQ(a->card(third)->pictureName(), "game_5/5_card_0.png");
  };
  // Half of d is 2.5% of the card's width, 5 units on a card 200 wide. Passing it proves the shake
  // is under way, so the taps that follow fall within it.
  float d = 0.05f * a->card(1)->getBoundingBox().size.width;
  float farthest = 0;
  ASSERT_TRUE(runUntil([&] {
    farthest = std::max(farthest, std::abs(a->card(second)->getPositionX() - homes[1].x));
    return farthest > d / 2;
  }));
  EXPECT_NE(a->card(first)->getPosition(), homes[0]) << "both shake";
  ignored("during the shake");
  game->advance(0.2);
  ignored("during the wait");
  EXPECT_EQ(countFrom(start, "audio.effect audio/0_wrong.mp3"), 0);
  // The wrong sound marks the end of the wait: by then both cards are home again and the turning
  // back is scheduled.
  ASSERT_TRUE(runUntil([&] { return trace.find("audio.effect audio/0_wrong.mp3", start) >= 0; }));
  EXPECT_EQ(a->card(first)->getPosition(), homes[0]);
  EXPECT_EQ(a->card(second)->getPosition(), homes[1]);
  EXPECT_TRUE(a->isScheduled("fn_close"));
  ignored("during the turning back");
  EXPECT_TRUE(a->isScheduled("fn_close")) << "the taps came while the cards turned back";
  ASSERT_TRUE(runUntil([&] { return turnOver(); }));
  EXPECT_EQ(a->card(first)->pictureName(), "game_5/5_card_0.png");
  EXPECT_EQ(a->card(second)->pictureName(), "game_5/5_card_0.png");
  // The first card's name was spoken before start, so the one left is the second's. A name spoken
  // on turning back would raise the sum.
  EXPECT_EQ(countFrom(start, name(first)) + countFrom(start, name(second)), 1) << "turning back is silent";
  for (int k : {first, second}) {
    EXPECT_EQ(a->state().cardState[k], 0);
    EXPECT_EQ(a->card(k)->getScaleX(), 1.0f);
  }
  EXPECT_EQ(a->state().pairsFound, 0);
  tapCard(first);
  EXPECT_EQ(a->state().openCount, 1);
  EXPECT_EQ(a->state().cardState[first], 1);
}

// A second tap within the first card's turning starts the second turning at once.
TEST_F(MemoryPairs, AQuickSecondTapTurnsBothCardsTogether) {
  for (bool match : {true, false}) {
    SCOPED_TRACE(match ? "a pair" : "no pair");
    Game08Scene* a = openGame(3);
    int first = 4, second = match ? pairOf(4) : notPairOf(4);
    // Separate touches leave a single frame between the two cards. A card is taken when the finger
    // goes down, so both turnings are already scheduled before the second finger lifts.
    game->touch(engine::TouchPhase::Began, centreInWorld(a->card(first)));
    game->frame();
    game->touch(engine::TouchPhase::Ended, centreInWorld(a->card(first)));
    game->touch(engine::TouchPhase::Began, centreInWorld(a->card(second)));
    EXPECT_TRUE(a->isScheduled("fn_open1") && a->isScheduled("fn_open2")) << "both turn at once";
    game->touch(engine::TouchPhase::Ended, centreInWorld(a->card(second)));
    EXPECT_EQ(a->state().openCount, 2);
    game->frame();
    EXPECT_LT(a->card(first)->getScaleX(), a->card(second)->getScaleX()) << "the first is further on";
    ASSERT_TRUE(runUntil([&] { return !a->isScheduled("fn_open2"); }));
    for (int k : {first, second}) {
      EXPECT_EQ(a->card(k)->pictureName(), face(k));
      EXPECT_EQ(a->card(k)->getScaleX(), 1.0f);
    }
    // A pair is settled by the time the second turning ends, while a mismatch still holds both
    // cards open for its shake and wait.
    EXPECT_EQ(a->state().pairsFound, match ? 1 : 0);
    EXPECT_EQ(a->state().openCount, match ? 0 : 2);
  }
}

TEST_F(MemoryPairs, TheThirdPairFadesTheBarAndTheCelebrationLeadsToActivityThree) {
  Game08Scene* a = openGame(5);
  game->advance(3.6);  // the tune runs
  // Asked anew each time, since the cards of a found pair no longer count as face down.
  findPairOf(faceDownCard());
  findPairOf(faceDownCard());
  EXPECT_EQ(a->state().pairsFound, 2);
  EXPECT_FALSE(a->isCompleted());
  EXPECT_TRUE(a->nextButton()->isEnabled());
  int start = int(trace.lines().size());
  findPairOf(faceDownCard());
  EXPECT_EQ(a->state().pairsFound, 3);
  EXPECT_TRUE(a->isCompleted());
  EXPECT_GE(countFrom(start, "log countercomplete 0"), 1);
  EXPECT_EQ(stored(kCompletedCounterKey), 1);
  for (auto* b : {a->prevButton(), a->nextButton(), a->homeButton(), a->soundOneButton(), a->soundTwoButton(),
                  a->questionButton()})
    EXPECT_FALSE(b->isEnabled());
  game->advance(0.6);
  for (auto* b : {a->prevButton(), a->nextButton(), a->homeButton(), a->soundOneButton(), a->soundTwoButton(),
                  a->questionButton()})
    EXPECT_EQ(b->getOpacity(), 0);
  // Faded and disabled, neither the question nor next answers: nothing replays over the praise.
  tapNode(a->questionButton());
  EXPECT_EQ(countFrom(start, "audio.effect audio/8_qn.mp3"), 0);
  tapNode(a->nextButton());
  EXPECT_EQ(countFrom(start, "scene.replace"), 0);
  EXPECT_EQ(countFrom(start, "audio.effect audio/right_"), 0);
  game->advance(1.4);  // 2.1 s after the third pair
  EXPECT_EQ(countFrom(start, "audio.effect audio/right_"), 1);
  EXPECT_NE(a->celebration(), nullptr);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(a->card(k)->pictureName(), face(k));
  game->advance(2.0);
  EXPECT_EQ(countFrom(start, "scene.replace Game03Scene pageturn 1 forward"), 1);
  settle();
  EXPECT_EQ(screenName(), "Game03Scene");
  // Counted again after the page turn, to show that the celebration does not ask for the next
  // scene twice.
  EXPECT_EQ(countFrom(start, "scene.replace"), 1);
  EXPECT_EQ(trace.count("log counterabort"), 0);
}

TEST_F(MemoryPairs, LeavingCountsAsASkipOnlyByPrevOrNextBeforeTheThirdPair) {
  struct Case {
    const char* how;
    int pairs;  // found before leaving
    bool skip;
    const char* lands;
  } cases[] = {{"next", 2, true, "Game03Scene"},
               {"prev", 0, true, "Game02Scene"},
               {"home", 1, false, "MainMenuScene"},
               {"back", 3, false, "MainMenuScene"}};  // during the celebration
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Game08Scene* a = openGame();
    game->advance(3.6);
    for (int p = 0; p < c.pairs; ++p) findPairOf(faceDownCard());
    if (c.pairs == 3) {
      // Leaving has to come after the celebration has appeared, when its own move to the next
      // activity is still pending.
      ASSERT_TRUE(runUntil([&] { return a->celebration() != nullptr; }));
    }
    int start = int(trace.lines().size());
    std::string how = c.how;
    if (how == "back") game->key(engine::kKeyBack);
    if (how == "home") tapNode(a->homeButton());
    if (how == "next") tapNode(a->nextButton());
    if (how == "prev") tapNode(a->prevButton());
    EXPECT_EQ(trace.count("log counterabort"), c.skip ? 1 : 0);
    // Long enough for the celebration's own scene change to have come as well. A single
    // replacement, landing on the menu, shows that the back key called it off.
    game->advance(5);
    EXPECT_EQ(countFrom(start, "scene.replace"), 1);
    EXPECT_EQ(screenName(), c.lands);
  }
}
