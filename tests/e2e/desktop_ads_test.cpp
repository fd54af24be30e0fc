// The host's ads as the desktop shows them: placeholders drawn over the real
// game, checked in headless screenshots taken on virtual time.
#include <SDL_image.h>

#include "app/jni_helpers.h"
#include "engine/input/event_dispatcher.h"
#include "platform/host/host_activity.h"
#include "platform/services.h"
#include "runner/desktop_ads.h"
#include "tests/game/game_fixture.h"

using engine::Color3B;
using engine::Vec2;

class DesktopAdsTest : public GameTest {
 protected:
  // The colour at a design point in a screenshot of the current frame.
  Color3B pixelAt(Vec2 design) {
    std::string path = dataDir() + "/shot.png";
    EXPECT_TRUE(game->screenshot(path));
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    Vec2 p = game->director().getView()->designToFrame(design);
    int x = std::clamp(int(p.x), 0, s->w - 1), y = std::clamp(int(p.y), 0, s->h - 1);
    Uint32 argb = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_FreeSurface(s);
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)};
  }
  static bool near(Color3B a, Color3B b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  }
  // Points inside each placeholder's fill, clear of its border and its text.
  bool feedShows() {
    engine::Rect strip = DesktopAds::feedStrip(game->director().getVisibleSize());
    return near(pixelAt({strip.maxX() - 10, strip.midY()}), DesktopAds::kFeedFill);
  }
  bool adBreakShows() {
    engine::Rect card = DesktopAds::interstitialCard(game->director().getVisibleSize());
    return near(pixelAt({card.minX() + 16, card.midY()}), DesktopAds::kCardFill);
  }
  Vec2 centre() {
    engine::Size v = game->director().getVisibleSize();
    return {v.width / 2, v.height / 2};
  }
};

TEST_F(DesktopAdsTest, TheFeedStripShowsUntilItIsHidden) {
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
    int before = trace.count(step.traced);
    step.call();
    game->advance(0.1);
    EXPECT_EQ(trace.count(step.traced), before + 1) << step.traced;
    EXPECT_EQ(feedShows(), step.shows) << step.traced;
    EXPECT_FALSE(adBreakShows()) << step.traced;
  }
}

TEST_F(DesktopAdsTest, TheAdBreakClosesByItselfAndTheGameRunsOnBeneath) {
  launchToMenu();
  bool timerFired = false;
  game->screen()->scheduleOnce([&](float) { timerFired = true; }, 1.0f, "probe");
  JniHelpers::showKidozInterstitial();
  EXPECT_GE(trace.find("host showKidozInterstitial"), 0);
  EXPECT_TRUE(adBreakShows());
  game->advance(2.0);
  EXPECT_TRUE(timerFired) << "the screen's timers stop while the ad shows";
  JniHelpers::showKidozInterstitial();  // a second request does not extend the break
  game->advance(2.8);
  EXPECT_TRUE(adBreakShows());
  game->advance(0.3);
  EXPECT_FALSE(adBreakShows());
}

TEST_F(DesktopAdsTest, ATapClosesTheAdBreakWithoutReachingTheGame) {
  launchToMenu();
  int gameTouches = 0;
  auto* listener = engine::TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [&](engine::Touch*) { return ++gameTouches > 0; };
  engine::Node* topmost = engine::Node::create();  // above everything the screen itself listens with
  game->screen()->addChild(topmost, 1000);
  game->director().getEventDispatcher().addListenerWithSceneGraphPriority(listener, topmost);

  JniHelpers::showKidozInterstitial();
  game->advance(0.5);
  game->tap(centre());
  EXPECT_EQ(gameTouches, 0);
  EXPECT_FALSE(adBreakShows());
  game->tap(centre());
  EXPECT_EQ(gameTouches, 1) << "once the break is closed, touches reach the game again";
}

TEST_F(DesktopAdsTest, AnUnknownHostCallLogsOnceAndShowsNothing) {
  launchToMenu();
  platform::services().host->callStaticVoid(platform::kHostActivityClass, "showKidozBanner");
  EXPECT_EQ(trace.count("log desktop ads: no placeholder for host call showKidozBanner"), 1);
  EXPECT_FALSE(feedShows());
  EXPECT_FALSE(adBreakShows());
}
