/*
 * Drives the main menu inside the running game and checks its music, layout, animation, showcase
 * draw, buttons and back key. The tests reach the menu with launchToMenu(), act by touch, tap or
 * key, and judge the result by the scene's nodes and state and by the trace lines written since a
 * mark(). The mark has to be taken after the launch and just before the action, or lines from
 * building the menu would count as its effects. Time moves only through advance() and frame(), so
 * waits are chosen to outlast the transitions.
 */
#include <map>

#include "activities/drag_activities.h"
#include "engine/app/transition.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/key_codes.h"
#include "engine/input/touch_phase.h"
#include "menu/showcase_draw.h"
#include "menu_fixture.h"
#include "runner/scene_query.h"

using engine::TouchPhase;

namespace {
// The order matters: the tune is stopped before it is preloaded and played, which is what makes it
// start from the beginning. Other lines may stand between these, since findInOrder skips them.
const std::vector<std::string> kMenuTuneRestart{"host hideKidozFeed", "audio.music.volume 1", "audio.music.stop",
                                                "audio.music.preload audio/bg_common.mp3",
                                                "audio.music.play audio/bg_common.mp3 loop"};

// Index after the last of `expected`, found one after another from `from`; -1 when one is missing.
int findInOrder(const TraceRecorder& trace, const std::vector<std::string>& expected, int from) {
  for (const auto& line : expected) {
    from = trace.find(line, from);
    if (from < 0) return -1;
    // Steps past the match, so a line expected twice has to occur twice.
    ++from;
  }
  return from;
}
}  // namespace

TEST_F(MenuTest, EveryVisitHidesTheFeedAndStartsTheMenuTuneFromTheBeginning) {
  launchToMenu();
  int first = findInOrder(trace, kMenuTuneRestart, 0);
  ASSERT_GE(first, 0) << "first visit";
  // first is one past the play line, so equality means that the scene change is the very next
  // line.
  EXPECT_LE(first, trace.find("scene.replace MainMenuScene"));  // built before the fade starts

  // Into activity 1 and back, as its home button does.
  tapPicture("mainMenu/bn_play.png");
  game->advance(1.1);
  ASSERT_NE(screenAs<Game01Scene>(), nullptr);
  // Taken before the return, so the first visit's lines cannot satisfy the second search.
  int back = mark();
  game->director().replaceScene(engine::TransitionPageTurn::create(1, newScreenScene(ScreenName::kMainMenu), true));
  game->advance(1.1);
  ASSERT_NE(menu(), nullptr);
  EXPECT_GE(findInOrder(trace, kMenuTuneRestart, back), 0) << "second visit";
  EXPECT_EQ(engine::AudioEngine::getInstance().getCurrentMusic(), "audio/bg_common.mp3");
  EXPECT_TRUE(engine::AudioEngine::getInstance().isMusicPlaying());
}

TEST_F(MenuTest, LayoutFollowsTheBackgroundAndTheVisibleSize) {
  launchToMenu();
  MainMenuScene* m = menu();
  ASSERT_NE(m, nullptr);
  engine::Size visible = game->director().getVisibleSize();
  float vw = visible.width, vh = visible.height;
  // The offsets below are fractions of the background as scaled on screen, not of the visible
  // size, so the character and both play buttons stay on their spots in the picture.
  engine::Size bg = m->background()->getBoundingBox().size;
  auto near = [](engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };

  EXPECT_TRUE(near(m->background()->getPosition(), {vw / 2, vh / 2}));
  EXPECT_TRUE(near(m->character()->getPosition(), {vw / 2 + 0.25f * bg.width, vh / 2 - 0.2f * bg.height}));
  EXPECT_TRUE(
      near(picture("mainMenu/bn_play_1.png")->getParent()->getPosition(), {vw / 2, vh / 2 - 0.094f * bg.height}));
  EXPECT_TRUE(near(picture("mainMenu/bn_play.png")->getParent()->getPosition(), {vw / 2, vh / 2 - 0.17f * bg.height}));
  engine::Rect showcase = m->showcasePicture()->getBoundingBox();
  EXPECT_TRUE(near(showcase.origin, {0, 0}));
  EXPECT_TRUE(near(m->showcaseButton()->getPosition(), m->showcasePicture()->getPosition()));
  engine::Size info = m->infoButton()->getContentSize();
  // The position is the button's centre, so half its size from the left and from the top puts it
  // flush in the upper left corner.
  EXPECT_TRUE(near(m->infoButton()->getPosition(), {info.width / 2, vh - info.height / 2}));

  struct Z {
    engine::Node* node;
    int z;
  } zs[] = {{m->background(), 0}, {m->character(), 0},       {m->showcaseButton(), 4},
            {m->infoButton(), 5}, {m->showcasePicture(), 9}, {m->lockScreen(), 10}};
  for (const Z& c : zs) EXPECT_EQ(c.node->getLocalZOrder(), c.z) << c.node->pictureName();
  // The gate's menu is the last child: above the pulsing play button's menu of the same z.
  EXPECT_EQ(m->getChildren().back(), m->lockScreen());
  EXPECT_FALSE(m->lockScreen()->isVisible());
}

