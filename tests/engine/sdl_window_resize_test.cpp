// A window that changes size while the game runs (F11, a resize): the frame
// follows the window's pixels, the design resolution stays, and a click
// lands where the design area now shows. On SDL's offscreen video driver,
// which needs no display.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/director.h"
#include "engine/app/engine_session.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/input/event_listener.h"
#include "sdl_test_support.h"

namespace {

using engine::Size;
using engine::Vec2;

// SDL's offscreen driver for as long as it lives.
struct OffscreenVideo {
  OffscreenVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~OffscreenVideo() { unsetenv("SDL_VIDEODRIVER"); }
};

// The window the backend opened, found by its title.
SDL_Window* windowTitled(const char* title) {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::string(SDL_GetWindowTitle(w)) == title) return w;
  return nullptr;
}

SDL_Event mouseButton(Uint32 type, Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = int(at.x);
  e.button.y = int(at.y);
  return e;
}

TEST(SdlWindowResizeTest, FullScreenDrawsAtTheDisplaysPixelsAndClicksFollow) {
  OffscreenVideo video;
  sdltest::LogRecorder logs;
  auto dir = sdltest::scratchDir();
  engine::EngineSession session(engine::sdl::makeSdlBackend(), {dir.string(), dir.string()});
  engine::Backend& backend = session.backend();
  ASSERT_TRUE(backend.openView("resize", 640, 360));
  engine::Director& director = session.director();
  director.setView(std::make_unique<engine::View>("resize", backend.frameSize()));
  director.getView()->setDesignResolutionSize(1080, 640, engine::ResolutionPolicy::ExactFit);
  engine::Scene* scene = engine::Scene::create();
  std::vector<Vec2> heard;
  auto* listener = engine::TouchListener::create();
  listener->onTouchBegan = [&](engine::Touch* t) {
    heard.push_back(t->getLocation());
    return true;
  };
  director.getEventDispatcher().addListenerWithSceneGraphPriority(listener, scene);
  director.runWithScene(scene);
  session.frame();

  SDL_DisplayMode display{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0) << SDL_GetError();
  const Size whole(float(display.w), float(display.h));
  ASSERT_FALSE(whole.width == 640 && whole.height == 360);
  SDL_Window* window = windowTitled("resize");
  ASSERT_NE(window, nullptr);
  // The offscreen driver never gives a window back its size on leaving full
  // screen (a desktop's does), so the resize comes first.
  struct Step {
    const char* what;
    Size frame;
    bool f11;
  } steps[] = {{"a resize", {800, 450}, false}, {"full screen", whole, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.f11) {
      SDL_Event f11{};
      f11.type = SDL_KEYDOWN;
      f11.key.keysym.sym = SDLK_F11;
      SDL_PushEvent(&f11);
    } else {
      SDL_SetWindowSize(window, int(step.frame.width), int(step.frame.height));
    }
    for (int i = 0; i < 30 && !(director.getFrameSize().width == step.frame.width); ++i) session.frame();
    EXPECT_EQ(director.getFrameSize().width, step.frame.width);
    EXPECT_EQ(director.getFrameSize().height, step.frame.height);
    EXPECT_EQ(director.getWinSize().width, 1080);  // the design resolution stays
    EXPECT_EQ(director.getWinSize().height, 640);

    std::string path = (dir / "resized.png").string();
    ASSERT_TRUE(director.screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, int(step.frame.width));
    EXPECT_EQ(shot->h, int(step.frame.height));
    SDL_FreeSurface(shot);

    // A click a quarter in from the left and the top is at that place of the design area.
    heard.clear();
    Vec2 at(step.frame.width / 4, step.frame.height / 4);
    SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, at), up = mouseButton(SDL_MOUSEBUTTONUP, at);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    session.frame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].x, 1080 / 4.f, 1080 / step.frame.width);
    EXPECT_NEAR(heard[0].y, 640 * 3 / 4.f, 640 / step.frame.height);
  }
  for (const std::string& line : logs.lines) EXPECT_EQ(line.find("could not"), std::string::npos) << line;
}

}  // namespace
