// Both render devices refuse a picture whose header gives a side over 4096
// pixels before decoding it, with one log line; up to that size it loads.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/backend/headless/on_demand_render_device.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "sdl_test_support.h"

namespace {

// A PNG signature and IHDR of the given size and nothing else: enough to be
// refused, never enough to decode.
std::string writePngHeader(const std::string& name, uint32_t w, uint32_t h) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char((v >> shift) & 0xff);
  bytes += std::string("\x08\x06\0\0\0", 5);
  std::string path = (sdltest::scratchDir() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(PictureSize, PicturesOverFourThousandNinetySixASideAreRefusedByEveryDevice) {
  sdltest::LogRecorder log;
  std::unique_ptr<engine::RenderDevice> devices[] = {engine::sdl::makeOffscreenRenderDevice(),
                                                     std::make_unique<engine::OnDemandRenderDevice>()};
  struct Case {
    uint32_t w, h;
  } refused[] = {{4097, 10}, {10, 4097}, {12000, 12000}, {0xffffffffu, 1}};
  for (auto& device : devices) {
    for (const Case& c : refused) {
      log.lines.clear();
      std::string path = writePngHeader("big.png", c.w, c.h);
      EXPECT_FALSE(device->loadTexture(path).ok()) << c.w << "x" << c.h;
      ASSERT_EQ(log.lines.size(), 1u) << c.w << "x" << c.h;
      if (c.w <= INT32_MAX) {  // a side beyond int is no PNG header at all: the device's own line
        EXPECT_EQ(log.lines[0], "picture too large: " + path + " is " + std::to_string(c.w) + "x" +
                                    std::to_string(c.h) + ", at most 4096 a side");
      }
    }
    auto edge = device->loadTexture(sdltest::writeSolidPng("edge.png", 4096, 2, {1, 2, 3, 255}));
    EXPECT_TRUE(edge.ok());
    EXPECT_EQ(edge.width, 4096);
  }
}

}  // namespace
