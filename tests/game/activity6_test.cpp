// Activity 6, tap the lambs, played through the real game.
#include <cmath>
#include <set>
#include <vector>

#include "activities/game06_scene.h"
#include "activity_fixture.h"
#include "engine/app/director.h"
#include "engine/scene/particle_system.h"

using engine::Vec2;

namespace {
engine::Size pictureSize(const char* path) {
  return engine::Director::getInstance().getTextureCache().addImage(path)->size();
}
constexpr double kFrame = 1 / 60.0;

::testing::AssertionResult near(Vec2 a, Vec2 b) {
  if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}
}  // namespace

class LambField : public ActivityTest {
 protected:
  Game06Scene* openField(uint64_t seed = 1) {
    openActivity(6, seed);
    return field();
  }
  Game06Scene* field() { return screenAs<Game06Scene>(); }
  // The lamb that is up now, or 0.
  int lambUp() {
    for (int k = 1; k <= 6; ++k)
      if (field()->state().lambUp[k]) return k;
    return 0;
  }
  // Runs the game until a lamb has just popped; returns it (0 when none came in 10 s).
  int waitForPop() {
    for (int i = 0; i < 600 && lambUp() == 0; ++i) game->advance(kFrame);
    return lambUp();
  }
  Vec2 hidingPlace(int k) {
    engine::Size bg = pictureSize("game_6/6_bg1.png");
    const Vec2 offsets[] = {{-0.26f, -0.088f},  {0, -0.088f}, {0.272f, -0.088f},
                            {-0.363f, -0.265f}, {0, -0.265f}, {0.344f, -0.265f}};
    engine::Size view = field()->getContentSize();
    return {view.width / 2 + offsets[k - 1].x * bg.width, view.height / 2 + offsets[k - 1].y * bg.height};
  }
  // A lamb that popped, waited out: its duck and the next pop.
  void tapLamb(int k) { tapNode(field()->lamb(k)); }
  // Pops until the tenth hit, tapping each lamb as it comes up.
  void hitTen() {
    while (field()->state().hits < 10) {
      int k = waitForPop();
      ASSERT_NE(k, 0);
      tapLamb(k);
    }
  }
};

TEST_F(LambField, TheSceneryTheLambsAndTheScoreBarAreLaidOut) {
  Game06Scene* f = openField();
  engine::Size view = f->getContentSize();
  float vw = view.width, vh = view.height;
  float H = pictureSize("game_6/6_bg1.png").height;
  struct Scenery {
    engine::Sprite* sprite;
    const char* picture;
    int z;
  } scenery[] = {{f->backHill(), "game_6/6_bg2.png", 3}, {f->frontHill(), "game_6/6_bg3.png", 5}};
  for (const Scenery& s : scenery) {
    EXPECT_EQ(s.sprite->pictureName(), s.picture);
    EXPECT_EQ(s.sprite->getLocalZOrder(), s.z);
  }
  EXPECT_EQ(f->backHill()->getPosition(), Vec2(vw / 2, vh / 2 - 0.048f * H));
  // The front hill hangs directly below the back hill.
  EXPECT_FLOAT_EQ(f->frontHill()->getBoundingBox().maxY(), f->backHill()->getBoundingBox().minY());
  EXPECT_FLOAT_EQ(f->frontHill()->getPositionX(), vw / 2);

  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("lamb " + std::to_string(k));
    engine::Sprite* lamb = f->lamb(k);
    bool back = k <= 3;
    EXPECT_EQ(lamb->getPosition(), hidingPlace(k));
    EXPECT_EQ(lamb->getLocalZOrder(), back ? 2 : 4);
    EXPECT_FLOAT_EQ(lamb->getScale(), back ? 0.8f : 1.0f);
    EXPECT_EQ(lamb->pictureName(), "6_lamb_1.png");
    EXPECT_FLOAT_EQ(f->lift(k), (back ? 0.5f : 0.6f) * lamb->getContentSize().height);
  }
  // Every lamb runs its own sixteen-frame loop.
  std::set<std::string> frames;
  for (int i = 0; i < 72; ++i) {  // 1.2 s, frame by frame
    game->advance(kFrame);
    frames.insert(f->lamb(4)->pictureName());
  }
  EXPECT_EQ(frames.size(), 16u);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(f->lamb(k)->getNumberOfRunningActions(), 1u);

  engine::Sprite* bar = f->scoreBar();
  EXPECT_EQ(bar->pictureName(), "game_6/6_holder.png");
  EXPECT_EQ(bar->getLocalZOrder(), 9);
  EXPECT_EQ(bar->getPosition(), Vec2(vw / 2, -bar->getContentSize().height / 2));  // just below the screen
  float headWidth = pictureSize("game_6/6_head_1.png").width;
  float gap = (vw - 10 * headWidth) / 11;
  EXPECT_FLOAT_EQ(f->state().headWidth, headWidth);
  EXPECT_FLOAT_EQ(f->state().headGap, gap);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(f->head(i)->pictureName(), "game_6/6_head_1.png");
    EXPECT_EQ(f->head(i)->getLocalZOrder(), 10);
    EXPECT_EQ(f->head(i)->getPosition(), Vec2(i * gap + (i - 0.5f) * headWidth, bar->getPositionY()));
  }
  EXPECT_FLOAT_EQ(f->head(10)->getBoundingBox().maxX() + gap, vw);

  // After the question and the tune the bar slides up onto the bottom edge; a second later the first lamb pops.
  game->advance(1.0 + 3.5 + 0.6 - 72 * kFrame);
  EXPECT_FLOAT_EQ(bar->getBoundingBox().minY(), 0);
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(f->head(i)->getPositionY(), bar->getPositionY());
  EXPECT_EQ(lambUp(), 0);
  EXPECT_EQ(f->state().popSounds, 1);
}

