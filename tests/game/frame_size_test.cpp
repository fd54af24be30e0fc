// The game at the frame sizes of every display row, and at a frame that
// changes size while it runs (full screen, a resize), checked in headless
// screenshots: what the frame shows is drawn, whatever part of the design
// area the frame cuts off, and a touch in frame pixels lands where the
// design area now shows.
#include "engine/backend/headless/headless_backend.h"
#include "game_fixture.h"
#include "screenshot_support.h"

namespace {

class FrameSizeTest : public GameTest {
 protected:
  Screenshot shot() { return takeScreenshot(*game, dataDir() + "/shot.png"); }
  // The share of pixels in a frame-pixel rectangle that are not black.
  static float litShare(const Screenshot& s, int x0, int y0, int x1, int y1) {
    return shareOf(s.get(), x0, y0, x1, y1, [](int r, int g, int b) { return r > 16 || g > 16 || b > 16; });
  }
  // From the menu's play button into the page turn, `seconds` into it.
  void turnThePageFromTheMenu(double seconds) {
    tapPicture("mainMenu/bn_play.png");
    for (int i = 0; i < 60 && !game->director().isTransitioning(); ++i) game->frame();
    ASSERT_TRUE(game->director().isTransitioning());
    game->advance(seconds);
  }
  // The window changes size: the next frame is drawn at the new size.
  void resizeFrame(int width, int height) {
    dynamic_cast<engine::HeadlessBackend&>(game->director().getBackend())
        .resizeFrame(engine::Size(float(width), float(height)));
    game->frame();
  }
  // A tap in frame pixels (y down), as the window hands it to the game.
  void tapFrame(engine::Vec2 at) {
    game->director().onTouch(engine::TouchPhase::Began, 0, at);
    game->advance(0.05);
    game->director().onTouch(engine::TouchPhase::Ended, 0, at);
  }
};

TEST_F(FrameSizeTest, ThePageBeingLeftShowsMidTurnAtEveryRow) {
  for (const Frame& f : kDisplayRows) {
    SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.height));
    launch(f.width, f.height);
    game->advance(1.6);
    turnThePageFromTheMenu(0.3);
    Screenshot s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, f.width);
    EXPECT_EQ(s->h, f.height);
    // The left tenth of the frame: the menu's page still lies flat there.
    EXPECT_GT(litShare(s, 0, 0, f.width / 10, f.height), 0.95f);
    game->advance(1);
    EXPECT_EQ(trace.count("log drawing failed"), 0);
  }
}

TEST_F(FrameSizeTest, AFrameThatChangesSizeIsDrawnAtItsPixelsAndTouchedThere) {
  struct Case {
    Frame launch, resized;
    float scaleX, scaleY;  // design units to frame pixels after the change
    engine::Size visible;  // the part of the design area the new frame shows
  } cases[] = {
      {{1280, 720}, {1920, 1080}, 1920 / 1080.f, 1080 / 640.f, {1080, 640}},  // full screen
      {{1280, 720}, {2560, 1600}, 2560 / 1080.f, 1600 / 640.f, {1080, 640}},  // a taller display
      {{960, 480}, {1920, 1080}, 2, 2, {960, 540}},                           // no border: the cut at the top shrinks
      {{1024, 600}, {800, 480}, 0.8f, 0.8f, {1000, 600}},                     // a smaller window: cut at the right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.launch.width) + "x" + std::to_string(c.launch.height) + " to " +
                 std::to_string(c.resized.width) + "x" + std::to_string(c.resized.height));
    launch(c.launch.width, c.launch.height);
    game->advance(1.6);
    engine::Size design = game->director().getWinSize();
    resizeFrame(c.resized.width, c.resized.height);
    const engine::View& view = *game->director().getView();
    EXPECT_EQ(view.getFrameSize().width, c.resized.width);
    EXPECT_EQ(view.getFrameSize().height, c.resized.height);
    EXPECT_EQ(game->director().getWinSize().width, design.width);  // the launch's design stays
    EXPECT_EQ(game->director().getWinSize().height, design.height);
    EXPECT_FLOAT_EQ(view.getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(view.getScaleY(), c.scaleY);
    EXPECT_FLOAT_EQ(view.getVisibleSize().width, c.visible.width);
    EXPECT_FLOAT_EQ(view.getVisibleSize().height, c.visible.height);
    EXPECT_EQ(trace.count("view.frame"), 2);

    Screenshot s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, c.resized.width);
    EXPECT_EQ(s->h, c.resized.height);

    // The play button, touched where the new frame shows it, starts activity 1.
    engine::Vec2 play = at("mainMenu/bn_play.png");
    engine::Vec2 pixel(play.x * c.scaleX, float(c.resized.height) - play.y * c.scaleY);
    tapFrame(pixel);
    EXPECT_GE(trace.find("scene.replace Game01Scene pageturn"), 0);
  }
}

TEST_F(FrameSizeTest, APageTurnGoesOnAtTheNewSizeWhenTheFrameChangesMidTurn) {
  launch(1280, 720);
  game->advance(1.6);
  turnThePageFromTheMenu(0.2);
  Screenshot before = shot();  // the frozen page is pictured at the old size
  ASSERT_NE(before, nullptr);
  resizeFrame(1920, 1080);
  game->advance(0.1);
  Screenshot s = shot();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1920);
  EXPECT_EQ(s->h, 1080);
  EXPECT_GT(litShare(s, 0, 0, 192, 1080), 0.95f);  // the page being left, pictured anew
  game->advance(1);
  EXPECT_EQ(trace.count("log drawing failed"), 0);
}

}  // namespace
