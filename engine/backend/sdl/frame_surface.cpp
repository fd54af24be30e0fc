#include "engine/backend/sdl/frame_surface.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

namespace engine::sdl {

FrameSurface::FrameSurface() : pixels_(new (std::nothrow) Uint32[1]{0xFF000000u}) {
  if (pixels_) surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), 1, 1, 32, 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);  // shown by a copy, never blended
}

FrameSurface::~FrameSurface() {
  if (surface_) SDL_FreeSurface(surface_);  // not its pixels: ours
}

bool FrameSurface::resize(int width, int height) {
  if (!surface_ || width <= 0 || height <= 0) return false;
  const size_t count = size_t(width) * size_t(height);
  std::unique_ptr<Uint32[]> pixels(new (std::nothrow) Uint32[count]);
  if (!pixels) return false;
  std::fill_n(pixels.get(), count, 0xFF000000u);
  // Surfaces drawn onto it look up its size, pitch and pixels at every blit.
  surface_->pixels = pixels.get();
  surface_->w = width;
  surface_->h = height;
  surface_->pitch = width * 4;
  SDL_SetClipRect(surface_, nullptr);
  pixels_ = std::move(pixels);
  return true;
}

}  // namespace engine::sdl