TEST_F(LambField, TenHitsColourTenHeadsAndLeadToActivitySeven) {
  Game06Scene* f = openField();
  for (int hit = 1; hit <= 10; ++hit) {
    SCOPED_TRACE("hit " + std::to_string(hit));
    int last = f->state().lastLamb;
    trace.clear();
    int k = waitForPop();
    ASSERT_NE(k, 0);
    EXPECT_NE(k, last) << "never the lamb shown just before";
    EXPECT_EQ(f->state().currentLamb, k);
    EXPECT_EQ(trace.count("audio.effect audio/6_up.mp3"), 1);
    game->advance(0.35);
    EXPECT_FLOAT_EQ(f->lamb(k)->getPositionY(), hidingPlace(k).y + f->lift(k));
    tapLamb(k);
    EXPECT_EQ(f->state().hits, hit);
    EXPECT_EQ(f->state().lastLamb, k);
    EXPECT_EQ(trace.count("audio.effect audio/0_lamb_"), 1);
    for (int i = 1; i <= 10; ++i)
      EXPECT_EQ(f->head(i)->pictureName(), i <= hit ? "game_6/6_head_2.png" : "game_6/6_head_1.png") << i;
  }
  // The tenth hit is the win, counted at once; then the end: the bar's
  // buttons fade and stop answering, the score bar slides away, the final picture comes.
  EXPECT_TRUE(f->isCompleted());
  EXPECT_EQ(trace.count("log countercomplete"), 1);
  EXPECT_EQ(stored(kCompletedCounterKey), 1);
  game->advance(0.5);
  EXPECT_EQ(trace.count("log countercomplete"), 1);
  std::vector<engine::MenuItemImage*> buttons{f->prevButton(),     f->nextButton(),     f->homeButton(),
                                              f->questionButton(), f->soundOneButton(), f->soundTwoButton()};
  for (auto* b : buttons) EXPECT_FALSE(b->isEnabled());
  ASSERT_NE(f->finalPicture(), nullptr);
  EXPECT_EQ(f->finalPicture()->pictureName(), "game_6/6_final.png");
  EXPECT_EQ(f->finalPicture()->getLocalZOrder(), 9);
  EXPECT_LT(f->finalPicture()->getOpacity(), 128) << "it fades in from 1";
  game->advance(0.6);
  EXPECT_EQ(f->finalPicture()->getOpacity(), 255);
  for (auto* b : buttons) EXPECT_EQ(b->getOpacity(), 0);
  EXPECT_FLOAT_EQ(f->scoreBar()->getBoundingBox().maxY(), 0);
  EXPECT_EQ(f->lamb(f->state().lastLamb)->getOpacity(), 0) << "the tenth lamb stays faded";

  game->advance(0.5);  // 1 s after the end
  EXPECT_EQ(trace.count("audio.effect audio/right_"), 1);
  ASSERT_NE(f->celebration(), nullptr);
  EXPECT_EQ(f->celebration()->getLocalZOrder(), 10);
  game->advance(2.0);
  EXPECT_EQ(trace.count("scene.replace"), 1);
  EXPECT_GE(trace.find("scene.replace Game07Scene pageturn 1 forward"), 0);
  EXPECT_EQ(trace.count("log counterabort"), 0);
  EXPECT_EQ(trace.count("audio.effect audio/6_up.mp3"), 1) << "no lamb pops after the tenth hit";
  settle();
  EXPECT_EQ(screenName(), "Game07Scene");
}

