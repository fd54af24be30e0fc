// The page turn on screen: the screen being left is frozen, so a forward
// turn pictures its page once; a backward turn's page is the screen being
// entered, which moves, so it is pictured every frame. Either way the flat
// part of the page covers what lies under it.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/transition.h"
#include "engine/scene/sprite.h"
#include "engine_fixture.h"

namespace {

class PageTurnTest : public EngineTest {
 protected:
  // A scene of one white picture over the whole design area, tinted.
  engine::Scene* tintedScene(engine::Color3B tint, engine::Sprite** picture) {
    engine::Scene* scene = engine::Scene::create();
    auto* sprite = engine::Sprite::create("white.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setColor(tint);
    scene->addChild(sprite);
    *picture = sprite;
    return scene;
  }
  // The colour of the frame at a frame pixel (y down), from a screenshot.
  SDL_Color frameAt(int x, int y) {
    std::string path = dataDir() + "/frame.png";
    EXPECT_TRUE(director().screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    SDL_Color c{};
    if (!shot) return c;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_GetRGBA(static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x], argb->format, &c.r, &c.g, &c.b, &c.a);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    return c;
  }
  // Along a row the page is one run from the left edge: an uncovered pixel
  // (blue) with the page on both sides of it is a seam. Counted every 24 rows.
  int seamsInFrame() {
    std::string path = dataDir() + "/frame.png";
    EXPECT_TRUE(director().screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    if (!shot) return -1;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    int seams = 0;
    for (int y = 0; y < argb->h; y += 24) {
      const Uint32* row = static_cast<const Uint32*>(argb->pixels) + y * (argb->pitch / 4);
      auto onPage = [&](int x) { return (row[x] & 0xff) == 0; };  // no blue
      int lastOnPage = -1;
      for (int x = argb->w - 1; x >= 0 && lastOnPage < 0; --x)
        if (onPage(x)) lastOnPage = x;
      for (int x = 0; x < lastOnPage; ++x) seams += !onPage(x);
    }
    SDL_FreeSurface(argb);
    return seams;
  }
  void writeWhitePicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 640, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, (assetDir() + "/white.png").c_str());
    SDL_FreeSurface(s);
  }
};

TEST_F(PageTurnTest, AForwardPageIsPicturedOnceABackwardOneEveryFrame) {
  writeWhitePicture();
  struct Case {
    bool backwards;
    int framesIn;  // until a quarter of the page is left to turn: its left part lies flat
    bool pageChangeShows;
  } cases[] = {{false, 15, false}, {true, 45, true}};
  for (const auto& c : cases) {
    engine::Sprite *oldPicture = nullptr, *newPicture = nullptr;
    director().replaceScene(tintedScene({200, 0, 0}, &oldPicture));
    frames(2);
    engine::Scene* next = tintedScene({0, 0, 200}, &newPicture);
    director().replaceScene(engine::TransitionPageTurn::create(1, next, c.backwards));
    frames(c.framesIn);
    engine::Sprite* page = c.backwards ? newPicture : oldPicture;
    SDL_Color before = frameAt(20, 320);
    EXPECT_EQ(before.r, c.backwards ? 0 : 200) << c.backwards;
    EXPECT_EQ(before.b, c.backwards ? 200 : 0) << c.backwards;
    page->setColor({0, 200, 0});  // only a moving page may change
    frames(1);
    SDL_Color after = frameAt(20, 320);
    EXPECT_EQ(after.g == 200, c.pageChangeShows) << c.backwards;
    frames(90 - c.framesIn);  // the turn ends
  }
}

// The page's pieces fall between whole pixels at these frames; wherever the
// page lies, no pixel column of what is under it shows through the page.
TEST_F(PageTurnTest, NoColumnOfTheScreenUnderShowsThroughTheTurningPage) {
  writeWhitePicture();
  for (engine::Size frameSize : {engine::Size(1280, 720), engine::Size(1620, 1080)}) {
    dynamic_cast<engine::HeadlessBackend&>(director().getBackend()).resizeFrame(frameSize);
    frames(1);
    ASSERT_EQ(director().getFrameSize().width, frameSize.width);
    for (bool backwards : {false, true}) {
      SCOPED_TRACE(std::to_string(int(frameSize.width)) + (backwards ? " backwards" : " forwards"));
      engine::Sprite *picture = nullptr, *other = nullptr;
      // The page is red, the screen under it blue, either way round.
      director().replaceScene(
          tintedScene(backwards ? engine::Color3B{0, 0, 200} : engine::Color3B{200, 0, 0}, &picture));
      frames(2);
      engine::Scene* next = tintedScene(backwards ? engine::Color3B{200, 0, 0} : engine::Color3B{0, 0, 200}, &other);
      director().replaceScene(engine::TransitionPageTurn::create(1, next, backwards));
      for (int frame = 0; frame < 60; frame += 3) {
        frames(3);
        EXPECT_EQ(seamsInFrame(), 0) << "frame " << frame;
      }
      frames(40);  // the turn ends
    }
  }
}

}  // namespace
