#include "engine/backend/sdl/scratch_draw.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/backend/sdl/smooth_scale.h"

namespace engine::sdl {
namespace {

// v / 255, exact for every product of two channels (v < 65535).
inline uint32_t divide255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

Uint32* rowOf(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + ptrdiff_t(y) * s->pitch);
}

}  // namespace

void tintPixels(const Uint32* from, Uint32* to, int count, SDL_Color tint) {
  const uint32_t r = tint.r, g = tint.g, b = tint.b, a = tint.a;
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
  if ((tint.r & tint.g & tint.b & tint.a) == 255) return;
  for (int y = 0; y < pixels->h; ++y) tintPixels(rowOf(pixels, y), rowOf(pixels, y), pixels->w, tint);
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
  if (area) w = area->w, h = area->h;
  void* pixels = nullptr;
  int pitch = 0;
  // The software renderer's streaming texture locks onto its own pixels:
  // they read as what it holds.
  if (SDL_LockTexture(texture, area, &pixels, &pitch) != 0) return;
  texture_ = texture;
  surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format);
}

LockedPixels::~LockedPixels() {
  if (surface_) SDL_FreeSurface(surface_);  // not its pixels: the texture's
  if (texture_) SDL_UnlockTexture(texture_);
}

bool ScratchDraw::fit(SDL_Renderer* renderer, int width, int height) {
  if (texture_ && owner_ == renderer && width <= width_ && height <= height_) return true;
  // Made at the largest size asked yet, in steps: a picture that grows
  // every frame would otherwise map fresh memory as often.
  const int w = std::max({width, width_, 512}), h = std::max({height, height_, 512});
  drop();
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, (w + 255) / 256 * 256,
                               (h + 255) / 256 * 256);
  if (!texture_) return false;
  owner_ = renderer;
  SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
  return true;
}

bool ScratchDraw::shownPart(SDL_Renderer* renderer, const SDL_Rect& to, SDL_Rect* shown) {
  SDL_Rect target{};
  SDL_RenderGetViewport(renderer, &target);
  target.x = target.y = 0;  // the device never moves the viewport
  if (!SDL_IntersectRect(&target, &to, shown)) return false;
  if (!SDL_RenderIsClipEnabled(renderer)) return true;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer, &clip);
  return SDL_IntersectRect(&clip, shown, shown) == SDL_TRUE;
}

bool ScratchDraw::draw(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& part, const SDL_Rect& to,
                       SDL_Color tint, SDL_BlendMode blend) {
  if (to.w <= 0 || to.h <= 0 || part.w <= 0 || part.h <= 0) return true;  // nothing to draw
  SDL_Rect shown{};
  if (!shownPart(renderer, to, &shown)) return true;
  const bool scaled = part.w != to.w || part.h != to.h;
  SDL_Rect area{0, 0, shown.w, shown.h}, drawnAt = shown;
  if (scaled) {
    // The smooth scaler scales a part whole: the whole is made, SDL clips it.
    if (int64_t(to.w) * to.h > kMaxScaledPixels) return SDL_SetError("too large to scale") == 0;
    area = {0, 0, to.w, to.h};
    drawnAt = to;
  }
  if (!fit(renderer, area.w, area.h)) return false;
  {
    LockedPixels scratch(texture_, &area);
    if (!scratch.surface()) return false;
    if (scaled) {
      LockedPixels whole(source);
      if (!whole.surface() || !scaleSmoothly(whole.surface(), part, scratch.surface()))
        return SDL_SetError("the part is not within the picture") == 0;
      tintPixels(scratch.surface(), tint);
    } else {
      const SDL_Rect from{part.x + shown.x - to.x, part.y + shown.y - to.y, shown.w, shown.h};
      LockedPixels pixels(source, &from);
      if (!pixels.surface()) return false;
      for (int y = 0; y < area.h; ++y)
        tintPixels(rowOf(pixels.surface(), y), rowOf(scratch.surface(), y), area.w, tint);
    }
  }
  SDL_SetTextureBlendMode(texture_, blend);
  return SDL_RenderCopy(renderer, texture_, &area, &drawnAt) == 0;
}

void ScratchDraw::drop() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  owner_ = nullptr;
  width_ = height_ = 0;
}

}  // namespace engine::sdl
