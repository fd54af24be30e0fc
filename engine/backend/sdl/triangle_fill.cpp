#include "engine/backend/sdl/triangle_fill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/backend/sdl/pixel_bands.h"
#include "engine/backend/sdl/texture_pixels.h"

namespace engine::sdl {
namespace {

// Positions in sixteenths of a pixel: exact for the whole and half pixels
// drawn, and no rounding decides a shared edge twice.
constexpr int64_t kSub = 16;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

struct Edge {
  int64_t m = 0, k = 0;  // inside where m * px + k (> or >=) 0, px the centre's x in sixteenths, for a row
  int64_t dx = 0, dy = 0, ax = 0, ay = 0;
  bool inclusive = false;  // a top or left edge takes the centres on it
};

// The whole pixels x0 <= x < x1 of row y (centre py in sixteenths) inside
// all three edges.
bool rowSpan(const Edge (&edges)[3], int64_t py, int64_t* x0, int64_t* x1) {
  for (const Edge& e : edges) {
    // E(px) = dx * (py - ay) - dy * (px - ax) = m * px + k.
    const int64_t m = -e.dy, k = e.dx * (py - e.ay) + e.dy * e.ax;
    // The centre of pixel x is px = kSub * x + kSub / 2: E = kSub*m*x + c.
    const int64_t c = m * (kSub / 2) + k;
    const int64_t t = e.inclusive ? -c : 1 - c;  // need kSub*m*x >= t
    if (m > 0) {
      *x0 = std::max(*x0, ceilDiv(t, kSub * m));
    } else if (m < 0) {
      *x1 = std::min(*x1, floorDiv(t, kSub * m) + 1);
    } else if (t > 0) {
      return false;
    }
  }
  return *x0 < *x1;
}

// Calls `span(y, x0, x1)` for every row of the triangle within `clip`
// (none for a triangle of no area).
template <typename Span>
void eachSpan(const Vertex& a, const Vertex& b, const Vertex& c, const PixelRect& clip, Span&& span) {
  int64_t px[3] = {std::llround(a.x * kSub), std::llround(b.x * kSub), std::llround(c.x * kSub)};
  int64_t py[3] = {std::llround(a.y * kSub), std::llround(b.y * kSub), std::llround(c.y * kSub)};
  int64_t area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
  if (area == 0) return;
  if (area < 0) std::swap(px[1], px[2]), std::swap(py[1], py[2]);  // inside on the left of each edge, y down
  Edge edges[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    Edge& e = edges[i];
    e.ax = px[i], e.ay = py[i], e.dx = px[j] - px[i], e.dy = py[j] - py[i];
    // y grows down and the triangle turns clockwise on screen: a top edge
    // runs right along y, a left edge runs up.
    e.inclusive = (e.dy == 0 && e.dx > 0) || e.dy < 0;
  }
  const int64_t top = *std::min_element(py, py + 3), bottom = *std::max_element(py, py + 3);
  const int y0 = int(std::max<int64_t>(clip.y0, floorDiv(top, kSub))),
            y1 = int(std::min<int64_t>(clip.y1, ceilDiv(bottom, kSub) + 1));
  for (int y = y0; y < y1; ++y) {
    int64_t x0 = clip.x0, x1 = clip.x1;
    if (rowSpan(edges, kSub * y + kSub / 2, &x0, &x1)) span(y, int(x0), int(x1));
  }
}

// Calls `draw(band)` for bands of the rows of `clip` that the triangles
// reach, on several threads when they cover enough pixels: each pixel's
// value depends only on its own place, so bands drawn apart give the whole.
template <typename Draw>
void inRowBands(const PixelRect& clip, const Vertex* v, const int* indices, int indexCount, Draw&& draw) {
  float top = float(clip.y1), bottom = float(clip.y0);
  double area = 0;
  for (int t = 0; t + 2 < indexCount; t += 3) {
    const Vertex &a = v[indices[t]], &b = v[indices[t + 1]], &c = v[indices[t + 2]];
    top = std::min({top, a.y, b.y, c.y});
    bottom = std::max({bottom, a.y, b.y, c.y});
    area += std::fabs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y)) / 2;
  }
  if (!(top <= bottom)) return;  // no triangle, or not a number
  const int y0 = int(std::clamp(std::floor(top), float(clip.y0), float(clip.y1)));
  const int y1 = int(std::clamp(std::ceil(bottom) + 1, float(clip.y0), float(clip.y1)));
  if (y0 >= y1 || clip.empty()) return;
  const double pixels = std::min(area, double(clip.x1 - clip.x0) * (y1 - y0));
  inBands(y1 - y0, int64_t(pixels), [&](int first, int end) {
    PixelRect band = clip;
    band.y0 = y0 + first, band.y1 = y0 + end;
    draw(band);
  });
}

