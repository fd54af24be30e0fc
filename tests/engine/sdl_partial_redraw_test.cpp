// Frames drawn again only where they changed give, pixel for pixel, what
// drawing every frame whole gives: two offscreen devices draw the same
// frames, one of them whole every time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/backend/sdl/frame_damage.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "sdl_test_support.h"

namespace {

using engine::BlendMode;
using engine::TextureId;
using engine::sdl::SdlRenderDevice;

constexpr int kW = 320, kH = 200;

// A picture with detail everywhere, so that a pixel sampled from elsewhere shows.
SDL_Surface* patterned(int w, int h, bool opaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8 a = opaque ? 255 : Uint8((x * 255) / std::max(1, w - 1));
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
          SDL_MapRGBA(s->format, Uint8(x * 37 + y * 11), Uint8(x * 5 + y * 29), Uint8((x ^ y) * 13), a);
    }
  return s;
}

// Calls for one frame, made on a device.
using Frame = std::function<void(SdlRenderDevice&, const std::vector<TextureId>&)>;

class PartialRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    whole->setRedrawWhole(true);
    for (auto* d : {partial.get(), whole.get()}) d->setDrawing(true);
    for (auto [w, h, opaque] : {std::tuple{64, 48, true}, {32, 32, false}, {24, 24, true}}) {
      SDL_Surface* s = patterned(w, h, opaque);
      partialTextures.push_back(partial->createTexture(s).id);
      wholeTextures.push_back(whole->createTexture(s).id);
      SDL_FreeSurface(s);
    }
  }
  // Draws the frame on both and compares every pixel.
  void drawAndCompare(const Frame& frame, const std::string& what) {
    for (auto [d, t] : {std::pair{partial.get(), &partialTextures}, {whole.get(), &wholeTextures}}) {
      d->beginFrame(kW, kH);
      frame(*d, *t);
      d->endFrame();
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> a(partial->copyFramePixels(), SDL_FreeSurface),
        b(whole->copyFramePixels(), SDL_FreeSurface);
    ASSERT_TRUE(a && b);
    int differing = 0;
    for (int y = 0; y < kH; ++y)
      differing += std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                               static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(kW) * 4) != 0;
    EXPECT_EQ(differing, 0) << what << ": rows that differ from the whole frame's";
  }
  static void quad(SdlRenderDevice& d, TextureId t, float x, float y, float w, float h, Uint8 alpha = 255,
                   BlendMode blend = BlendMode::Alpha, float u0 = 0, float u1 = 1) {
    sdltest::Quad q = sdltest::quad(x, y, w, h, {255, 255, 255, alpha});
    for (int i : {0, 2}) q.v[i].u = u0;
    for (int i : {1, 3}) q.v[i].u = u1;
    d.drawTriangles(t, blend, q.v, 4, q.i, 6);
  }
  // A quad turned by `angle` around its centre.
  static void turned(SdlRenderDevice& d, TextureId t, float cx, float cy, float size, float angle) {
    sdltest::Quad q = sdltest::quad(0, 0, 1, 1);
    const float c = std::cos(angle), s = std::sin(angle), r = size / 2;
    const float corners[4][2] = {{-r, -r}, {r, -r}, {-r, r}, {r, r}};
    for (int i = 0; i < 4; ++i) {
      q.v[i].x = cx + c * corners[i][0] - s * corners[i][1];
      q.v[i].y = cy + s * corners[i][0] + c * corners[i][1];
    }
    d.drawTriangles(t, BlendMode::Alpha, q.v, 4, q.i, 6);
  }

  sdltest::LogRecorder log;
  std::unique_ptr<SdlRenderDevice> partial = engine::sdl::makeOffscreenRenderDevice();
  std::unique_ptr<SdlRenderDevice> whole = engine::sdl::makeOffscreenRenderDevice();
  std::vector<TextureId> partialTextures, wholeTextures;
};

