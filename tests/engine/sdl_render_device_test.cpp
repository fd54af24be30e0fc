// The SDL render device, offscreen: what it draws, how it batches, render
// targets, screenshots, text, and bad input. Needs no display.
#include "engine/backend/sdl/sdl_render_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "sdl_test_support.h"

namespace {

using engine::BlendMode;
using engine::sdl::SdlRenderDevice;
using sdltest::near;
using sdltest::pixelAt;
using sdltest::quad;
using sdltest::show;

constexpr int kW = 1280, kH = 720;
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class SdlRenderDeviceTest : public ::testing::Test {
 public:  // the table cases below act on the fixture
  sdltest::LogRecorder log;
  std::unique_ptr<SdlRenderDevice> device = engine::sdl::makeOffscreenRenderDevice();

  void draw(engine::TextureId texture, BlendMode blend, const sdltest::Quad& q) {
    device->drawTriangles(texture, blend, q.v, 4, q.i, 6);
  }
  // The finished frame's pixels; freed with the test.
  SDL_Surface* frame() {
    SDL_Surface* s = device->copyFramePixels();
    frames_.emplace_back(s, SDL_FreeSurface);
    return s;
  }

 private:
  std::vector<std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> frames_;
};

TEST_F(SdlRenderDeviceTest, OpensWithoutAnyDisplayAndDrawsOnlyWhenAsked) {
  EXPECT_TRUE(device->isOpen());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_FALSE(device->drawing());
  device->setDrawing(true);
  EXPECT_TRUE(device->drawing());
}

TEST_F(SdlRenderDeviceTest, TexturedQuadLandsWhereDrawnTintedByVertexColour) {
  auto texture = device->loadTexture(sdltest::writeSolidPng("red.png", 4, 4, {200, 40, 40, 255}));
  ASSERT_TRUE(texture.ok());
  EXPECT_EQ(texture.width, 4);
  struct Case {
    SDL_Color vertex, inside;
  } cases[] = {
      {{255, 255, 255, 255}, {200, 40, 40, 255}},  // untinted
      {{128, 255, 255, 255}, {100, 40, 40, 255}},  // red halved
      {{255, 255, 255, 128}, {100, 20, 20, 255}},  // half transparent over black
  };
  for (const auto& c : cases) {
    device->beginFrame(kW, kH);
    draw(texture.id, BlendMode::Alpha, quad(100, 50, 40, 30, c.vertex));
    device->endFrame();
    SDL_Surface* f = frame();
    EXPECT_TRUE(near(pixelAt(f, 120, 65), c.inside)) << show(pixelAt(f, 120, 65));
    for (auto [x, y] : {std::pair{97, 65}, {143, 65}, {120, 47}, {120, 83}})
      EXPECT_TRUE(near(pixelAt(f, x, y), {0, 0, 0, 255})) << x << "," << y;
  }
}

TEST_F(SdlRenderDeviceTest, AdditiveBlendingBrightensWhereAlphaBlendingCovers) {
  auto white = device->loadTexture(sdltest::writeSolidPng("white.png", 8, 8, {255, 255, 255, 255}));
  struct Case {
    bool textured;
    BlendMode blend;
    SDL_Color expected;
  } cases[] = {{false, BlendMode::Alpha, {50, 60, 70, 255}},
               {false, BlendMode::Additive, {150, 160, 170, 255}},
               {true, BlendMode::Alpha, {50, 60, 70, 255}},
               {true, BlendMode::Additive, {150, 160, 170, 255}}};
  for (const auto& c : cases) {
    device->beginFrame(kW, kH);
    draw(0, BlendMode::Alpha, quad(0, 0, 64, 64, {100, 100, 100, 255}));
    draw(c.textured ? white.id : 0, c.blend, quad(0, 0, 64, 64, {50, 60, 70, 255}));
    device->endFrame();
    SDL_Color got = pixelAt(frame(), 32, 32);
    EXPECT_TRUE(near(got, c.expected)) << c.textured << " " << show(got);
  }
}

// Whole-frame quads (as transitions draw them) keep their texture's
// orientation, whatever the triangles' diagonal, and however large.
TEST_F(SdlRenderDeviceTest, FrameSizedQuadsShowTheirTextureUprightMirroredOrRotated) {
  SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, kW / 2, kH}, right{kW / 2, 0, kW / 2, kH};
  SDL_FillRect(halves, &left, SDL_MapRGBA(halves->format, 255, 0, 0, 255));
  SDL_FillRect(halves, &right, SDL_MapRGBA(halves->format, 0, 255, 0, 255));
  std::string path = (sdltest::scratchDir() / "halves.png").string();
  IMG_SavePNG(halves, path.c_str());
  SDL_FreeSurface(halves);
  auto texture = device->loadTexture(path);
  ASSERT_TRUE(texture.ok());

