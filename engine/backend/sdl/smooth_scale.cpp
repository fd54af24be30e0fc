#include "engine/backend/sdl/smooth_scale.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/backend/sdl/pixel_bands.h"

namespace engine::sdl {
namespace {

// Positions in 16.16 fixed point, weights in 7 bits, as SDL's scaler has them.
constexpr int kWeightBits = 7;
constexpr uint32_t kWeightOne = 1u << kWeightBits;

// Where each destination pixel of one axis samples: the first of the two
// source pixels and the second one's weight.
struct Samples {
  std::vector<int> first;
  std::vector<uint32_t> weight;
  std::vector<uint32_t> packed;  // the two weights in 16 bits each: the first's, then the second's
};

Samples samplesOf(int sourceCount, int destCount) {
  // The first pixel's centre, in source pixels, as SDL places it (the
  // rounding pixman uses); past either end the edge pixel is repeated.
  const int step = int((uint32_t(sourceCount) << 16) / uint32_t(destCount));
  const int start = int((int64_t(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
  Samples s;
  s.first.resize(size_t(destCount));
  s.weight.resize(size_t(destCount));
  s.packed.resize(size_t(destCount));
  const int last = std::max(0, sourceCount - 2);
  for (int i = 0; i < destCount; ++i) {
    const int at = start + i * step;
    if (at < 0) {
      s.first[size_t(i)] = 0, s.weight[size_t(i)] = 0;
    } else if ((at >> 16) > sourceCount - 2) {
      s.first[size_t(i)] = last, s.weight[size_t(i)] = sourceCount >= 2 ? kWeightOne : 0;
    } else {
      s.first[size_t(i)] = at >> 16, s.weight[size_t(i)] = uint32_t(at >> (16 - kWeightBits)) & (kWeightOne - 1);
    }
    s.packed[size_t(i)] = (kWeightOne - s.weight[size_t(i)]) | (s.weight[size_t(i)] << 16);
  }
  return s;
}

const uint32_t* rowOf(const SDL_Surface* s, int y, int x) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch) + x;
}

void scaleRows(const SDL_Surface* from, const SDL_Rect& part, SDL_Surface* to, const Samples& across,
               const Samples& down, int firstRow, int endRow) {
  // Each source pixel of the row blended down, channel by channel, kept
  // unrounded (at most 255 * 128): SDL rounds once, after blending across.
  std::vector<uint16_t> blended(size_t(part.w + 1) * 4);
  const int right = part.w >= 2 ? 4 : 0;
  for (int y = firstRow; y < endRow; ++y) {
    const int top = down.first[size_t(y)];
    const uint32_t w = down.weight[size_t(y)], v = kWeightOne - w;
    const auto* upper = reinterpret_cast<const uint8_t*>(rowOf(from, part.y + top, part.x));
    const auto* lower = reinterpret_cast<const uint8_t*>(rowOf(from, part.y + std::min(top + 1, part.h - 1), part.x));
    const int channels = part.w * 4;
    uint16_t* into = blended.data();
    for (int i = 0; i < channels; ++i) into[i] = uint16_t(upper[i] * v + lower[i] * w);
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) + ptrdiff_t(y) * to->pitch);
    const uint16_t* row = blended.data();
    const int* first = across.first.data();
    const uint32_t* weight = across.weight.data();
    const int width = to->w;
    int x = 0;
#if defined(__SSE2__)
    // The same sums four channels at a time, as SDL's own SSE2 scaler makes
    // them; two pixels a round.
    const uint32_t* weights = across.packed.data();
    auto sums = [&](int at) {
      const uint16_t* a = row + ptrdiff_t(first[at]) * 4;
      const __m128i pair = _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + right)));
      const __m128i both = _mm_madd_epi16(pair, _mm_set1_epi32(int(weights[at])));
      return _mm_srli_epi32(both, 2 * kWeightBits);
    };
    for (; x + 2 <= width; x += 2) {
      const __m128i words = _mm_packs_epi32(sums(x), sums(x + 1));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(words, words));
    }
#endif
    for (; x < width; ++x) {
      const uint16_t* a = row + ptrdiff_t(first[x]) * 4;
      const uint16_t* b = a + right;
      const uint32_t fw = weight[x], fv = kWeightOne - fw;
      constexpr int kShift = 2 * kWeightBits;
      out[x] = ((a[0] * fv + b[0] * fw) >> kShift) | (((a[1] * fv + b[1] * fw) >> kShift) << 8) |
               (((a[2] * fv + b[2] * fw) >> kShift) << 16) | (((a[3] * fv + b[3] * fw) >> kShift) << 24);
    }
  }
}

bool scalable(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* to) {
  return from && to && from->format->BytesPerPixel == 4 && to->format->BytesPerPixel == 4 && part.w > 0 && part.h > 0 &&
         part.x >= 0 && part.y >= 0 && part.x + part.w <= from->w && part.y + part.h <= from->h && to->w > 0 &&
         to->h > 0 && part.w < 0x10000 && part.h < 0x10000;
}

}  // namespace

bool scaleNearest(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* to) {
  if (!scalable(from, part, to)) return false;
  // SDL's steps in 16.16 fixed point, from half a step in.
  const uint32_t across = (uint32_t(part.w) << 16) / uint32_t(to->w), down = (uint32_t(part.h) << 16) / uint32_t(to->h);
  std::vector<int> columns(size_t(to->w));
  uint32_t x = across / 2;
  for (int& c : columns) c = part.x + int(x >> 16), x += across;
  inBands(to->h, int64_t(to->w) * to->h, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      const uint32_t* row = rowOf(from, part.y + int((down / 2 + uint32_t(y) * down) >> 16), 0);
      auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) + ptrdiff_t(y) * to->pitch);
      for (int i = 0; i < to->w; ++i) out[i] = row[columns[size_t(i)]];
    }
  });
  return true;
}

bool scaleSmoothly(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* to) {
  if (!scalable(from, part, to)) return false;
  const Samples across = samplesOf(part.w, to->w), down = samplesOf(part.h, to->h);
  inBands(to->h, int64_t(to->w) * to->h,
          [&](int first, int end) { scaleRows(from, part, to, across, down, first, end); });
  return true;
}

}  // namespace engine::sdl
