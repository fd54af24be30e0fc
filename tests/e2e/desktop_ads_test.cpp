// The host's ads as the desktop shows them: placeholders drawn over the real
// game, checked in headless screenshots taken on virtual time.
#include "runner/desktop_ads.h"

#include <SDL_image.h>

#include "app/jni_helpers.h"
#include "app/screens.h"
#include "engine/input/event_dispatcher.h"
#include "platform/host/host_activity.h"
#include "platform/services.h"
#include "tests/game/game_fixture.h"

using engine::Color3B;
using engine::Vec2;

// Reads the drawn result back from screenshots: pixelsIn() turns a design rectangle into frame
// pixels, and the three ...Shows() checks compare one pixel each with a fill colour taken from
// DesktopAds. The positions come from DesktopAds too, computed from the current visible size, so
// the checks hold at any frame size a test launches with.
class DesktopAdsTest : public GameTest {
 protected:
  // The colours in a design rectangle (a point: one colour) in a screenshot
  // of the current frame, row by row.
  std::vector<Color3B> pixelsIn(engine::Rect design) {
    // Each call writes over the same file, so the colours are copied out before returning and two
    // results can be compared later.
    std::string path = dataDir() + "/shot.png";
    EXPECT_TRUE(game->screenshot(path));
    SDL_Surface* raw = IMG_Load(path.c_str());
    // An empty result makes pixelAt() throw from at(0) instead of reading past the end.
    if (!raw) return {};
    // Four bytes a pixel whatever the PNG's own layout: the Uint32 cast and the shifts below rely
    // on it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    const engine::View& view = *game->director().getView();
    // Design y grows upwards and frame y downwards, so the rectangle's top left, (minX, maxY),
    // gives the first row and column.
    Vec2 a = view.designToFrame({design.minX(), design.maxY()}), b = view.designToFrame({design.maxX(), design.minY()});
    // An edge can map to one past the last pixel: in a 1280 wide shot, x = 1280 becomes 1279.
    auto clampX = [&](float x) { return std::clamp(int(x), 0, s->w - 1); };
    auto clampY = [&](float y) { return std::clamp(int(y), 0, s->h - 1); };
    std::vector<Color3B> colours;
    // Both ends are included, so a rectangle of no size still gives one pixel.
    for (int y = clampY(a.y); y <= clampY(b.y); ++y)
      for (int x = clampX(a.x); x <= clampX(b.x); ++x) {
        // The pitch is the length of a row in bytes and may include padding, so rows are stepped
        // by it and not by the width.
        Uint32 argb = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        colours.push_back({uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)});
      }
    SDL_FreeSurface(s);
    return colours;
  }
  Color3B pixelAt(Vec2 design) { return pixelsIn(engine::Rect(design.x, design.y, 0, 0)).at(0); }
  // Allows a difference of 2 in each channel: 100 and 102 are near, 100 and 103 are not.
  static bool near(Color3B a, Color3B b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  }
  engine::Size visible() { return game->director().getVisibleSize(); }
  // Points inside each placeholder's fill, clear of its border and its text.
  bool badgeShows() {
    // A point 12% in from the left edge at mid height: 12 units into a badge 100 wide.
    engine::Rect badge = DesktopAds::feedBadge(visible());
    return near(pixelAt({badge.minX() + 0.12f * badge.size.width, badge.midY()}), DesktopAds::kBadgeFill);
  }
  bool feedPanelShows() {
    engine::Rect panel = DesktopAds::feedPanel(visible());
    return near(pixelAt({panel.minX() + 16, panel.midY()}), DesktopAds::kFeedFill);
  }
  bool adBreakShows() {
    engine::Rect card = DesktopAds::interstitialCard(game->director().getVisibleSize());
    return near(pixelAt({card.minX() + 16, card.midY()}), DesktopAds::kCardFill);
  }
  Vec2 centre() { return {visible().width / 2, visible().height / 2}; }
  // Counts the touches that reach the game: a listener above everything the
  // screen itself listens with.
  void countGameTouches() {
    auto* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // Counts and claims in one expression: the count is above zero after the increment, so the
    // touch is taken and, being swallowed, goes no further down.
    listener->onTouchBegan = [this](engine::Touch*) { return ++gameTouches > 0; };
    engine::Node* topmost = engine::Node::create();
    // The listener's priority follows its node's place in the scene graph, hence the high z-order.
    game->screen()->addChild(topmost, 1000);
    game->director().getEventDispatcher().addListenerWithSceneGraphPriority(listener, topmost);
  }
  int gameTouches = 0;
};

