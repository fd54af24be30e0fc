// Our blender gives exactly the pixels SDL blends a plain picture with: for
// every alpha, in runs of transparent and opaque pixels, for a part of a
// picture onto a part of the frame, in rows of any length, on one thread or
// several.
#include "engine/backend/sdl/pixel_blend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

Uint32& pixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Noise whose alpha is drawn from `alphas` (none: any alpha), in runs.
SDL_Surface* noisyPicture(int w, int h, uint32_t seed, std::vector<Uint32> alphas) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(seed);
  Uint32 alpha = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (random() % 5 == 0) alpha = alphas.empty() ? random() % 256 : alphas[random() % alphas.size()];
      pixel(s, x, y) = (alpha << 24) | (Uint32(random()) & 0xFFFFFFu);
    }
  return s;
}

TEST(PixelBlend, GivesSdlsOwnPixels) {
  struct Case {
    const char* name;
    std::vector<Uint32> alphas;
    SDL_Rect part;
    SDL_Point at;
  } cases[] = {
      {"any alpha", {}, {0, 0, 64, 48}, {0, 0}},
      {"runs of transparent and opaque", {0, 255}, {0, 0, 64, 48}, {0, 0}},
      {"soft edges between runs", {0, 1, 128, 254, 255}, {0, 0, 64, 48}, {0, 0}},
      {"a part, onto a part, rows not a multiple of four", {}, {5, 3, 37, 29}, {11, 7}},
      {"a row of one pixel", {}, {10, 10, 1, 20}, {3, 60}},
      {"large, in bands on threads", {}, {0, 0, 1024, 700}, {0, 0}},
  };
  for (const auto& c : cases) {
    SDL_Surface* picture = noisyPicture(1024, 700, uint32_t(c.part.w * 31 + c.part.h), c.alphas);
    SDL_Surface* ours = noisyPicture(1100, 720, 7, {});
    SDL_Surface* sdls = SDL_DuplicateSurface(ours);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_Rect from = c.part, to{c.at.x, c.at.y, c.part.w, c.part.h};
    ASSERT_EQ(SDL_BlitSurface(picture, &from, sdls, &to), 0) << c.name;
    engine::sdl::blendPixels(picture, c.part, ours, c.at);
    long differing = 0;
    for (int y = 0; y < ours->h; ++y)
      for (int x = 0; x < ours->w; ++x) differing += pixel(ours, x, y) != pixel(sdls, x, y);
    EXPECT_EQ(differing, 0) << c.name;
    SDL_FreeSurface(picture);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
  }
}

}  // namespace
