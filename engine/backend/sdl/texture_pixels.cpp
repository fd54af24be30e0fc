/*
 * Multiplies ARGB pixels by a tint and gives access to a texture's own pixels while it is locked.
 * The surface version of tintPixels runs the row version in place over bands of rows. LockedPixels
 * pairs lock and unlock with its lifetime, so its surface must not outlive it.
 */
#include "engine/backend/sdl/texture_pixels.h"

#include <cstddef>
#include <cstdint>

#include "engine/backend/sdl/pixel_bands.h"

namespace engine::sdl {

void tintPixels(const Uint32* from, Uint32* to, int count, SDL_Color tint) {
  const uint32_t r = tint.r, g = tint.g, b = tint.b, a = tint.a;
  // The AND is 255 only when all three are, so colours pass through and only alpha is scaled: 200
  // at tint alpha 128 gives 25600 / 255, 100.
  if ((r & g & b) == 255) {  // a fade: the usual case
    for (int x = 0; x < count; ++x) {
      const uint32_t p = from[x];
      to[x] = (p & 0xFFFFFFu) | (divide255((p >> 24) * a) << 24);
    }
    return;
  }
  for (int x = 0; x < count; ++x) {
    const uint32_t p = from[x];
    to[x] = (divide255((p >> 24) * a) << 24) | (divide255(((p >> 16) & 255) * r) << 16) |
            (divide255(((p >> 8) & 255) * g) << 8) | divide255((p & 255) * b);
  }
}

void tintPixels(SDL_Surface* pixels, SDL_Color tint) {
  if (untinted(tint)) return;
  inBands(pixels->h, int64_t(pixels->w) * pixels->h, [&](int first, int end) {
    for (int y = first; y < end; ++y) tintPixels(pixelRow(pixels, y), pixelRow(pixels, y), pixels->w, tint);
  });
}

bool readable(SDL_Texture* texture) {
  int access = 0;
  return texture && SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 &&
         access == SDL_TEXTUREACCESS_STREAMING;
}

LockedPixels::LockedPixels(SDL_Texture* texture, const SDL_Rect* area) {
  int w = 0, h = 0;
  Uint32 format = 0;
  if (!texture || SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0) return;
  // The locked pointer starts at the area's corner, so the surface takes the area's size.
  if (area) w = area->w, h = area->h;
  void* pixels = nullptr;
  int pitch = 0;
  // The software renderer's streaming texture locks onto its own pixels:
  // they read as what it holds.
  if (SDL_LockTexture(texture, area, &pixels, &pitch) != 0) return;
  // Set only once the lock holds, so the destructor never unlocks a texture that failed to lock.
  texture_ = texture;
  surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format);
}

LockedPixels::~LockedPixels() {
  if (surface_) SDL_FreeSurface(surface_);  // not its pixels: the texture's
  if (texture_) SDL_UnlockTexture(texture_);
}

}  // namespace engine::sdl
