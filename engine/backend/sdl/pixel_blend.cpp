/*
 * Blends or copies a rectangle row by row, the rows shared out among threads by inBands. blendRow
 * takes four pixels at a time where SSE2 is there and leaves the rest to blendPixel; both must
 * truncate alike, or a pixel's result would depend on its column.
 */
#include "engine/backend/sdl/pixel_blend.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/backend/sdl/pixel_bands.h"
#include "engine/backend/sdl/texture_pixels.h"

namespace engine::sdl {
namespace {

// SDL's blender: each channel is c = s * a / 256 + d * (255 - a) / 256, each
// product truncated, and alpha a * 255 / 256 + da * (255 - a) / 256; a
// transparent pixel leaves the frame alone and an opaque one replaces it.
inline uint32_t blendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
    // At a = 128 over an opaque pixel, alpha becomes (128 * 255 >> 8) + (255 * 127 >> 8) = 127 +
    // 126 = 253.
    const uint32_t weight = shift == 24 ? 255 : a;
    out |= (((sc * weight) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}

}  // namespace

void blendRow(const Uint32* from, Uint32* onto, int count) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), ones = _mm_set1_epi16(255);
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);  // weigh source alpha by 255
  for (; x + 4 <= count; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero), opaque = _mm_cmpeq_epi32(a, full);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // four transparent pixels: the usual run
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(onto + x));
    // Alpha goes into both 16-bit halves of its pixel, and the unpacks double that pair, so all
    // four channel lanes of a pixel hold it.
    const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i aLow = _mm_unpacklo_epi32(a16, a16), aHigh = _mm_unpackhi_epi32(a16, a16);
    auto half = [&](__m128i s8, __m128i d8, __m128i alpha) {
      // Products reach at most 255 * 255 = 65025, which fits 16 unsigned bits; each is shifted
      // before the sum, as in blendPixel.
      const __m128i sw = _mm_mullo_epi16(s8, _mm_or_si128(alpha, alphaLanes));
      const __m128i dw = _mm_mullo_epi16(d8, _mm_sub_epi16(ones, alpha));
      return _mm_add_epi16(_mm_srli_epi16(sw, 8), _mm_srli_epi16(dw, 8));
    };
    __m128i r = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), aLow),
                                 half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), aHigh));
    // The weights never reach 256: at alpha 255 a source channel of 200 would come out as 199, and
    // at alpha 0 the frame's would. Such pixels are therefore taken whole from s or d.
    r = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, r));
    r = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, r));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(onto + x), r);
  }
#endif
  for (; x < count; ++x) onto[x] = blendPixel(from[x], onto[x]);
}

void blendPixels(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* onto, SDL_Point at) {
  if (part.w <= 0 || part.h <= 0) return;
  inBands(part.h, int64_t(part.w) * part.h, [&](int first, int end) {
    for (int y = first; y < end; ++y)
      blendRow(pixelRow(from, part.y + y) + part.x, pixelRow(onto, at.y + y) + at.x, part.w);
  });
}

void copyPixels(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* onto, SDL_Point at) {
  if (part.w <= 0 || part.h <= 0) return;
  inBands(part.h, int64_t(part.w) * part.h, [&](int first, int end) {
    for (int y = first; y < end; ++y)
      std::copy_n(pixelRow(from, part.y + y) + part.x, part.w, pixelRow(onto, at.y + y) + at.x);
  });
}

}  // namespace engine::sdl