// A hit stops the pending duck: the lamb fades instead, goes back behind its hill, and one new lamb pops.
TEST_F(LambField, ALambHitWhileRisingFadesWithoutDucking) {
  Game06Scene* f = openField();
  int k = waitForPop();
  ASSERT_NE(k, 0);
  ASSERT_NE(f->hideAction(), nullptr);
  game->advance(0.1);
  EXPECT_LT(f->lamb(k)->getPositionY(), hidingPlace(k).y + f->lift(k)) << "still rising";
  trace.clear();
  tapLamb(k);
  EXPECT_EQ(f->state().hits, 1);
  EXPECT_EQ(f->state().lambUp[k], 0);
  EXPECT_EQ(f->hideAction(), nullptr);
  game->advance(0.5);  // faded, reset, and the next one pops
  EXPECT_TRUE(near(f->lamb(k)->getPosition(), hidingPlace(k)));
  EXPECT_EQ(f->lamb(k)->getOpacity(), 255);
  int next = lambUp();
  EXPECT_NE(next, 0);
  EXPECT_NE(next, k);
  game->advance(1.8);  // the new lamb's own duck is still ahead
  EXPECT_EQ(trace.count("audio.effect audio/6_up.mp3"), 1);
  EXPECT_EQ(trace.count("audio.effect audio/6_down.mp3"), 0);
  EXPECT_EQ(lambUp(), next);
}

TEST_F(LambField, AnUntappedLambDucksAndTheNextIsAlwaysAnother) {
  Game06Scene* f = openField(3);
  int k = waitForPop();
  ASSERT_NE(k, 0);
  trace.clear();
  game->advance(2.05);
  EXPECT_EQ(lambUp(), 0);
  EXPECT_EQ(f->state().lastLamb, k);
  EXPECT_EQ(trace.count("audio.effect audio/6_down.mp3"), 1);
  game->advance(0.25);  // the duck is over; the next pop is still to come
  EXPECT_TRUE(near(f->lamb(k)->getPosition(), hidingPlace(k)));
  // Many pops in a row: never the same lamb twice running, and every lamb has its turn.
  std::set<int> seen{k};
  int previous = k;
  for (int pop = 0; pop < 40; ++pop) {
    int now = waitForPop();
    ASSERT_NE(now, 0);
    EXPECT_NE(now, previous);
    seen.insert(now);
    previous = now;
    game->advance(2.1);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(f->state().hits, 0);
  // Before the first pop any lamb may come.
  std::set<int> firsts;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    openField(seed);
    firsts.insert(waitForPop());
  }
  EXPECT_GT(firsts.size(), 1u);
  EXPECT_EQ(firsts.count(0), 0u);
}