// A background scaled to the frame, pictures scaled, moving, fading,
// turning, clipped and coming and going, and frames where nothing changes.
TEST_F(PartialRedrawTest, EveryFrameEqualsTheWholeFrame) {
  double shareWhenOneMoves = 1;
  for (int t = 0; t < 24; ++t) {
    const bool quiet = t >= 10 && t < 13;  // frames where nothing but one small picture changes
    const float move = quiet ? 10 : float(t);
    drawAndCompare(
        [&](SdlRenderDevice& d, const std::vector<TextureId>& tex) {
          quad(d, tex[0], 0, 0, kW, kH);                                     // background, scaled
          quad(d, tex[1], 20 + 7 * move, 30, 48, 48);                        // moves, scaled
          quad(d, tex[2], 150, 120.5f, 24, 24, Uint8(255 - 9 * int(move)));  // fades, unscaled
          if (int(move) % 3 != 0) quad(d, tex[1], 200, 20, 32, 32);          // comes and goes
          turned(d, tex[2], 260, 150, 40, 0.2f * move);                      // turns
          engine::Rect clip(40 + move * 3, 100, 90, 60);
          d.setClipRect(&clip);
          quad(d, tex[1], 30, 90, 160, 80, 200, BlendMode::Additive, 0.25f, 0.75f);  // clipped, part of a picture
          d.setClipRect(nullptr);
          // The one that moves in the quiet frames, over the clipped scaled picture.
          quad(d, tex[2], quiet ? 60 + 3 * float(t) : 5, quiet ? 120 : 170, 24, 24);
          quad(d, 0, 290, 5 + move, 20, 20, 128);  // untextured
        },
        "frame " + std::to_string(t));
    if (t == 11) shareWhenOneMoves = partial->lastRedrawnShare();
  }
  EXPECT_LT(shareWhenOneMoves, 0.25) << "only what moved is drawn again";
}

// A frame that shows what the last one showed draws nothing again; one with
// no calls at all is black.
TEST_F(PartialRedrawTest, AnUnchangedFrameDrawsNothingAndAnEmptyOneIsBlack) {
  Frame some = [](SdlRenderDevice& d, const std::vector<TextureId>& tex) { quad(d, tex[0], 10, 10, 64, 48); };
  drawAndCompare(some, "first");
  drawAndCompare(some, "again");
  EXPECT_EQ(partial->lastRedrawnShare(), 0);
  drawAndCompare([](SdlRenderDevice&, const std::vector<TextureId>&) {}, "empty");
  drawAndCompare(some, "back");
}

// A render target drawn anew shows its new picture even where the call that
// draws it is the same; a texture released mid-frame still shows in it.
TEST_F(PartialRedrawTest, RedrawnTargetsAndTexturesReleasedMidFrame) {
  TextureId partialTarget = partial->createRenderTarget(kW, kH).id;
  TextureId wholeTarget = whole->createRenderTarget(kW, kH).id;
  for (int t = 0; t < 6; ++t)
    drawAndCompare(
        [&](SdlRenderDevice& d, const std::vector<TextureId>& tex) {
          TextureId target = &d == partial.get() ? partialTarget : wholeTarget;
          quad(d, tex[0], 0, 0, kW, kH);
          if (t % 2 == 0) {  // the target's picture changes on even frames only
            d.setRenderTarget(target);
            quad(d, tex[1], 10 + 20 * float(t), 10, 32, 32);
            d.setRenderTarget(0);
          }
          quad(d, target, 100, 50, 160, 100, 180);
        },
        "target frame " + std::to_string(t));
  drawAndCompare(
      [&](SdlRenderDevice& d, const std::vector<TextureId>& tex) {
        SDL_Surface* s = patterned(16, 16, true);
        TextureId passing = d.createTexture(s).id;
        SDL_FreeSurface(s);
        quad(d, tex[0], 0, 0, kW, kH);
        quad(d, passing, 50, 50, 16, 16);
        d.releaseTexture(passing);
      },
      "released mid-frame");
}

