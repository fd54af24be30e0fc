// The smooth scaler gives exactly SDL's own smoothly scaled pixels, in
// every direction, for a part of a picture, on one thread or several.
#include "engine/backend/sdl/smooth_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

// Every pixel, alpha included, is random, so a scaler that reads a wrong neighbour or weighs it
// slightly wrong is very likely to change the result, which a flat colour would hide. The same
// seed and size give the same picture again, so a failure repeats. Rows are stepped by pitch in
// bytes, as a row may be longer than w * 4. The caller frees the surface.
SDL_Surface* noisyPicture(int w, int h, uint32_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = Uint32(random());
  return s;
}

// Compares whole 32-bit values with no tolerance, so one step in one channel counts as a differing
// pixel. The loops run over a's size: b must be at least as large and of the same format.
long differingPixels(SDL_Surface* a, SDL_Surface* b) {
  long differing = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      differing += reinterpret_cast<Uint32*>(static_cast<Uint8*>(a->pixels) + y * a->pitch)[x] !=
                   reinterpret_cast<Uint32*>(static_cast<Uint8*>(b->pixels) + y * b->pitch)[x];
  return differing;
}

TEST(SmoothScale, GivesSdlsOwnPixels) {
  struct Case {
    const char* name;
    int pictureW, pictureH;
    SDL_Rect part;
    int toW, toH;
  } cases[] = {
      {"up, about twice", 128, 128, {0, 0, 128, 128}, 257, 241},
      {"down", 300, 200, {0, 0, 300, 200}, 97, 61},
      {"up across, down the other way", 64, 90, {0, 0, 64, 90}, 200, 33},
      {"a part, up", 120, 80, {30, 10, 40, 50}, 133, 170},
      {"a column and a row", 40, 40, {5, 5, 2, 2}, 9, 11},
      {"large, in bands on threads", 1136, 768, {0, 0, 1136, 768}, 2154, 1843},
  };
  for (const auto& c : cases) {
    SDL_Surface* picture = noisyPicture(c.pictureW, c.pictureH, uint32_t(c.toW * 31 + c.toH));
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, c.toW, c.toH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, c.toW, c.toH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect part = c.part;
    // SDL's own stretch is the reference; the null rectangle makes it fill the whole target, as
    // ours must.
    ASSERT_EQ(SDL_SoftStretchLinear(picture, &part, sdls, nullptr), 0) << c.name;
    ASSERT_TRUE(engine::sdl::scaleSmoothly(picture, c.part, ours)) << c.name;
    EXPECT_EQ(differingPixels(ours, sdls), 0) << c.name;
    SDL_FreeSurface(picture);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
  }
}

// Nearest scaling blends nothing, so a rounding slip shows as a neighbour's pixel. The sizes give
// uneven steps, such as 300 / 97, about 3.09 source columns for one target column.
TEST(SmoothScale, NearestGivesSdlsOwnPixels) {
  struct Case {
    int pictureW, pictureH;
    SDL_Rect part;
    int toW, toH;
  } cases[] = {{300, 200, {0, 0, 300, 200}, 97, 61},
               {64, 90, {0, 0, 64, 90}, 200, 33},
               {120, 80, {30, 10, 40, 50}, 133, 170},
               {1136, 768, {0, 0, 1136, 768}, 2154, 1843}};
  for (const auto& c : cases) {
    SDL_Surface* picture = noisyPicture(c.pictureW, c.pictureH, uint32_t(c.toW));
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, c.toW, c.toH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, c.toW, c.toH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect part = c.part;
    ASSERT_EQ(SDL_SoftStretch(picture, &part, sdls, nullptr), 0);
    ASSERT_TRUE(engine::sdl::scaleNearest(picture, c.part, ours));
    EXPECT_EQ(differingPixels(ours, sdls), 0) << c.toW << "x" << c.toH;
    SDL_FreeSurface(picture);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
  }
}

TEST(SmoothScale, RefusesAPartOutsideThePicture) {
  SDL_Surface* picture = noisyPicture(20, 20, 1);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  // In turn: columns 10 to 20 where the last is 19, a start left of the picture, and a part of no
  // width, refused although it lies within the bounds.
  for (SDL_Rect part : {SDL_Rect{10, 10, 11, 5}, SDL_Rect{-1, 0, 5, 5}, SDL_Rect{0, 0, 0, 5}})
    EXPECT_FALSE(engine::sdl::scaleSmoothly(picture, part, to));
  SDL_FreeSurface(picture);
  SDL_FreeSurface(to);
}

}  // namespace
