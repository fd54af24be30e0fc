// A lost GL context, as a phone reports it after a pause: SDL sends
// SDL_RENDER_DEVICE_RESET (every texture gone) or SDL_RENDER_TARGETS_RESET
// (what the targets held is gone). Through the SDL backend on SDL's offscreen
// video driver, the next frame must show what the frame before showed: the
// pictures, a text, and a page turn's frozen page.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/director.h"
#include "engine/app/engine_session.h"
#include "engine/app/transition.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "sdl_test_support.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct OffscreenVideo {
  OffscreenVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~OffscreenVideo() { unsetenv("SDL_VIDEODRIVER"); }
};

// Frame pixels that differ by more than a rounding between two screenshots.
int differingPixels(const std::string& a, const std::string& b) {
  SDL_Surface* first = IMG_Load(a.c_str());
  SDL_Surface* second = IMG_Load(b.c_str());
  int differ = -1;
  if (first && second && first->w == second->w && first->h == second->h) {
    SDL_Surface* x = SDL_ConvertSurfaceFormat(first, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(second, SDL_PIXELFORMAT_ARGB8888, 0);
    differ = 0;
    for (int row = 0; row < x->h; ++row)
      for (int column = 0; column < x->w; ++column)
        if (!sdltest::near(sdltest::pixelAt(x, column, row), sdltest::pixelAt(y, column, row))) ++differ;
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
  }
  if (first) SDL_FreeSurface(first);
  if (second) SDL_FreeSurface(second);
  return differ;
}

class SdlRenderResetTest : public testing::TestWithParam<Uint32> {
 protected:
  void SetUp() override {
    sdltest::writeSolidPng("reset_red.png", 64, 64, {220, 40, 40, 255});
    sdltest::writeSolidPng("reset_green.png", 96, 48, {40, 200, 60, 160});  // blended
    sdltest::writeSolidPng("reset_back.png", 320, 180, {30, 60, 200, 255});
    ASSERT_TRUE(session.backend().openView("reset", 320, 180));
    director().setView(std::make_unique<engine::View>("reset", session.backend().frameSize()));
    director().getView()->setDesignResolutionSize(320, 180, engine::ResolutionPolicy::ExactFit);
  }

  engine::Director& director() { return session.director(); }

  engine::Scene* pictures(const char* background, const char* text) {
    engine::Scene* scene = engine::Scene::create();
    auto* back = engine::Sprite::create(background);
    back->setPosition({160, 90});
    back->setScale(2);  // drawn scaled: the software renderer keeps a scaled copy
    scene->addChild(back);
    for (auto [picture, x] : {std::pair{"reset_red.png", 60.f}, std::pair{"reset_green.png", 200.f}}) {
      auto* sprite = engine::Sprite::create(picture);
      sprite->setPosition({x, 100});
      scene->addChild(sprite);
    }
    auto* label = engine::Label::createWithTTF(text, kFont, 24);
    label->setPosition({160, 30});
    scene->addChild(label);
    return scene;
  }

  std::string screenshot(const char* name) {
    std::string path = (dir / name).string();
    EXPECT_TRUE(director().screenshot(path));
    return path;
  }

  void lose(Uint32 what) {
    SDL_Event event{};
    event.type = what;
    SDL_PushEvent(&event);
    session.frame();
  }

  OffscreenVideo video;
  sdltest::LogRecorder logs;
  std::filesystem::path dir = sdltest::scratchDir();
  engine::EngineSession session{engine::sdl::makeSdlBackend(), {dir.string(), dir.string()}};
};

TEST_P(SdlRenderResetTest, TheNextFrameShowsWhatTheFrameBeforeShowed) {
  director().runWithScene(pictures("reset_back.png", "Lamb"));
  session.frame();
  std::string before = screenshot("reset_before.png");
  uint64_t lostBefore = session.backend().render().contentsLostCount();
  lose(GetParam());
  EXPECT_EQ(session.backend().render().contentsLostCount(), lostBefore + 1);
  EXPECT_EQ(differingPixels(before, screenshot("reset_after.png")), 0);
  for (const std::string& line : logs.lines) EXPECT_EQ(line.find("could not"), std::string::npos) << line;
}

// A forward page turn pictures the screen being left once; after a loss that
// picture is gone and must be taken again. The turn is made slow, so that the
// frames around the loss show it at the same place.
TEST_P(SdlRenderResetTest, APageTurnPicturesItsFrozenPageAgain) {
  director().runWithScene(pictures("reset_back.png", "Lamb"));
  session.frame();
  director().replaceScene(engine::TransitionPageTurn::create(10000, pictures("reset_red.png", "Annie"), false));
  for (int i = 0; i < 3; ++i) session.frame();
  ASSERT_TRUE(director().isTransitioning());
  std::string before = screenshot("turn_before.png");
  lose(GetParam());
  EXPECT_EQ(differingPixels(before, screenshot("turn_after.png")), 0);
}

INSTANTIATE_TEST_SUITE_P(LostContext, SdlRenderResetTest,
                         testing::Values(Uint32(SDL_RENDER_DEVICE_RESET), Uint32(SDL_RENDER_TARGETS_RESET)),
                         [](const testing::TestParamInfo<Uint32>& info) {
                           return info.param == SDL_RENDER_DEVICE_RESET ? std::string("DeviceReset")
                                                                        : std::string("TargetsReset");
                         });

}  // namespace
