#pragma once
// The pixels of textures on SDL's software renderer: a streaming texture
// locks onto its own pixels, so they can be read as well as written; and
// tinting pixels the way SDL's blenders modulate a picture.
#include <SDL.h>

#include <cstddef>

namespace engine::sdl {

// Whether the texture's pixels can be read (a streaming one).
bool readable(SDL_Texture* texture);

// A readable texture's pixels, or a part of them, as a surface while held
// (null surface if it cannot be locked).
class LockedPixels {
 public:
  explicit LockedPixels(SDL_Texture* texture, const SDL_Rect* area = nullptr);
  ~LockedPixels();
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* surface_ = nullptr;
};

// Row `y` of a 32-bit surface.
inline Uint32* pixelRow(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + ptrdiff_t(y) * surface->pitch);
}

// v / 255, exact for every product of two channels (v < 65535).
inline Uint32 divide255(Uint32 v) { return (v + 1 + (v >> 8)) >> 8; }

// Whether a tint leaves a picture as it is: white, opaque.
inline bool untinted(SDL_Color tint) { return (tint.r & tint.g & tint.b & tint.a) == 255; }

// Each pixel of `from` (`count` of them, ARGB8888) multiplied by the tint
// into `to`, as SDL's blenders modulate a picture (channel * tint / 255);
// `to` may be `from`.
void tintPixels(const Uint32* from, Uint32* to, int count, SDL_Color tint);
// Every pixel of the surface (ARGB8888) tinted in place.
void tintPixels(SDL_Surface* pixels, SDL_Color tint);

}  // namespace engine::sdl