TEST_F(MenuTest, CharacterRunsItsNineFramesAndTheSecondPlayButtonPulses) {
  launchToMenu();
  std::vector<std::string> frames;
  float largest = 0;
  engine::Node* pulsing = picture("mainMenu/bn_play.png")->getParent();
  for (int i = 0; i < 120; ++i) {  // two seconds
    std::string shown = menu()->character()->pictureName();
    // Keeps a picture only when it changes, so however many game frames one lasts, the list holds
    // the sequence alone.
    if (frames.empty() || frames.back() != shown) frames.push_back(shown);
    largest = std::max(largest, pulsing->getScale());
    game->frame();
  }
  std::vector<std::string> cycle;
  for (int k = 1; k <= 9; ++k) cycle.push_back("7_ch3_" + std::to_string(k) + ".png");
  // Sampling may begin in the middle of a cycle; the comparison starts at the first picture 1 and
  // wraps, so index 9 has to show picture 1 again.
  auto start = std::find(frames.begin(), frames.end(), "7_ch3_1.png");
  ASSERT_NE(start, frames.end());
  for (size_t i = 0; start + i < frames.end(); ++i) EXPECT_EQ(start[i], cycle[i % 9]) << i;
  EXPECT_NEAR(largest, 1.1f, 0.01f);
  EXPECT_GE(pulsing->getScale(), 1.0f);
}

// Picture 1 has weight 4 and six others weight 1, so of 400 draws 4/10 = 160 and 1/10 = 40 are
// expected. Seeds 1 to 400 are fixed, which makes the counts repeatable; the bounds leave room for
// chance.
TEST_F(MenuTest, ShowcaseDrawNeverShowsFourFiveOrSixAndFavoursPictureOne) {
  std::map<int, int> shown;
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    launchToMenu(seed);
    int n = menu()->state().showcaseNumber;
    ++shown[n];
    EXPECT_NE(picture(showcasePicturePath(n)), nullptr) << "seed " << seed;
  }
  // count() leaves the map alone, where shown[excluded] would insert the key it is asking about.
  for (int excluded : {4, 5, 6}) EXPECT_EQ(shown.count(excluded), 0u) << excluded;
  for (int n : {2, 3, 7, 8, 9, 10}) {
    EXPECT_GE(shown[n], 20) << n;  // 40 expected of 400
    EXPECT_LE(shown[n], 65) << n;
    EXPECT_GT(shown[1], 2.5 * shown[n]) << "picture 1 against " << n;  // four times as often
  }
  EXPECT_GE(shown[1], 120);  // 160 expected
  EXPECT_LE(shown[1], 200);
}

