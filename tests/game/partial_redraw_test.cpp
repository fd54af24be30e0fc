// The game's own frames drawn again only where they changed are, pixel for
// pixel, the frames drawn whole: through a sticker being dragged, the star
// burst and a page turn, at a frame where pictures are scaled and at one
// where they are drawn at their own size.
#include <cstring>
#include <functional>

#include "activity_fixture.h"
#include "engine/backend/headless/on_demand_render_device.h"
#include "screenshot_support.h"

namespace {

class PartialRedrawGameTest : public ActivityTest {
 protected:
  // After `between` and a frame, the frame drawn where it changed since the
  // last capture, then the same frame drawn whole: the rows where the two differ.
  int rowsThatDifferFromWhole(const std::function<void()>& between) {
    auto& device = dynamic_cast<engine::OnDemandRenderDevice&>(game->director().getBackend().render());
    if (between) between();
    game->frame();
    Screenshot partial = takeScreenshot(*game, dataDir() + "/partial.png");
    // What is drawn alike two frames running is drawn from a copy from then
    // on, which may round a level apart: the same frame is drawn again where
    // it changed until no more copies are made, so that the whole frame
    // draws each call the way the partial one did.
    for (int again = 0; again < 8 && partial; ++again) {
      Screenshot next = takeScreenshot(*game, dataDir() + "/partial.png");
      if (!next) return -1;
      bool same = rowsThatDiffer(*partial, *next) == 0;
      partial = std::move(next);
      if (same) break;
    }
    device.setRedrawWhole(true);
    Screenshot whole = takeScreenshot(*game, dataDir() + "/whole.png");
    device.setRedrawWhole(false);
    if (!partial || !whole) return -1;
    return rowsThatDiffer(*partial, *whole);
  }
  static int rowsThatDiffer(const SDL_Surface& a, const SDL_Surface& b) {
    int rows = 0;
    for (int y = 0; y < a.h; ++y)
      rows += std::memcmp(static_cast<Uint8*>(a.pixels) + y * a.pitch, static_cast<Uint8*>(b.pixels) + y * b.pitch,
                          size_t(a.w) * 4) != 0;
    return rows;
  }
  void expectSameAsWhole(const char* moment, const std::function<void()>& between = {}) {
    // The first capture only gives the next one a frame to differ from.
    ASSERT_GE(rowsThatDifferFromWhole({}), 0);
    EXPECT_EQ(rowsThatDifferFromWhole(between), 0) << moment;
  }
};

TEST_F(PartialRedrawGameTest, FramesDrawnWhereTheyChangedEqualWholeFrames) {
  for (const Frame& f : {kDisplayRows[4], kDisplayRows[1]}) {
    SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.height));
    launch(f.width, f.height);
    game->advance(1.6);
    ActivityScene* a = enterActivity(1);
    game->advance(2);
    expectSameAsWhole("settled");
    engine::Vec2 from = at("common/holder.png"), to = at("game_1/1_final2.png");
    game->touch(engine::TouchPhase::Began, from);
    game->touch(engine::TouchPhase::Moved, (from + to) * 0.5f);
    game->advance(0.1);
    expectSameAsWhole("a sticker dragged", [&] { game->touch(engine::TouchPhase::Moved, (from + to * 3) * 0.25f); });
    game->touch(engine::TouchPhase::Ended, to);
    a->fn_stars();
    game->advance(0.6);
    expectSameAsWhole("the star burst");
    game->key(engine::kKeyBack);
    game->advance(0.5);
    expectSameAsWhole("mid page turn");
  }
}

}  // namespace
