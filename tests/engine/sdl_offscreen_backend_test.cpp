// The SDL devices on a virtual clock (the monkey's --sdl-devices): pictures
// are really decoded (a picture that is no PNG is refused by the decoder's
// check), ahead of time on the preparer's thread too, a frame is drawn every
// so often, sound goes through SDL_mixer, and the clock is virtual.
#include "engine/backend/sdl/sdl_offscreen_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/backend/sdl/sdl_audio_device.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "sdl_test_support.h"

namespace {

TEST(SdlOffscreenBackend, DecodesDrawsEveryFewFramesAndMixesOnAVirtualClock) {
  sdltest::LogRecorder log;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = engine::sdl::makeOffscreenBackend(engine::Size(64, 64), 3);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(backend->openView("Tovelark", 64, 64));
  EXPECT_FALSE(backend->realTime());

  auto* render = dynamic_cast<engine::sdl::SdlRenderDevice*>(&backend->render());
  ASSERT_NE(render, nullptr);
  auto* audio = dynamic_cast<engine::sdl::SdlAudioDevice*>(&backend->audio());
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->silent());

  std::vector<bool> drawn;
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(backend->waitNextFrame(), 1.0 / 60.0);
    drawn.push_back(render->drawing());
  }
  EXPECT_EQ(drawn, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_DOUBLE_EQ(backend->now(), 6.0 / 60.0);
  backend->setCapturing(true);  // a screenshot draws whatever the frame
  EXPECT_TRUE(render->drawing());
  backend->setCapturing(false);

  std::string red = sdltest::writeSolidPng("offscreen_red.png", 16, 8, {200, 30, 30, 255});
  std::string fake = (sdltest::scratchDir() / "offscreen_fake.png").string();
  std::ofstream(fake) << "BM not a picture";
  render->preparePictures({red});
  render->preparer().finish();
  engine::TextureInfo texture = render->loadTexture(red);
  EXPECT_TRUE(texture.ok());
  EXPECT_EQ(texture.width, 16);
  EXPECT_FALSE(render->loadTexture(fake).ok());
  EXPECT_EQ(log.lines, std::vector<std::string>{"not a PNG picture: " + fake});
}

}  // namespace
