/*
 * Launches the game at various frame sizes and checks the display choice, the first-start report,
 * two stored counters, the splash and the frame loop. The first test calls chooseDisplay directly;
 * the others go through launch() and then read the trace, the recorded analytics events or the
 * key-value store. A second launch() inside a test plays a later start: stored values carry over,
 * while the trace and the event list begin again, so indices and counts taken before it no longer
 * apply.
 */
#include "app/app_shell.h"
#include "app/display_policy.h"
#include "engine/storage/key_value_store.h"
#include "game_fixture.h"

using engine::ResolutionPolicy;

// Pins the precedence between rows where a size could fit several: 1024x1000 goes to row 4 and
// keeps its own size as the design, 960x640 takes row 5, and 960x480 falls to row 6.
TEST(DisplayPolicy, EveryRowAndItsEdges) {
  struct Case {
    float w, h;
    int row;
    float dw, dh;
    ResolutionPolicy policy;
  } cases[] = {
      {2560, 1440, 1, 1080, 640, ResolutionPolicy::ExactFit},
      {2048, 1536, 1, 1080, 640, ResolutionPolicy::ExactFit},  // height first, though w is 2048
      {2048, 1200, 2, 1024, 768, ResolutionPolicy::NoBorder},
      {1200, 2048, 1, 1080, 640, ResolutionPolicy::ExactFit},  // portrait: h >= 1440 wins
      {1920, 1080, 3, 1080, 640, ResolutionPolicy::ExactFit},
      {1024, 600, 4, 1024, 600, ResolutionPolicy::NoBorder},
      {1024, 1000, 4, 1024, 1000, ResolutionPolicy::NoBorder},
      {1280, 720, 5, 1080, 640, ResolutionPolicy::ExactFit},
      {960, 640, 5, 1080, 640, ResolutionPolicy::ExactFit},  // h >= 540 before w == 960
      {960, 480, 6, 960, 640, ResolutionPolicy::NoBorder},
      {800, 480, 7, 540, 320, ResolutionPolicy::ExactFit},
      {480, 320, 7, 540, 320, ResolutionPolicy::ExactFit},
  };
  for (const Case& c : cases) {
    DisplayChoice d = chooseDisplay(c.w, c.h);
    EXPECT_EQ(d.row, c.row) << c.w << "x" << c.h;
    EXPECT_EQ(d.designWidth, c.dw) << c.w << "x" << c.h;
    EXPECT_EQ(d.designHeight, c.dh) << c.w << "x" << c.h;
    EXPECT_EQ(d.policy, c.policy) << c.w << "x" << c.h;
    // Row 7, the smallest frames, looks in 1x before 2x and halves its pictures; the other rows
    // use 2x alone at full scale. The vectors compare element by element, so the search order
    // counts too.
    std::vector<std::string> paths = c.row == 7 ? std::vector<std::string>{"1x", "2x"} : std::vector<std::string>{"2x"};
    EXPECT_EQ(d.searchPaths, paths);
    EXPECT_EQ(d.pictureScale, c.row == 7 ? 0.5f : 1.0f) << c.w << "x" << c.h;
  }
}

TEST_F(GameTest, EachRowShowsItsDesignAndPolicyInTheTrace) {
  struct Case {
    int w, h;
    const char* design;
    const char* paths;
  } cases[] = {{2560, 1440, "view.design 1080x640 exactfit", "search.paths 2x"},
               {2048, 1200, "view.design 1024x768 noborder", "search.paths 2x"},
               {1920, 1080, "view.design 1080x640 exactfit", "search.paths 2x"},
               {1024, 600, "view.design 1024x600 noborder", "search.paths 2x"},
               {1280, 720, "view.design 1080x640 exactfit", "search.paths 2x"},
               {960, 480, "view.design 960x640 noborder", "search.paths 2x"},
               {800, 480, "view.design 540x320 exactfit", "search.paths 1x,2x"}};
  // The seven frames give rows 1 to 7 of the display table, one launch each.
  for (const Case& c : cases) {
    launch(c.w, c.h);
    int design = trace.find(c.design);
    EXPECT_GE(design, 0) << c.design;
    // A missing design line would leave design at -1 and let this comparison pass on the paths
    // alone, hence the check before it.
    EXPECT_GT(trace.find(c.paths), design) << c.paths;
  }
}

TEST_F(GameTest, NoBorderShowsTheVisiblePartFromTheDesignOrigin) {
  launch(2048, 1200);  // 1024x768 at scale 2: 600 of the 768 rows are visible
  engine::View* view = game->director().getView();
  // The larger of 2048/1024 = 2 and 1200/768 = 1.5625 is the scale, so 1200/2 = 600 rows show.
  // Frame y runs down and design y runs up: the frame's bottom left is design (0, 0), not (0, 84)
  // as centring the 768 rows would give.
  EXPECT_EQ(view->getVisibleSize(), engine::Size(1024, 600));
  EXPECT_EQ(view->frameToDesign({0, 1200}), engine::Vec2(0, 0));
  EXPECT_EQ(view->frameToDesign({2048, 0}), engine::Vec2(1024, 600));
}