  const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255};
  struct Case {
    const char* name;
    float uv[4][2];  // top left, top right, bottom left, bottom right
    int indices[6];
    SDL_Color left, right, top, bottom;  // at the middle of each side
  } cases[] = {
      {"upright", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, 1, 2, 2, 1, 3}, red, green, {}, {}},
      {"upright, other diagonal", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, 1, 3, 0, 3, 2}, red, green, {}, {}},
      {"mirrored", {{1, 0}, {0, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 2, 1, 3}, green, red, {}, {}},
      {"rotated", {{0, 1}, {0, 0}, {1, 1}, {1, 0}}, {0, 1, 3, 0, 3, 2}, {}, {}, red, green},
  };
  for (const auto& c : cases) {
    auto q = quad(0, 0, kW, kH);
    for (int i = 0; i < 4; ++i) q.v[i].u = c.uv[i][0], q.v[i].v = c.uv[i][1];
    std::copy(std::begin(c.indices), std::end(c.indices), q.i);
    device->beginFrame(kW, kH);
    draw(texture.id, BlendMode::Alpha, q);
    device->endFrame();
    SDL_Surface* f = frame();
    if (c.left.a) {
      EXPECT_TRUE(near(pixelAt(f, kW / 8, kH / 2), c.left)) << c.name;
      EXPECT_TRUE(near(pixelAt(f, kW * 7 / 8, kH / 2), c.right)) << c.name;
    } else {
      EXPECT_TRUE(near(pixelAt(f, kW / 2, kH / 8), c.top)) << c.name;
      EXPECT_TRUE(near(pixelAt(f, kW / 2, kH * 7 / 8), c.bottom)) << c.name;
    }
  }
  // A slanted one (a page being turned) is drawn whole too.
  auto q = quad(0, 0, kW, kH);
  q.v[1].y = 40;
  device->beginFrame(kW, kH);
  draw(texture.id, BlendMode::Alpha, q);
  device->endFrame();
  EXPECT_TRUE(near(pixelAt(frame(), kW / 8, kH / 2), red));
  EXPECT_TRUE(near(pixelAt(frame(), kW * 7 / 8, kH / 2), green));
}

TEST_F(SdlRenderDeviceTest, ConsecutiveQuadsOfOneTextureAndBlendAreOneSubmission) {
  auto a = device->loadTexture(sdltest::writeSolidPng("a.png", 8, 8, {255, 255, 255, 255}));
  auto b = device->loadTexture(sdltest::writeSolidPng("b.png", 8, 8, {255, 0, 0, 255}));
  struct Case {
    const char* name;
    int expectedSubmissions;
    engine::TextureId (*texture)(int i, engine::TextureId a, engine::TextureId b);
    BlendMode (*blend)(int i);
  } cases[] = {
      {"one texture", 1, [](int, auto a, auto) { return a; }, [](int) { return BlendMode::Alpha; }},
      {"alternating textures", 10, [](int i, auto a, auto b) { return i % 2 ? b : a; },
       [](int) { return BlendMode::Alpha; }},
      {"blend changes once", 2, [](int, auto a, auto) { return a; },
       [](int i) { return i < 5 ? BlendMode::Alpha : BlendMode::Additive; }},
      // (opaque fills drawn with alpha blending are filled one by one, plainly)
      {"untextured, additive", 1, [](int, auto, auto) { return engine::TextureId(0); },
       [](int) { return BlendMode::Additive; }},
  };
  device->setRedrawWhole(true);  // each frame's batches, not only what changed
  for (const auto& c : cases) {
    device->beginFrame(kW, kH);
    uint64_t before = device->submissionCount();
    for (int i = 0; i < 10; ++i) draw(c.texture(i, a.id, b.id), c.blend(i), quad(float(i * 20), 0, 16, 16));
    device->endFrame();
    EXPECT_EQ(device->submissionCount() - before, uint64_t(c.expectedSubmissions)) << c.name;
  }
}

