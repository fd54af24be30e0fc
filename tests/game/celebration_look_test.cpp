// What the star burst looks like on screen, measured in headless
// screenshots 0.6 s into a celebration, with the burst and at the same moment
// without it, at one frame size of every display row.
#include <cstdlib>

#include "activity_fixture.h"
#include "screenshot_support.h"

namespace {

bool nearWhite(int r, int g, int b) { return r >= 240 && g >= 240 && b >= 240; }

// The share of the frame where the two pictures differ visibly.
float changedShare(const SDL_Surface* a, const SDL_Surface* b) {
  int changed = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      Uint32 p = pixelAt(a, x, y), q = pixelAt(b, x, y);
      for (int shift : {16, 8, 0})
        if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > 24) {
          ++changed;
          break;
        }
    }
  return float(changed) / float(a->w * a->h);
}

class CelebrationLookTest : public ActivityTest {};

// Overlapping stars stay stars instead of adding up to a white glare, and on
// the half-size design they cover the share of the screen they cover on the
// full one (sizes and travel halved with the pictures).
TEST_F(CelebrationLookTest, TheStarBurstAddsNoGlareAndCoversTheSameShareAtEveryRow) {
  float fullDesignCover = 0;
  for (const Frame& f : {kDisplayRows[4], kDisplayRows[0], kDisplayRows[1], kDisplayRows[2], kDisplayRows[3],
                         kDisplayRows[5], kDisplayRows[6]}) {
    SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.height));
    launch(f.width, f.height);
    game->advance(1.6);
    ActivityScene* a = enterActivity(1);
    game->advance(4);
    a->fn_stars();
    game->advance(0.6);
    Screenshot with = takeScreenshot(*game, dataDir() + "/with.png");
    a->celebration()->setVisible(false);
    Screenshot without = takeScreenshot(*game, dataDir() + "/without.png");
    ASSERT_TRUE(with && without);
    const float added = shareOf(with.get(), 0, 0, f.width, f.height, nearWhite) -
                        shareOf(without.get(), 0, 0, f.width, f.height, nearWhite);
    EXPECT_LE(added, 0.02f);
    // Counted in full-size pictures' units of area, as the visible area
    // differs between the rows.
    engine::Size visible = game->director().getVisibleSize();
    const float k = game->director().getFileUtils().getPictureScale();
    const float cover = changedShare(with.get(), without.get()) * (visible.width / k) * (visible.height / k);
    if (fullDesignCover == 0) fullDesignCover = cover;  // 1280x720 comes first
    EXPECT_GT(cover, 0.75f * fullDesignCover);
    EXPECT_LT(cover, 1.33f * fullDesignCover);
    RecordProperty("burst_" + std::to_string(f.width) + "x" + std::to_string(f.height),
                   std::to_string(added) + " near-white, " + std::to_string(cover) + " units covered");
  }
}

}  // namespace