TEST_F(DesktopAdsTest, TheFeedBadgeShowsUntilItIsHidden) {
  launchToMenu();
  struct Step {
    void (*call)();
    const char* traced;
    bool shows;
  } steps[] = {{JniHelpers::showKidozFeed, "host showKidozFeed", true},
               {JniHelpers::showKidozFeed, "host showKidozFeed", true},  // asking twice is harmless
               {JniHelpers::hideKidozFeed, "host hideKidozFeed", false},
               {JniHelpers::hideKidozFeed, "host hideKidozFeed", false}};
  for (const Step& step : steps) {
    // The trace keeps growing through the steps, so each one is checked by the difference. A
    // repeated show or hide is still traced, though the picture stays as it was.
    int before = trace.count(step.traced);
    step.call();
    game->advance(0.1);
    EXPECT_EQ(trace.count(step.traced), before + 1) << step.traced;
    EXPECT_EQ(badgeShows(), step.shows) << step.traced;
    EXPECT_FALSE(feedPanelShows()) << step.traced;
    EXPECT_FALSE(adBreakShows()) << step.traced;
  }
}

TEST_F(DesktopAdsTest, AClickOnTheBadgeShowsTheFeedPanelUntilTheNextClick) {
  launchToMenu();
  countGameTouches();
  JniHelpers::showKidozFeed();
  Vec2 badge = {DesktopAds::feedBadge(visible()).midX(), DesktopAds::feedBadge(visible()).midY()};
  // The steps run in order, each from the state the one before left. reachedTheGame is a running
  // total: it stays at 1 while clicks open and close the panel, and goes to 2 only with the click
  // that finds it closed.
  struct Step {
    const char* name;
    Vec2 at;
    bool panel;
    int reachedTheGame;
  } steps[] = {
      {"a click beside the badge is the game's", {badge.x + 40, badge.y}, false, 1},
      {"a click on the badge opens the panel", badge, true, 1},
      {"the next click closes it", centre(), false, 1},
      {"and the one after is the game's again", centre(), false, 2},
      {"the badge opens it again", badge, true, 2},
      {"a click on the badge closes it too", badge, false, 2},
  };
  for (const Step& step : steps) {
    game->tap(step.at);
    EXPECT_EQ(feedPanelShows(), step.panel) << step.name;
    EXPECT_TRUE(badgeShows()) << step.name;
    EXPECT_EQ(gameTouches, step.reachedTheGame) << step.name;
  }
  // Hiding the feed closes an open panel with it.
  game->tap(badge);
  JniHelpers::hideKidozFeed();
  game->advance(0.1);
  EXPECT_FALSE(badgeShows());
  EXPECT_FALSE(feedPanelShows());
  // Showing the feed again brings back the badge alone: the panel that was open before is not
  // restored.
  JniHelpers::showKidozFeed();
  game->advance(0.1);
  EXPECT_TRUE(badgeShows());
  EXPECT_FALSE(feedPanelShows());
}