TEST_F(SdlRenderDeviceTest, RenderTargetRoundTripKeepsPictureAndFadesWithAlpha) {
  auto target = device->createRenderTarget(kW, kH);
  ASSERT_TRUE(target.ok());
  device->beginFrame(kW, kH);
  device->setRenderTarget(target.id);
  draw(0, BlendMode::Alpha, quad(10, 10, 20, 20, {0, 255, 0, 255}));
  device->setRenderTarget(0);
  draw(0, BlendMode::Alpha, quad(0, 0, kW, kH, {255, 255, 255, 255}));
  // The target was cleared to opaque black: at half alpha it darkens the white.
  draw(target.id, BlendMode::Alpha, quad(0, 0, kW, kH, {255, 255, 255, 128}));
  device->endFrame();
  SDL_Surface* f = frame();
  EXPECT_TRUE(near(pixelAt(f, 20, 20), {127, 255, 127, 255})) << show(pixelAt(f, 20, 20));
  EXPECT_TRUE(near(pixelAt(f, 200, 200), {127, 127, 127, 255})) << show(pixelAt(f, 200, 200));
}

TEST_F(SdlRenderDeviceTest, SaveFrameWritesAPngOfTheFrameSize) {
  std::string path = (sdltest::scratchDir() / "frame.png").string();
  EXPECT_FALSE(device->saveFrame(path));  // no frame yet
  EXPECT_EQ(log.lines.size(), 1u);
  device->beginFrame(kW, kH);
  draw(0, BlendMode::Alpha, quad(0, 0, 10, 10, {255, 0, 0, 255}));
  device->endFrame();
  ASSERT_TRUE(device->saveFrame(path));
  SDL_Surface* saved = IMG_Load(path.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, kW);
  EXPECT_EQ(saved->h, kH);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_TRUE(near(pixelAt(argb, 5, 5), {255, 0, 0, 255}));
  SDL_FreeSurface(argb);
  SDL_FreeSurface(saved);
}

TEST_F(SdlRenderDeviceTest, MissingPictureGivesIdZeroAndOneLogLine) {
  std::string path = "/nonexistent/picture.png";
  EXPECT_FALSE(device->loadTexture(path).ok());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "missing picture: " + path);
}

TEST_F(SdlRenderDeviceTest, TextHasASizeAndWrapsAtTheLineWidth) {
  engine::TextRequest request{kFont, 24, "one two three four five six", 0};
  auto oneLine = device->renderText(request);
  ASSERT_TRUE(oneLine.ok());
  EXPECT_GT(oneLine.width, 0);
  request.lineWidth = oneLine.width / 2;
  auto wrapped = device->renderText(request);
  ASSERT_TRUE(wrapped.ok());
  EXPECT_LE(wrapped.width, request.lineWidth);
  EXPECT_GE(wrapped.height, 2 * oneLine.height - 2);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SdlRenderDeviceTest, BadInputLogsOnceAndDrawsNothing) {
  struct Case {
    const char* name;
    void (*act)(SdlRenderDeviceTest&);
  } cases[] = {
      {"missing font",
       [](SdlRenderDeviceTest& t) {
         EXPECT_FALSE(t.device->renderText({"/nonexistent.ttf", 20, "hi", 0}).ok());
       }},
      {"unknown texture", [](SdlRenderDeviceTest& t) { t.draw(999, BlendMode::Alpha, quad(0, 0, 50, 50)); }},
      {"index out of range",
       [](SdlRenderDeviceTest& t) {
         auto q = quad(0, 0, 50, 50);
         q.i[5] = 7;
         t.draw(0, BlendMode::Alpha, q);
       }},
      {"not a render target", [](SdlRenderDeviceTest& t) { t.device->setRenderTarget(4242); }},
  };
  for (const auto& c : cases) {
    log.lines.clear();
    device->beginFrame(kW, kH);
    c.act(*this);
    c.act(*this);  // twice: still one line
    device->endFrame();
    EXPECT_EQ(log.lines.size(), 1u) << c.name;
    EXPECT_TRUE(near(pixelAt(frame(), 25, 25), {0, 0, 0, 255})) << c.name;
  }
}

}  // namespace

