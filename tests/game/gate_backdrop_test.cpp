// The gate's dark backdrop lies over the whole design area at every frame
// size the display table knows: a tap anywhere around the panel closes the
// gate and reaches nothing of the menu beneath.
#include <string>
#include <vector>

#include "menu_fixture.h"

namespace {
struct Frame {
  int w, h;
  const char* row;
};
// One frame or more for each row of the display table, the tall 1024-wide ones too.
const Frame kFrames[] = {{2560, 1440, "1"},
                         {2048, 1200, "2"},
                         {1920, 1080, "3"},
                         {1024, 600, "4"},
                         {1024, 1079, "4, tallest"},
                         {1366, 1024, "4, 1024 high"},
                         {1280, 720, "5"},
                         {960, 480, "6"},
                         {800, 480, "7"}};
}  // namespace

TEST_F(MenuTest, TheBackdropCoversTheDesignAreaAtEveryFrameSize) {
  for (const Frame& f : kFrames) {
    SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h) + ", row " + f.row);
    launch(f.w, f.h);
    game->advance(1.6);
    ASSERT_NE(menu(), nullptr);
    engine::Size design = game->director().getWinSize();
    engine::Size visible = game->director().getVisibleSize();
    engine::Rect cover = boxInWorld(menu()->lockBackdrop());
    EXPECT_LE(cover.minX(), 0);
    EXPECT_LE(cover.minY(), 0);
    EXPECT_GE(cover.maxX(), design.width);
    EXPECT_GE(cover.maxY(), design.height);

    // The corners of what the player sees, the info button under the backdrop among them.
    const engine::Vec2 taps[] = {
        {0, 0}, {visible.width, 0}, {0, visible.height}, {visible.width, visible.height}, at(kInfo)};
    for (engine::Vec2 p : taps) {
      openGate(kShowcase);
      std::array<int, 3> question = menu()->state().askedDigits;
      int from = mark();
      game->tap(p);
      game->advance(0.1);
      EXPECT_EQ(menuSays(from), eventLines("button tap", "PARENT LOCK CLOSE tapped")) << p.x << "," << p.y;
      EXPECT_FALSE(gateShown()) << p.x << "," << p.y;
      EXPECT_EQ(menu()->state().askedDigits, question) << "no new question: the opener was not reached";
    }
  }
}