// What is drawn again, as rectangles: nothing, the old and new places of a
// moved call, all of a scaled picture it cuts, or the whole frame.
TEST(FrameDamage, RectanglesToDrawAgain) {
  using engine::sdl::FrameCalls;
  using engine::sdl::PixelRect;
  auto call = [](FrameCalls& calls, float x, float y, float size, bool scaled = false) {
    sdltest::Quad q = sdltest::quad(x, y, size, size);
    calls.add(1, BlendMode::Alpha, nullptr, q.v, 4, q.i, 6, kW, kH).cutsExactly = !scaled;
  };
  // An opaque panel from (60, 40) to (260, 160).
  auto panel = [](FrameCalls& calls) {
    sdltest::Quad q = sdltest::quad(60, 40, 200, 120);
    calls.add(0, BlendMode::Alpha, nullptr, q.v, 4, q.i, 6, kW, kH).hides =
        engine::sdl::coveredBy(60, 40, 260, 160, nullptr);
  };
  struct Case {
    const char* name;
    std::function<void(FrameCalls&, FrameCalls&)> frames;
    std::vector<PixelRect> expected;
  } cases[] = {
      {"unchanged", [&](FrameCalls& a, FrameCalls& b) { call(a, 10, 10, 20), call(b, 10, 10, 20); }, {}},
      {"moved far",
       [&](FrameCalls& a, FrameCalls& b) { call(a, 10, 10, 20), call(b, 200, 150, 20); },
       {{9, 9, 31, 31}, {199, 149, 221, 171}}},
      {"appeared among others",
       [&](FrameCalls& a, FrameCalls& b) {
         call(a, 0, 0, 10), call(a, 300, 0, 10);
         call(b, 0, 0, 10), call(b, 100, 100, 10), call(b, 300, 0, 10);
       },
       {{99, 99, 111, 111}}},
      {"cuts a scaled picture",
       [&](FrameCalls& a, FrameCalls& b) {
         call(a, 50, 50, 100, true), call(b, 50, 50, 100, true);
         call(b, 140, 60, 20);
       },
       {{49, 49, 161, 151}}},
      {"most of the frame",
       [&](FrameCalls& a, FrameCalls& b) { call(a, 0, 0, 300), call(b, 1, 0, 300); },
       {{0, 0, kW, kH}}},
      {"moved under a panel that stays",
       [&](FrameCalls& a, FrameCalls& b) { call(a, 100, 80, 20), panel(a), call(b, 110, 80, 20), panel(b); },
       {}},
      {"moved across the panel's edge",
       [&](FrameCalls& a, FrameCalls& b) { call(a, 50, 80, 20), panel(a), call(b, 50, 90, 20), panel(b); },
       {{49, 79, 61, 111}}},
      {"most of the frame, around the panel",
       [&](FrameCalls& a, FrameCalls& b) { call(a, 0, 0, 300), panel(a), call(b, 1, 0, 300), panel(b); },
       {{0, 0, kW, 41}, {0, 41, 61, 159}, {0, 159, kW, kH}, {259, 41, kW, 159}}},
      {"moved over the panel",
       [&](FrameCalls& a, FrameCalls& b) { panel(a), call(a, 100, 80, 20), panel(b), call(b, 110, 80, 20); },
       {{99, 79, 131, 101}}},
      {"a scaled picture under the panel's edge",
       [&](FrameCalls& a, FrameCalls& b) {
         call(a, 40, 60, 40, true), call(a, 100, 80, 20), panel(a);
         call(b, 40, 60, 40, true), call(b, 110, 80, 20), panel(b);
       },
       {{99, 79, 131, 101}}},
  };
  for (auto& c : cases) {
    FrameCalls before, now;
    c.frames(before, now);
    std::vector<PixelRect> got = engine::sdl::findDamage(before, now, kW, kH);
    std::sort(got.begin(), got.end(), [](auto& p, auto& q) { return std::tie(p.x0, p.y0) < std::tie(q.x0, q.y0); });
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// Pictures that move under a steady opaque panel (a dialog over a page
// turning) are not drawn again where the panel hides them; where they cross
// its edge, or something over it changes, they are. Every frame still
// equals the whole frame.
TEST_F(PartialRedrawTest, WhatAPanelHidesIsNotDrawnAgain) {
  for (int t = 0; t < 10; ++t) {
    const bool acrossTheEdge = t >= 6, overChanges = t == 8;
    drawAndCompare(
        [&](SdlRenderDevice& d, const std::vector<TextureId>& tex) {
          quad(d, tex[0], 0, 0, kW, kH);  // background, scaled
          if (acrossTheEdge)
            quad(d, tex[1], 220 + float(t), 130, 48, 48);  // moves across the corner
          else
            quad(d, tex[1], 100 + 9 * float(t), 70, 48, 48);     // moves
          quad(d, 0, 60.5f, 40.25f, 200, 120);                   // the panel, opaque
          quad(d, tex[2], overChanges ? 130 : 120, 70, 24, 24);  // on the panel
        },
        "frame " + std::to_string(t));
    if (t == 3 || t == 4) {  // steady copies are made over the first frames
      EXPECT_EQ(partial->lastRedrawnShare(), 0) << "frame " << t << ": only hidden pixels changed";
    }
    if (t == 7) {
      EXPECT_GT(partial->lastRedrawnShare(), 0) << "pixels beside the panel changed";
      EXPECT_LT(partial->lastRedrawnShare(), 0.1);
    }
  }
}

}  // namespace

namespace {

// A board that stays under pictures moving all over the frame (a burst of
// stars) is drawn once into the base, and later frames start from it; when
// a picture of the board changes, the frame is drawn from its first call
// again. Every frame still equals the whole frame.
TEST_F(PartialRedrawTest, FramesOverASteadyBoardStartFromItsPicture) {
  for (int t = 0; t < 12; ++t) {
    const bool boardChanges = t == 7;
    drawAndCompare(
        [&](SdlRenderDevice& d, const std::vector<TextureId>& tex) {
          quad(d, tex[0], 0, 0, kW, kH);                        // background, scaled
          quad(d, tex[1], boardChanges ? 90 : 80, 60, 48, 48);  // a piece of the board
          for (int star = 0; star < 16; ++star)                 // all over the frame, every frame elsewhere
            quad(d, tex[2], float((star * 53 + t * 17) % kW), float((star * 31 + t * 11) % kH), 60, 60);
        },
        "frame " + std::to_string(t));
    const size_t held = partial->baseCallCount();
    if (t == 5) {  // steady copies are made over the first frames, changing how calls are drawn
      EXPECT_EQ(held, 2u) << "the board's two calls, once steady";
    }
    if (boardChanges) {
      EXPECT_EQ(held, 0u) << "a board that changed is drawn again";
    }
  }
}

}  // namespace

namespace {

// Many small parts scaled and tinted (a celebration's stars) are made on
// several threads before they are blended in order: the frames are, pixel
// for pixel, those of parts made one by one as they are drawn, overlapping,
// clipped by the frame's edge or a clip, and faded.
TEST_F(PartialRedrawTest, PartsMadeAheadGiveThePixelsOfPartsMadeOneByOne) {
  whole->setRedrawWhole(false);
  whole->setMakeAhead(false);
  for (int t = 0; t < 4; ++t) {
    drawAndCompare(
        [&](SdlRenderDevice& d, const std::vector<TextureId>& tex) {
          quad(d, tex[0], 0, 0, kW, kH);
          for (int star = 0; star < 20; ++star) {
            const float size = float(20 + (star * 7 + t * 5) % 50);
            if (star == 15) {
              engine::Rect clip(100, 50, 80, 70);
              d.setClipRect(&clip);
            }
            quad(d, tex[1 + star % 2], float((star * 41 + t * 13) % (kW + 40)) - 30,
                 float((star * 23 + t * 7) % (kH + 30)) - 20, star % 5 ? size : 32, star % 5 ? size : 32,
                 Uint8(255 - star * 9));
          }
          d.setClipRect(nullptr);
        },
        "frame " + std::to_string(t));
  }
  EXPECT_GT(partial->partsMadeAhead(), 0u);
  EXPECT_EQ(whole->partsMadeAhead(), 0u);
}

}  // namespace