void copyTexturedTrianglesWithin(SDL_Surface* frame, const PixelRect& clip, const Vertex* v, const int* indices,
                                 int indexCount, SDL_Surface* texture) {
  const int tw = texture->w, th = texture->h;
  const auto* texels = static_cast<const uint8_t*>(texture->pixels);
  const ptrdiff_t pitch = texture->pitch;
  constexpr double kOne = 65536;  // texel positions in 16.16 fixed point
  for (int t = 0; t + 2 < indexCount; t += 3) {
    const Vertex &a = v[indices[t]], &b = v[indices[t + 1]], &c = v[indices[t + 2]];
    // The texture coordinates as planes over the frame: u = ux * x + uy * y + u0.
    const double det = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
    if (det == 0) continue;
    auto plane = [&](float fa, float fb, float fc, double* gx, double* gy) {
      *gx = (double(fb - fa) * (c.y - a.y) - double(fc - fa) * (b.y - a.y)) / det;
      *gy = (double(fc - fa) * (b.x - a.x) - double(fb - fa) * (c.x - a.x)) / det;
    };
    double ux = 0, uy = 0, vx = 0, vy = 0;
    plane(a.u, b.u, c.u, &ux, &uy);
    plane(a.v, b.v, c.v, &vx, &vy);
    // A sliver of a triangle can have texels change by more than the whole
    // texture from one pixel to the next: it shows nothing worth the risk
    // of overflowing the fixed point.
    constexpr double kSteepest = 1 << 20;  // texels a pixel
    constexpr float kFarthest = 1024;      // texture coordinates, in textures
    if (!(std::fabs(ux * tw) < kSteepest && std::fabs(uy * tw) < kSteepest && std::fabs(vx * th) < kSteepest &&
          std::fabs(vy * th) < kSteepest && std::fabs(a.u) < kFarthest && std::fabs(a.v) < kFarthest))
      continue;
    const int64_t du = std::llround(ux * tw * kOne), dv = std::llround(vx * th * kOne);
    eachSpan(a, b, c, clip, [&](int y, int x0, int x1) {
      // The texel of pixel x depends on x and y alone, never on where the
      // span starts: a frame drawn in parts gives the frame drawn whole.
      const double cy = y + 0.5 - a.y;
      const int64_t u0 = std::llround((a.u + ux * (0.5 - a.x) + uy * cy) * tw * kOne);
      const int64_t v0 = std::llround((a.v + vx * (0.5 - a.x) + vy * cy) * th * kOne);
      Uint32* out = pixelRow(frame, y);
      auto texel = [&](int64_t u, int64_t w) {
        const int tu = int(std::clamp<int64_t>(u >> 16, 0, tw - 1)), tv = int(std::clamp<int64_t>(w >> 16, 0, th - 1));
        return reinterpret_cast<const Uint32*>(texels + tv * pitch)[tu];
      };
      if (dv == 0) {  // one texture row, as a page's rows are
        const int64_t first = u0 + x0 * du, last = u0 + (x1 - 1) * du;
        const int tv = int(std::clamp<int64_t>(v0 >> 16, 0, th - 1));
        const auto* row = reinterpret_cast<const Uint32*>(texels + tv * pitch);
        if (du == int64_t(kOne) && first >= 0 && (last >> 16) < tw) {  // a copy
          std::copy_n(row + (first >> 16), x1 - x0, out + x0);
          return;
        }
        if (std::min(first, last) >= 0 && (std::max(first, last) >> 16) < tw) {
          for (int x = x0; x < x1; ++x) out[x] = row[(u0 + x * du) >> 16];
          return;
        }
      }
      for (int x = x0; x < x1; ++x) out[x] = texel(u0 + x * du, v0 + x * dv);
    });
  }
}

void blendColouredTrianglesWithin(SDL_Surface* frame, const PixelRect& clip, const Vertex* v, const int* indices,
                                  int indexCount) {
  for (int t = 0; t + 2 < indexCount; t += 3) {
    const Vertex &a = v[indices[t]], &b = v[indices[t + 1]], &c = v[indices[t + 2]];
    const uint32_t alpha = a.a;
    if (alpha == 0) continue;
    // Every channel c becomes colour * alpha / 255 + c * (255 - alpha) / 255,
    // alpha's own with 255 for its colour.
    const uint16_t keep = uint16_t(255 - alpha);
    const uint8_t add[4] = {uint8_t(divide255(a.b * alpha)), uint8_t(divide255(a.g * alpha)),
                            uint8_t(divide255(a.r * alpha)), uint8_t(alpha)};
    eachSpan(a, b, c, clip, [&](int y, int x0, int x1) {
      uint8_t* out = static_cast<uint8_t*>(frame->pixels) + ptrdiff_t(y) * frame->pitch + ptrdiff_t(x0) * 4;
      const int bytes = (x1 - x0) * 4;
      int i = 0;
#if defined(__SSE2__)
      const __m128i zero = _mm_setzero_si128(), keeps = _mm_set1_epi16(short(keep)), one = _mm_set1_epi16(1);
      const __m128i adds = _mm_set1_epi32(
          int(uint32_t(add[0]) | uint32_t(add[1]) << 8 | uint32_t(add[2]) << 16 | uint32_t(add[3]) << 24));
      auto scaled = [&](__m128i bytes16) {
        const __m128i kept = _mm_mullo_epi16(bytes16, keeps);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(kept, one), _mm_srli_epi16(kept, 8)), 8);
      };
      for (; i + 16 <= bytes; i += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i r = _mm_packus_epi16(scaled(_mm_unpacklo_epi8(d, zero)), scaled(_mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi8(r, adds));
      }
#endif
      for (; i < bytes; ++i) {
        const uint16_t kept = uint16_t(out[i] * keep);
        out[i] = uint8_t(add[i & 3] + divide255(kept));
      }
    });
  }
}

}  // namespace

void copyTexturedTriangles(SDL_Surface* frame, const PixelRect& clip, const Vertex* vertices, const int* indices,
                           int indexCount, SDL_Surface* texture) {
  inRowBands(clip, vertices, indices, indexCount, [&](const PixelRect& band) {
    copyTexturedTrianglesWithin(frame, band, vertices, indices, indexCount, texture);
  });
}

void blendColouredTriangles(SDL_Surface* frame, const PixelRect& clip, const Vertex* vertices, const int* indices,
                            int indexCount) {
  inRowBands(clip, vertices, indices, indexCount,
             [&](const PixelRect& band) { blendColouredTrianglesWithin(frame, band, vertices, indices, indexCount); });
}

}  // namespace engine::sdl
