#pragma once
// The frame's own pixels on SDL's software renderer, which draws into them
// as its output, so that the device can blend onto them itself
// (pixel_blend.h) besides drawing through SDL.
//
// A software renderer is bound to one surface for its whole life, and its
// textures to it; so when the frame changes size, the surface takes the new
// size in place (new pixels, the same surface) rather than the renderer
// being made again with every texture.
#include <SDL.h>

#include <memory>

namespace engine::sdl {

class FrameSurface {
 public:
  FrameSurface();  // 1x1 until resized; surface() is null if even that failed
  FrameSurface(const FrameSurface&) = delete;
  FrameSurface& operator=(const FrameSurface&) = delete;
  ~FrameSurface();

  // ARGB8888; the renderer drawing into it must go before it does.
  SDL_Surface* surface() const { return surface_; }
  // New pixels of this size, opaque black; false (the old ones kept) when
  // they cannot be had.
  bool resize(int width, int height);

 private:
  std::unique_ptr<Uint32[]> pixels_;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine::sdl