TEST_F(GameTest, FirstLaunchIsRecordedAndReportedOnceThenNeverAgain) {
  launch();
  std::vector<std::string> expected{"store.set firsttime 1", "store.flush",
                                    "analytics.ga App launched for the first time|||0",
                                    "analytics.flurry App launched for the first time"};
  int first = trace.find(expected[0]);
  ASSERT_GE(first, 0);
  // Counting on from the first match demands four adjacent lines: the flag is stored and flushed
  // before either service hears of the launch.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(trace.lines()[first + i].text(), expected[i]);
  ASSERT_EQ(game->analytics->events.size(), 4u);  // both inits, then one event each
  EXPECT_EQ(game->analytics->events[0].service, "flurry.init");
  EXPECT_EQ(game->analytics->events[1].service, "ga.init");
  EXPECT_EQ(game->analytics->events[2].name, "App launched for the first time");
  EXPECT_EQ(game->analytics->events[3].service, "flurry");

  launch();
  // The two inits still happen on this launch but leave no trace line, so the trace count is 0
  // while the event list holds 2.
  EXPECT_EQ(trace.count("analytics."), 0);
  EXPECT_EQ(trace.count("store.set firsttime"), 0);
  EXPECT_EQ(game->analytics->events.size(), 2u);  // the inits only
}

TEST_F(GameTest, CountersStartAtZeroEveryLaunchAndWrapWithTheirLogLines) {
  launch();
  AppShell& app = game->app();
  EXPECT_EQ(app.musicChoice, MusicChoice::kOwnTunes);
  for (int i = 0; i < 5; ++i) app.incKidozCounterAbort();
  for (int i = 0; i < 3; ++i) app.incKidozCounterComplete();
  std::vector<std::string> logs;
  for (auto& l : trace.texts("log"))
    if (l.find("counter") != std::string::npos) logs.push_back(l);
  // A log line carries the value found before the call. The fifth abort finds 4 and leaves 1; the
  // third complete finds 2 and leaves 0, so the two counters wrap differently.
  EXPECT_EQ(logs, (std::vector<std::string>{"log counterabort 0", "log counterabort 1", "log counterabort 2",
                                            "log counterabort 3", "log counterabort 4", "log countercomplete 0",
                                            "log countercomplete 1", "log countercomplete 2"}));
  auto& store = engine::KeyValueStore::getInstance();
  EXPECT_EQ(store.getIntegerForKey(kAbortedCounterKey), 1);
  EXPECT_EQ(store.getIntegerForKey(kCompletedCounterKey), 0);

  app.incKidozCounterComplete();
  app.incKidozCounterComplete();
  for (int i = 0; i < 3; ++i) app.incKidozCounterAbort();  // 2 and 4 left behind
  launch();
  EXPECT_GE(trace.find("store.set kidozCounter-Completed 0"), 0);
  EXPECT_GE(trace.find("store.set kidozCounter-Aborted 0"), 0);
  EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey(kCompletedCounterKey), 0);
  EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey(kAbortedCounterKey), 0);
}

TEST_F(GameTest, AnyOtherStoredCounterValueIsSimplyIncremented) {
  launch();
  auto& store = engine::KeyValueStore::getInstance();
  // 7 lies beyond the 2 at which this counter wraps, which shows that the wrap depends on the
  // exact value and not on a limit being passed.
  store.setIntegerForKey(kCompletedCounterKey, 7);
  game->app().incKidozCounterComplete();
  EXPECT_EQ(store.getIntegerForKey(kCompletedCounterKey), 8);
  EXPECT_GE(trace.find("log countercomplete 7"), 0);
}

TEST_F(GameTest, SplashShowsForOneSecondThenFadesHalfASecondIntoTheMenu) {
  launch();
  int run = trace.find("scene.run SplashScene");
  ASSERT_GE(run, 0);
  EXPECT_EQ(trace.lines()[run].time, 0.0);
  game->advance(0.99);
  EXPECT_EQ(trace.find("scene.replace"), -1);
  game->advance(0.1);
  int replace = trace.find("scene.replace MainMenuScene fade 0.5");
  ASSERT_GE(replace, 0);
  // A scene change falls on a frame, so one and a half frames at 60 per second, 0.025 s, are
  // allowed around the full second.
  EXPECT_NEAR(trace.lines()[replace].time, 1.0, 1.5 / 60);
  EXPECT_TRUE(game->director().isTransitioning());
  // 0.99 + 0.1 + 0.55 = 1.64 s, past the end of the fade at about 1.5 s.
  game->advance(0.55);
  EXPECT_FALSE(game->director().isTransitioning());
  EXPECT_NE(screenAs<engine::Layer>(), nullptr);
  EXPECT_EQ(static_cast<engine::Scene*>(game->screen())->getScreenName(), "MainMenuScene");
}

TEST_F(GameTest, BackgroundStopsTheFrameLoopAndForegroundRestartsIt) {
  launch();
  game->background();
  game->advance(3);  // the splash would have moved on by now
  EXPECT_EQ(trace.find("scene.replace"), -1);
  game->foreground();
  // Long enough for the splash's whole second even if none of it had run before the pause.
  game->advance(1.1);
  EXPECT_GE(trace.find("scene.replace MainMenuScene"), 0);
  EXPECT_GE(trace.find("app.background"), 0);
  EXPECT_GE(trace.find("app.foreground"), 0);
}