TEST_F(MenuTest, EitherPlayButtonOpensActivityOneUnderAForwardPageTurnOnce) {
  struct Case {
    const char* picture;
    float across;  // where to tap across the button's width (the pulsing one covers the other's middle)
  } cases[] = {{"mainMenu/bn_play_1.png", 0.1f}, {"mainMenu/bn_play.png", 0.5f}};
  for (const Case& c : cases) {
    launchToMenu();
    engine::Rect box = boxInWorld(picture(c.picture));
    // The pulsing button lies over the middle of the other, so that one is tapped a tenth in from
    // its left edge.
    engine::Vec2 at{box.minX() + c.across * box.size.width, box.midY()};
    int from = mark();
    game->tap(at);
    EXPECT_EQ(menuSays(from), (std::vector<std::string>{"audio.effect audio/button.mp3",
                                                        "scene.replace Game01Scene pageturn 1 forward"}))
        << c.picture;
    game->advance(0.3);
    game->tap(at);  // during the page turn
    // With the 0.3 s before the second tap this makes 1.3 s, past the one-second page turn, so a
    // second scene change would have shown by now.
    game->advance(1);
    EXPECT_EQ(trace.count("scene.replace Game01Scene"), 1) << c.picture;
    EXPECT_NE(screenAs<Game01Scene>(), nullptr) << c.picture;
  }
}

TEST_F(MenuTest, ParentsButtonsOpenTheGateTheMomentTheFingerGoesDown) {
  struct Case {
    const char* opener;
    int purpose;
    const char* label;
    // How many click sounds one touch gives: the info button plays its click twice.
    int clicks;
  } cases[] = {{kShowcase, 1, "MORE APPS BUTTON tapped", 1}, {kInfo, 2, "INFO BUTTON tapped", 2}};
  for (const Case& c : cases) {
    launchToMenu();
    engine::Vec2 at = this->at(c.opener);
    size_t recorded = game->analytics->events.size();
    int from = mark();
    game->touch(TouchPhase::Began, at);
    EXPECT_TRUE(gateShown()) << c.opener;
    EXPECT_EQ(menu()->state().gatePurpose, c.purpose);
    std::vector<std::string> expected = eventLines("button tap", c.label);
    expected.insert(expected.end(), c.clicks, "audio.effect audio/button.mp3");
    EXPECT_EQ(menuSays(from), expected) << c.opener;  // analytics and audio

    auto& events = game->analytics->events;
    // Stops here on a wrong count, since the two events after the old end are indexed next.
    ASSERT_EQ(events.size(), recorded + 2);
    EXPECT_EQ(events[recorded], (platform::RecordedAnalyticsEvent{
                                    .service = "ga", .name = "MAIN MENU", .action = "button tap", .label = c.label}));
    EXPECT_EQ(events[recorded + 1],
              (platform::RecordedAnalyticsEvent{
                  .service = "flurry", .name = "MAIN MENU", .params = {{"action", "button tap"}, {"label", c.label}}}));

    int lifted = mark();
    game->advance(0.05);
    game->touch(TouchPhase::Ended, at);  // the lift belongs to the button: it neither closes nor reopens
    EXPECT_TRUE(gateShown());
    EXPECT_TRUE(menuSays(lifted).empty()) << menuSays(lifted)[0];
  }
}

TEST_F(MenuTest, BackKeyClicksAndEndsTheRunOtherKeysOnlyLog) {
  struct Case {
    int code;
    std::vector<std::string> then;
  } cases[] = {{engine::kKeyBack, {"audio.effect audio/button.mp3", "app.end"}}, {4, {}}, {66, {}}};
  for (const Case& c : cases) {
    launchToMenu();
    int from = mark();
    game->key(c.code);
    std::vector<std::string> expected{"log Key with keycode " + std::to_string(c.code) + " pressed"};
    expected.insert(expected.end(), c.then.begin(), c.then.end());
    // Compares the whole trace since the key, so a key without an action must leave its log line
    // and nothing else.
    EXPECT_EQ(since(from), expected) << c.code;
    EXPECT_EQ(game->ended(), !c.then.empty()) << c.code;
  }
}

// The first back key silences the layer's own key handling, while its children go on receiving
// touches.
TEST_F(MenuTest, BackKeyPausesOnlyTheLayersOwnListeners) {
  launchToMenu();
  game->key(engine::kKeyBack);
  // A second back (should the host deliver one before the app closes) is not heard.
  int from = mark();
  game->key(engine::kKeyBack);
  EXPECT_TRUE(since(from).empty()) << since(from)[0];
  // The children keep theirs: a touch still reaches the showcase button.
  game->touch(TouchPhase::Began, at(kShowcase));
  EXPECT_TRUE(gateShown());
}