namespace pictures {

// A picture with a gradient, opaque or with a soft alpha ramp.
std::string writeGradientPng(const std::string& name, int w, int h, bool opaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
          SDL_MapRGBA(s->format, Uint8(x * 255 / w), Uint8(y * 255 / h), 90, opaque ? 255 : Uint8(40 + x * 200 / w));
  std::string path = (sdltest::scratchDir() / name).string();
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

// The same quad drawn by plain SDL the way a picture is decoded and blended
// by default: its own pixel format, alpha blending, over grey. No path: a fill.
SDL_Surface* drawnByPlainSdl(const std::string& path, const sdltest::Quad& q) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
  SDL_Surface* picture = path.empty() ? nullptr : IMG_Load(path.c_str());
  SDL_Texture* t = picture ? SDL_CreateTextureFromSurface(r, picture) : nullptr;
  if (t) {
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 90, 90, 90, 255);
  SDL_RenderClear(r);
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {{q.v[i].x, q.v[i].y}, {q.v[i].r, q.v[i].g, q.v[i].b, q.v[i].a}, {q.v[i].u, q.v[i].v}};
  SDL_RenderGeometry(r, t, v, 4, q.i, 6);
  SDL_RenderFlush(r);
  if (t) SDL_DestroyTexture(t);
  if (picture) SDL_FreeSurface(picture);
  SDL_DestroyRenderer(r);
  return frame;
}

}  // namespace pictures