TEST_F(LambField, TapsOnAnythingButARaisedLambDoNothing) {
  enum Where { kHiddenLamb, kDuckingLamb, kScenery, kScoreBar };
  for (Where where : {kHiddenLamb, kDuckingLamb, kScenery, kScoreBar}) {
    SCOPED_TRACE(where);
    Game06Scene* f = openField();
    int k = waitForPop();
    ASSERT_NE(k, 0);
    game->advance(0.35);  // fully up
    Vec2 at;
    if (where == kHiddenLamb)  // a hidden lamb clear of the raised one
      for (int j = 1; j <= 6; ++j)
        if (j != k && !f->lamb(k)->getBoundingBox().containsPoint(centreInWorld(f->lamb(j))))
          at = centreInWorld(f->lamb(j));
    if (where == kScenery) at = {f->getContentSize().width / 2, f->getContentSize().height * 0.7f};
    if (where == kScoreBar) at = centreInWorld(f->scoreBar());
    if (where == kDuckingLamb) {
      game->advance(1.7);
      at = centreInWorld(f->lamb(k));
    }
    trace.clear();
    game->tap(at);
    EXPECT_EQ(f->state().hits, 0);
    EXPECT_EQ(trace.count("audio.effect audio/0_lamb_"), 0);
    EXPECT_EQ(f->head(1)->pictureName(), "game_6/6_head_1.png");
  }
}

TEST_F(LambField, TheQuestionSilencesThePopSoundsUntilTheButtonsReturn) {
  Game06Scene* f = openField();
  waitForPop();
  trace.clear();
  tapNode(f->questionButton());
  EXPECT_EQ(trace.count("audio.effect audio/6_qn.mp3"), 1);
  EXPECT_EQ(f->state().popSounds, 0);
  std::set<int> popped;
  for (int i = 0; i < 200; ++i) {  // 3.3 s of the replay
    game->advance(kFrame);
    if (lambUp()) popped.insert(lambUp());
  }
  EXPECT_GE(popped.size(), 2u) << "the lambs keep popping";
  EXPECT_EQ(trace.count("audio.effect audio/6_up.mp3"), 0);
  EXPECT_EQ(trace.count("audio.effect audio/6_down.mp3"), 0);
  game->advance(0.3);
  EXPECT_EQ(f->state().popSounds, 1);
  EXPECT_TRUE(f->questionButton()->isEnabled());
  game->advance(5);
  EXPECT_GE(trace.count("audio.effect audio/6_up.mp3"), 1);
  EXPECT_GE(trace.count("audio.effect audio/6_down.mp3"), 1);
}

// The tenth hit is the win: a press in the half second before the bar closes
// leaves without a skip, and the completion is counted.
TEST_F(LambField, LeavingBeforeTheTenthHitIsASkipAndAfterItTheBarIsClosed) {
  struct Case {
    const char* leave;
    int hitsFirst;
    double thenWait;  // after the last hit, before the press
    int skips;
    const char* lands;
  } cases[] = {{"next", 3, 0.6, 1, "Game07Scene"},   {"prev", 3, 0.6, 1, "Game05Scene"},
               {"home", 3, 0.6, 0, "MainMenuScene"}, {"back", 3, 0.6, 0, "MainMenuScene"},
               {"next", 10, 0.6, 0, "Game07Scene"},  {"next", 10, 0.1, 0, "Game07Scene"},
               {"prev", 10, 0.1, 0, "Game05Scene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.leave) + " " + std::to_string(c.thenWait) + " s after " + std::to_string(c.hitsFirst) +
                 " hits");
    Game06Scene* f = openField();
    while (f->state().hits < c.hitsFirst) {
      int k = waitForPop();
      ASSERT_NE(k, 0);
      tapLamb(k);
    }
    game->advance(c.thenWait);
    trace.clear();
    std::string leave = c.leave;
    if (leave == "back")
      game->key(engine::kKeyBack);
    else
      tapNode(leave == "next" ? f->nextButton() : leave == "prev" ? f->prevButton() : f->homeButton());
    bool barClosed = c.hitsFirst == 10 && c.thenWait > 0.5;
    if (barClosed) {
      EXPECT_EQ(trace.count("scene.replace"), 0) << "the closed bar does not answer";
      game->advance(3);  // the activity moves on by itself
    }
    EXPECT_EQ(trace.count("scene.replace"), 1);
    EXPECT_EQ(trace.count("log counterabort"), c.skips);
    EXPECT_EQ(stored(kAbortedCounterKey), c.skips);
    EXPECT_EQ(stored(kCompletedCounterKey), c.hitsFirst == 10 ? 1 : 0);
    settle();
    EXPECT_EQ(screenName(), c.lands);
  }
}
