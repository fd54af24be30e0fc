// Our triangles cover every pixel of a mesh exactly once (no gap, no pixel
// twice where triangles meet), copy an upright rectangle's texels exactly as
// a copy would, and give the same pixels drawn in parts as drawn whole.
#include "engine/backend/sdl/triangle_fill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using engine::Vertex;
using engine::sdl::PixelRect;

// The pitch counts bytes, not pixels, so the row is stepped on a byte pointer before the cast to
// 32 bits. Coordinates are not checked and must lie within the surface.
Uint32& pixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// The caller owns the surface and frees it with SDL_FreeSurface.
SDL_Surface* surface(int w, int h, Uint32 fill) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, fill);
  return s;
}

// A grid of triangles over (10, 8)-(190, 128), its inner points moved off
// whole pixels and half pixels, every cell split along one diagonal or the other.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};
// The fixed seed gives the same mesh on every run. Neighbouring points shift against each other by
// at most 14.6, so a cell side keeps at least 15.4 of its 30 along its own axis and no triangle
// folds over. Border points stay put, which keeps the outline an exact rectangle.
Mesh jitteredGrid(Uint8 alpha) {
  constexpr int kColumns = 6, kRows = 4;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> jitter(-7.3f, 7.3f);
  Mesh m;
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      const bool inner = r > 0 && r < kRows && c > 0 && c < kColumns;
      const float x = 10 + 30.f * float(c) + (inner ? jitter(random) : 0);
      const float y = 8 + 30.f * float(r) + (inner ? jitter(random) : 0);
      m.vertices.push_back({x, y, (x - 10) / 180, (y - 8) / 120, 255, 255, 255, alpha});
    }
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Vertices lie in rows of seven. Cell r = 1, c = 2 has tl = 7 + 2 = 9, tr = 10, bl = 16 and
      // br = 17.
      const int tl = r * (kColumns + 1) + c, tr = tl + 1, bl = tl + kColumns + 1, br = bl + 1;
      if ((r + c) % 2)
        m.indices.insert(m.indices.end(), {tl, tr, br, tl, br, bl});
      else
        m.indices.insert(m.indices.end(), {tl, tr, bl, tr, br, bl});
    }
  return m;
}

TEST(TriangleFill, AMeshCoversEachPixelOnce) {
  SDL_Surface* frame = surface(200, 140, 0xFF000000u);
  const Mesh m = jitteredGrid(128);
  engine::sdl::blendColouredTriangles(frame, {0, 0, 200, 140}, m.vertices.data(), m.indices.data(),
                                      int(m.indices.size()));
  int missed = 0, twice = 0, outside = 0;
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 200; ++x) {
      const Uint32 red = (pixel(frame, x, y) >> 16) & 255;  // 0 none, 128 once, 191 twice
      // Half-open bounds: the centre of pixel 189 is at 189.5, inside the edge at 190, while pixel
      // 190 is already outside.
      const bool inMesh = x >= 10 && x < 190 && y >= 8 && y < 128;
      missed += inMesh && red == 0;
      // White at half alpha over black gives 128, and a second coat adds about half of the
      // remaining 127. The limit of 150 separates the two.
      twice += red > 150;
      outside += !inMesh && red != 0;
    }
  EXPECT_EQ(missed, 0);
  EXPECT_EQ(twice, 0);
  EXPECT_EQ(outside, 0);
  SDL_FreeSurface(frame);
}

TEST(TriangleFill, AnUprightRectangleCopiesItsTexels) {
  SDL_Surface* texture = surface(64, 48, 0);
  // The factors keep both channels within a byte (63 * 4 = 252, 47 * 5 = 235) and give every texel
  // its own colour, so a shift by one texel shows up.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) pixel(texture, x, y) = 0xFF000000u | Uint32(x * 4) << 16 | Uint32(y * 5) << 8;
  SDL_Surface* frame = surface(100, 80, 0xFF000000u);
  // Texels 8..40 across, 4..36 down, at (20, 30), as the page's flat part has them.
  const float u0 = 8 / 64.f, u1 = 40 / 64.f, v0 = 4 / 48.f, v1 = 36 / 48.f;
  // 32 texels land on 32 pixels in both directions, so no scaling is involved and an exact copy
  // can be demanded.
  const Vertex v[4] = {{20, 30, u0, v0, 255, 255, 255, 255},
                       {52, 30, u1, v0, 255, 255, 255, 255},
                       {20, 62, u0, v1, 255, 255, 255, 255},
                       {52, 62, u1, v1, 255, 255, 255, 255}};
  const int indices[6] = {0, 1, 3, 0, 3, 2};
  engine::sdl::copyTexturedTriangles(frame, {0, 0, 100, 80}, v, indices, 6, texture);
  int wrong = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool in = x >= 20 && x < 52 && y >= 30 && y < 62;
      // Frame pixel (20, 30) must show texel (8, 4), hence the offsets 12 and 26.
      wrong += pixel(frame, x, y) != (in ? pixel(texture, x - 12, y - 26) : 0xFF000000u);
    }
  EXPECT_EQ(wrong, 0);
  SDL_FreeSurface(frame);
  SDL_FreeSurface(texture);
}

TEST(TriangleFill, PartsDrawnWithinClipsMakeTheWhole) {
  SDL_Surface* texture = surface(90, 70, 0);
  std::mt19937 random(5);
  // Noise makes neighbouring texels differ, so even a slightly different sampling position in a
  // part would be noticed.
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 90; ++x) pixel(texture, x, y) = 0xFF000000u | (Uint32(random()) & 0xFFFFFFu);
  const Mesh m = jitteredGrid(255);
  SDL_Surface* whole = surface(200, 140, 0xFF000000u);
  SDL_Surface* parts = surface(200, 140, 0xFF000000u);
  engine::sdl::copyTexturedTriangles(whole, {0, 0, 200, 140}, m.vertices.data(), m.indices.data(),
                                     int(m.indices.size()), texture);
  // Read as left, top, right and bottom edges, the three clips tile the 200 by 140 frame without
  // overlap. The cuts at 77 and 61 run through triangles, so some are drawn in pieces that have to
  // agree.
  for (const PixelRect& clip : {PixelRect{0, 0, 77, 140}, PixelRect{77, 0, 200, 61}, PixelRect{77, 61, 200, 140}})
    engine::sdl::copyTexturedTriangles(parts, clip, m.vertices.data(), m.indices.data(), int(m.indices.size()),
                                       texture);
  int differing = 0;
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 200; ++x) differing += pixel(whole, x, y) != pixel(parts, x, y);
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(whole);
  SDL_FreeSurface(parts);
  SDL_FreeSurface(texture);
}

}  // namespace
