// The game at the frame sizes of every display row, checked in headless
// screenshots: what the frame shows is drawn, whatever part of the design
// area the frame cuts off.
#include <SDL_image.h>

#include "game_fixture.h"

namespace {

struct Frame {
  int width, height;
};
// One frame size from each row of the display table.
const Frame kDisplayRows[] = {{2560, 1440}, {2048, 1536}, {1920, 1080}, {1024, 600},
                              {1280, 720},  {960, 480},   {800, 480}};

class FrameSizeTest : public GameTest {
 protected:
  // A screenshot of the current frame (ARGB8888); null when none was taken.
  // The caller frees it.
  SDL_Surface* shot() {
    std::string path = dataDir() + "/shot.png";
    if (!game->screenshot(path)) return nullptr;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return argb;
  }
  // The share of pixels in a frame-pixel rectangle that are not black.
  static float litShare(SDL_Surface* s, int x0, int y0, int x1, int y1) {
    int lit = 0, all = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++all) {
        Uint32 argb = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        lit += ((argb >> 16) & 0xff) > 16 || ((argb >> 8) & 0xff) > 16 || (argb & 0xff) > 16;
      }
    return all ? float(lit) / float(all) : 0;
  }
  // From the menu's play button into the page turn, `seconds` into it.
  void turnThePageFromTheMenu(double seconds) {
    tapPicture("mainMenu/bn_play.png");
    for (int i = 0; i < 60 && !game->director().isTransitioning(); ++i) game->frame();
    ASSERT_TRUE(game->director().isTransitioning());
    game->advance(seconds);
  }
};

TEST_F(FrameSizeTest, ThePageBeingLeftShowsMidTurnAtEveryRow) {
  for (const Frame& f : kDisplayRows) {
    SCOPED_TRACE(std::to_string(f.width) + "x" + std::to_string(f.height));
    launch(f.width, f.height);
    game->advance(1.6);
    turnThePageFromTheMenu(0.3);
    SDL_Surface* s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, f.width);
    EXPECT_EQ(s->h, f.height);
    // The left tenth of the frame: the menu's page still lies flat there.
    EXPECT_GT(litShare(s, 0, 0, f.width / 10, f.height), 0.95f);
    SDL_FreeSurface(s);
    game->advance(1);
    EXPECT_EQ(trace.count("log drawing failed"), 0);
  }
}

}  // namespace