// Under the badge lies nothing an activity lays out, at any display row: with
// the feed hidden, the pixels there stay the same when every piece of the
// screen is hidden but the backgrounds and the bars drawn across it.
TEST_F(DesktopAdsTest, TheBadgeHidesNothingAnActivityLaysOut) {
  // Aspect ratios from about 0.95 (1024x1079, taller than wide) to 2 (960x480).
  const std::pair<int, int> frames[] = {{1280, 720}, {2048, 1200}, {1024, 1079}, {1366, 1024}, {960, 480}, {800, 480}};
  for (auto [w, h] : frames) {
    launch(w, h);
    game->advance(1.6);
    engine::Rect badge = DesktopAds::feedBadge(visible());
    for (int number = 1; number <= 8; ++number) {
      SCOPED_TRACE("activity " + std::to_string(number) + " at " + std::to_string(w) + "x" + std::to_string(h));
      game->director().replaceScene(newActivityScene(number));
      game->advance(9.0);  // the intro: the pieces in place, activity 6's score heads up
      JniHelpers::hideKidozFeed();
      std::vector<Color3B> played = pixelsIn(badge);

      std::vector<engine::Node*> nodes{game->screen()}, pieces;
      // Walks the tree breadth first. The vector grows during the walk, so it is indexed: an
      // iterator could be invalidated by push_back.
      for (size_t i = 0; i < nodes.size(); ++i)
        for (engine::Node* child : nodes[i]->getChildren()) nodes.push_back(child);
      // A piece has a picture, is on screen and is narrower than half the visible width; wider
      // pictures count as backgrounds or bars and stay. Only shown nodes are collected, so making
      // them visible again afterwards restores the screen.
      for (engine::Node* node : nodes)
        if (!node->pictureName().empty() && node->isShownOnScreen() &&
            boxInWorld(node).size.width < visible().width / 2)
          pieces.push_back(node);
      // No time passes between the two screenshots, so animation cannot account for a difference.
      for (engine::Node* piece : pieces) piece->setVisible(false);
      std::vector<Color3B> bare = pixelsIn(badge);
      for (engine::Node* piece : pieces) piece->setVisible(true);

      ASSERT_EQ(played.size(), bare.size());
      int differing = 0;
      for (size_t i = 0; i < played.size(); ++i) differing += !near(played[i], bare[i]);
      EXPECT_EQ(differing, 0) << "of " << played.size() << " pixels under the badge";
    }
  }
}

TEST_F(DesktopAdsTest, TheAdBreakClosesByItselfAndTheGameRunsOnBeneath) {
  launchToMenu();
  bool timerFired = false;
  // Due one second into the break and looked at after two, to show that the screen keeps running
  // under the ad.
  game->screen()->scheduleOnce([&](float) { timerFired = true; }, 1.0f, "probe");
  JniHelpers::showKidozInterstitial();
  EXPECT_GE(trace.find("host showKidozInterstitial"), 0);
  EXPECT_TRUE(adBreakShows());
  game->advance(2.0);
  EXPECT_TRUE(timerFired) << "the screen's timers stop while the ad shows";
  // The break began 2.0 s ago. It must still show at 2.0 + 2.8 = 4.8 s and be gone at 5.1 s; had
  // this request started it afresh, it would still be up then.
  JniHelpers::showKidozInterstitial();  // a second request does not extend the break
  game->advance(2.8);
  EXPECT_TRUE(adBreakShows());
  game->advance(0.3);
  EXPECT_FALSE(adBreakShows());
}

TEST_F(DesktopAdsTest, ATapClosesTheAdBreakWithoutReachingTheGame) {
  launchToMenu();
  countGameTouches();
  JniHelpers::showKidozInterstitial();
  // Well short of the time at which the break ends by itself, so it is the tap that closes it.
  game->advance(0.5);
  game->tap(centre());
  EXPECT_EQ(gameTouches, 0);
  EXPECT_FALSE(adBreakShows());
  game->tap(centre());
  EXPECT_EQ(gameTouches, 1) << "once the break is closed, touches reach the game again";
}

TEST_F(DesktopAdsTest, AnUnknownHostCallLogsOnceAndShowsNothing) {
  launchToMenu();
  // Calls the host by class and method name, not through JniHelpers, to send a name the desktop
  // has no placeholder for.
  platform::services().host->callStaticVoid(platform::kHostActivityClass, "showKidozBanner");
  EXPECT_EQ(trace.count("log desktop ads: no placeholder for host call showKidozBanner"), 1);
  EXPECT_FALSE(badgeShows());
  EXPECT_FALSE(adBreakShows());
}
