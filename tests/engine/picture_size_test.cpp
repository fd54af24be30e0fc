// Both render devices refuse a picture whose header gives a side over 4096
// pixels before decoding it, with one log line; up to that size it loads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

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

// A 54-byte BMP whose header says 40000x40000 at 24 bits: a decoder that
// trusted it would ask for 4.8 GB.
std::string writeHugeBmpHeader(const std::string& name) {
  auto le32 = [](uint32_t v) {
    std::string b;
    for (int shift = 0; shift < 32; shift += 8) b += char((v >> shift) & 0xff);
    return b;
  };
  std::string bytes = "BM" + le32(54 + 3) + le32(0) + le32(54) + le32(40) + le32(40000) + le32(40000) +
                      std::string("\x01\0\x18\0", 4) + le32(0) + le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0) +
                      "\xff\xff\xff";
  std::string path = (sdltest::scratchDir() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Only PNG is decoded, and every refusal names the file and its reason;
// "missing" is kept for a file that is not there.
TEST(PictureSize, EveryDeviceSaysWhyAPictureDidNotLoad) {
  sdltest::LogRecorder log;
  const std::string png = sdltest::writeSolidPng("whole.png", 8, 8, {1, 2, 3, 255});
  std::string truncated;
  {
    std::ifstream in(png, std::ios::binary);
    truncated = std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 40);  // the header and a little
  }
  const std::string cut = (sdltest::scratchDir() / "cut.png").string();
  std::ofstream(cut, std::ios::binary) << truncated;
  const std::string jpeg = (sdltest::scratchDir() / "photo.png").string();
  std::ofstream(jpeg, std::ios::binary) << std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11);
  const std::string empty = (sdltest::scratchDir() / "empty.png").string();
  std::ofstream(empty).close();
  const std::string bmp = writeHugeBmpHeader("huge.bmp"), missing = (sdltest::scratchDir() / "absent.png").string();
  const std::string tall = writePngHeader("tall.png", 10, 40000);
  struct Case {
    std::string path, says;
    bool measuredOnly;  // the headless device reads the header only, so it cannot tell
  } cases[] = {
      {missing, "missing picture: " + missing, false},
      {bmp, "not a PNG picture: " + bmp, false},
      {jpeg, "not a PNG picture: " + jpeg, false},
      {empty, "not a PNG picture: " + empty, false},
      {tall, "picture too large: " + tall + " is 10x40000, at most 4096 a side", false},
      {cut, "unreadable picture: " + cut, true},
  };
  std::unique_ptr<engine::RenderDevice> devices[] = {engine::sdl::makeOffscreenRenderDevice(),
                                                     std::make_unique<engine::OnDemandRenderDevice>()};
  for (size_t d = 0; d < 2; ++d) {
    for (const Case& c : cases) {
      if (d == 1 && c.measuredOnly) continue;
      log.lines.clear();
      EXPECT_FALSE(devices[d]->loadTexture(c.path).ok()) << c.path;
      ASSERT_EQ(log.lines.size(), 1u) << c.path;
      EXPECT_EQ(log.lines[0], c.says) << "device " << d;
    }
  }
  // Fonts the same way: a file that is there but no font is not "missing".
  const std::string brokenFont = (sdltest::scratchDir() / "broken.ttf").string();
  std::ofstream(brokenFont) << "no font at all";
  for (const auto& [font, says] : {std::pair{brokenFont, "unreadable font: " + brokenFont},
                                   std::pair{missing + ".ttf", "missing font: " + missing + ".ttf"}}) {
    log.lines.clear();
    EXPECT_FALSE(devices[0]->renderText({font, 20, "hi", 0}).ok());
    ASSERT_EQ(log.lines.size(), 1u) << font;
    EXPECT_EQ(log.lines[0], says);
  }
}

}  // namespace
