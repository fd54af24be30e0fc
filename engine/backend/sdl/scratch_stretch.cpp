/*
 * Scales a part of a surface into one kept streaming texture, multiplies the tint into those
 * pixels, and lets SDL blend the result as an untinted picture. draw checks the size, has fit
 * provide the texture, fills it while locked, then copies it to the renderer. The texture belongs
 * to the renderer that made it, so a different renderer makes fit replace it.
 */
#include "engine/backend/sdl/scratch_stretch.h"

#include <cstdint>

namespace engine::sdl {

namespace {
// v / 255, exact for every product of two channels (v < 65535).
inline uint32_t divide255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }
}  // namespace

void applyTint(SDL_Surface* pixels, SDL_Color tint) {
  // The AND of the four bytes is 255 only when each one is, so plain white at full alpha leaves
  // the pixels untouched.
  if ((tint.r & tint.g & tint.b & tint.a) == 255) return;
  const uint32_t r = tint.r, g = tint.g, b = tint.b, a = tint.a;
  const bool alphaOnly = (tint.r & tint.g & tint.b) == 255;  // a fade: the usual case
  const int width = pixels->w, height = pixels->h;  // read once: the loops vectorise
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch);
    if (alphaOnly) {
      for (int x = 0; x < width; ++x) {
        const uint32_t p = row[x];
        // Alpha 128 under tint alpha 128: 16384 + 1 + 64 = 16449, shifted right by 8 gives 64.
        row[x] = (p & 0xFFFFFFu) | (divide255((p >> 24) * a) << 24);
      }
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      row[x] = (divide255((p >> 24) * a) << 24) | (divide255(((p >> 16) & 255) * r) << 16) |
               (divide255(((p >> 8) & 255) * g) << 8) | divide255((p & 255) * b);
    }
  }
}

bool ScratchStretch::fit(SDL_Renderer* renderer, int width, int height) {
  if (texture_ && owner_ == renderer && width <= width_ && height <= height_) return true;
  // Made once at the largest size: a picture that grows every frame would
  // otherwise map fresh memory as often.
  drop();
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kMaxSide, kMaxSide);
  if (!texture_) return false;
  owner_ = renderer;
  width_ = height_ = kMaxSide;
  return true;
}

bool ScratchStretch::draw(SDL_Renderer* renderer, SDL_Surface* source, const SDL_Rect& part, const SDL_Rect& to,
                          SDL_Color tint, SDL_BlendMode blend) {
  if (!source || to.w <= 0 || to.h <= 0 || to.w > kMaxSide || to.h > kMaxSide) return false;
  if (!fit(renderer, to.w, to.h)) return false;
  const SDL_Rect area{0, 0, to.w, to.h};
  void* pixels = nullptr;
  int pitch = 0;
  // The software renderer's streaming texture locks onto its own pixels.
  if (SDL_LockTexture(texture_, &area, &pixels, &pitch) != 0) return false;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormatFrom(pixels, to.w, to.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  bool ok = scaled && SDL_SoftStretchLinear(source, &part, scaled, nullptr) == 0;
  if (ok) applyTint(scaled, tint);
  // Frees just the surface header: the pixels are the locked texture's, so this comes before the
  // unlock.
  if (scaled) SDL_FreeSurface(scaled);
  SDL_UnlockTexture(texture_);
  if (!ok) return false;
  SDL_SetTextureBlendMode(texture_, blend);
  // The tint is already in the pixels; any other modulation here would apply twice.
  SDL_SetTextureColorMod(texture_, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture_, 255);
  return SDL_RenderCopy(renderer, texture_, &area, &to) == 0;
}

void ScratchStretch::drop() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  owner_ = nullptr;
  width_ = height_ = 0;
}

}  // namespace engine::sdl
