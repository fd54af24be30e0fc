// Pictures decoded ahead on the device's worker thread: they become textures
// between frames, load without decoding, go when no longer asked for, and a
// picture that cannot be read still says so when it is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/backend/sdl/sdl_render_device.h"
#include "sdl_test_support.h"

namespace {

using sdltest::near;
using sdltest::pixelAt;

TEST(PicturePreparation, PreparedPicturesAreTexturesBeforeTheyAreLoaded) {
  sdltest::LogRecorder log;
  auto device = engine::sdl::makeOffscreenRenderDevice();
  std::string red = sdltest::writeSolidPng("prep_red.png", 16, 8, {200, 30, 30, 255});
  std::string blue = sdltest::writeSolidPng("prep_blue.png", 8, 8, {30, 30, 200, 255});
  std::string broken = (sdltest::scratchDir() / "prep_broken.png").string();
  std::ofstream(broken) << "not a picture";

  device->preparePictures({red, blue, broken});
  device->preparer().finish();
  device->setDrawing(true);
  // Between frames the decoded pictures become textures, a few at a time.
  for (int i = 0; i < 10 && device->texturesAhead() < 2; ++i) {
    device->beginFrame(64, 64);
    device->endFrame();
  }
  EXPECT_EQ(device->texturesAhead(), 2u);

  // Asked for again without the blue one: it goes.
  device->preparePictures({red, broken});
  EXPECT_EQ(device->texturesAhead(), 1u);

  engine::TextureInfo texture = device->loadTexture(red);
  ASSERT_TRUE(texture.ok());
  EXPECT_EQ(texture.width, 16);
  EXPECT_EQ(device->texturesAhead(), 0u);
  device->beginFrame(64, 64);
  auto q = sdltest::quad(0, 0, 16, 8);
  device->drawTriangles(texture.id, engine::BlendMode::Alpha, q.v, 4, q.i, 6);
  device->endFrame();
  SDL_Surface* frame = device->copyFramePixels();
  EXPECT_TRUE(near(pixelAt(frame, 8, 4), {200, 30, 30, 255}));
  SDL_FreeSurface(frame);

  EXPECT_TRUE(device->loadTexture(blue).ok());  // let go of ahead of time, still loads
  EXPECT_FALSE(device->loadTexture(broken).ok());
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "not a PNG picture: " + broken), 1);
}

}  // namespace