// Pictures are kept in the frame's format, opaque ones are copied where they
// are drawn fully opaque, and what SDL draws slowly (scaled, tinted, a
// translucent fill) is drawn once into a steady copy: none of it may change
// what a frame shows, scaled or not, past the frame's edges or not, tinted
// or not, and the frame stays opaque.
TEST_F(SdlRenderDeviceTest, FastPathsShowWhatPlainSdlBlendingShows) {
  enum Kind { kOpaque, kSoftAlpha, kFill };
  struct Case {
    const char* name;
    Kind kind;
    float x, y, w, h;
    SDL_Color vertex;
    bool steadyCopy;       // drawn from a copy once steady
    float u0 = 0, u1 = 1;  // the part of the picture shown (a sheet's frame)
    bool fading = false;   // its alpha falls every frame: drawn from a plain copy, faded
  } cases[] = {
      {"opaque, unscaled", kOpaque, 100, 50, 300, 200, {255, 255, 255, 255}, false},
      {"opaque, scaled to the frame", kOpaque, 0, 0, kW, kH, {255, 255, 255, 255}, true},
      {"opaque, scaled past the frame's edges", kOpaque, 0, -73.5f, 1280, 865, {255, 255, 255, 255}, true},
      {"opaque, tinted", kOpaque, 0, -73.5f, 1280, 865, {200, 230, 180, 255}, true},
      {"opaque, faded", kOpaque, 0, 0, kW, kH, {255, 255, 255, 128}, true},
      {"opaque, unscaled, faded", kOpaque, 100, 50, 300, 200, {255, 255, 255, 100}, true},
      {"soft alpha, unscaled", kSoftAlpha, 100, 50, 300, 200, {255, 255, 255, 255}, false},
      {"soft alpha, unscaled, tinted and faded", kSoftAlpha, 10.5f, 20, 300, 200, {90, 200, 255, 170}, true},
      {"soft alpha, scaled past the frame's edges", kSoftAlpha, -20, -40, 1320, 800, {255, 255, 255, 255}, true},
      {"soft alpha, small, scaled up", kSoftAlpha, 40, 30, 450, 300, {255, 255, 255, 255}, true},
      {"soft alpha, small, scaled down and faded", kSoftAlpha, 40, 30, 150, 100, {255, 255, 255, 160}, true},
      {"a part, scaled up", kSoftAlpha, 40, 30, 450, 300, {255, 255, 255, 255}, true, 0.25f, 0.75f},
      {"a part, scaled down and faded", kOpaque, 40, 30, 60, 100, {255, 255, 255, 160}, true, 0.5f, 1},
      // Fills onto the frame are blended by the device itself: no copies.
      {"a translucent fill over the frame", kFill, 0, 0, kW, kH, {20, 24, 40, 220}, false},
      {"a translucent fill, in part", kFill, 30.5f, -10, 200, 90.5f, {250, 120, 0, 60}, false},
      {"an opaque fill", kFill, 30, 10, 200, 90, {250, 120, 0, 255}, false},
      {"opaque, scaled past the frame's edges, fading",
       kOpaque,
       -20,
       -40,
       1320,
       800,
       {255, 255, 255, 200},
       true,
       0,
       1,
       true},
      {"soft alpha, scaled, fading", kSoftAlpha, 40, 30, 450, 300, {255, 255, 255, 200}, true, 0, 1, true},
      {"a fill over the frame, fading", kFill, 0, 0, kW, kH, {250, 120, 30, 200}, false, 0, 1, true},
  };
  device->setRedrawWhole(true);  // every frame draws the picture
  for (const auto& c : cases) {
    std::string path;
    engine::TextureInfo texture;
    if (c.kind != kFill) {
      path = pictures::writeGradientPng(c.kind == kOpaque ? "opaque.png" : "soft.png", 300, 200, c.kind == kOpaque);
      texture = device->loadTexture(path);
      ASSERT_TRUE(texture.ok());
    }
    // The second frame at the same size makes the scaled copy, the third reuses it.
    for (int frameNumber = 0; frameNumber < 3; ++frameNumber) {
      SDL_Color vertex = c.vertex;
      if (c.fading) vertex.a = Uint8(vertex.a - 40 * frameNumber);
      auto q = quad(c.x, c.y, c.w, c.h, vertex);
      for (auto& v : q.v) v.u = v.u == 0 ? c.u0 : c.u1;
      q.i[0] = 0, q.i[1] = 1, q.i[2] = 3, q.i[3] = 0, q.i[4] = 3, q.i[5] = 2;  // the diagonal SDL copies
      SDL_Surface* plain = pictures::drawnByPlainSdl(path, q);
      device->beginFrame(kW, kH);
      draw(0, BlendMode::Alpha, quad(0, 0, kW, kH, {90, 90, 90, 255}));
      draw(texture.id, BlendMode::Alpha, q);
      device->endFrame();
      SDL_Surface* f = frame();
      int worst = 0;
      bool opaqueFrame = true;
      for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3) {
          SDL_Color a = pixelAt(f, x, y), b = pixelAt(plain, x, y);
          worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
          opaqueFrame = opaqueFrame && a.a == 255;
        }
      EXPECT_LE(worst, c.kind == kOpaque ? 2 : 4) << c.name;  // SDL's own two blenders round apart by a few levels
      EXPECT_TRUE(opaqueFrame) << c.name;
      SDL_FreeSurface(plain);
    }
    EXPECT_EQ(device->steadyCopyCount() > 0, c.steadyCopy) << c.name;
    if (texture.ok()) device->releaseTexture(texture.id);
    // The next case starts with no copies.
    for (int frameNumber = 0; frameNumber < 31; ++frameNumber) {
      device->beginFrame(kW, kH);
      device->endFrame();
    }
  }
}
