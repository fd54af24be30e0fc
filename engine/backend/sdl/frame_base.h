#pragma once
// A picture of the frame after its leading calls, when they stay the same
// from frame to frame while what lies over them changes: a board under a
// celebration's stars. A frame drawn again where it changed starts from it
// instead of drawing those calls again under every change.
//
// It is taken from a frame drawn whole, after its calls that matched the
// previous frame's from the first on (frame_damage.h says why they give
// the same pixels drawn whole or in parts), and serves while a frame's
// first calls are still the same as those.
#include <SDL.h>

#include <cstddef>

#include "engine/backend/sdl/frame_damage.h"

namespace engine::sdl {

class FrameBase {
 public:
  FrameBase() = default;
  FrameBase(const FrameBase&) = delete;
  FrameBase& operator=(const FrameBase&) = delete;
  ~FrameBase() { drop(); }

  // How many of `calls`' first calls the picture holds: 0 when it holds
  // none of them (none taken, or they changed).
  size_t heldOf(const FrameCalls& calls) const;
  // Takes `frame` (ARGB8888, the frame's own pixels) as the picture of the
  // first `count` of `calls`.
  void take(SDL_Surface* frame, const FrameCalls& calls, size_t count);
  // `area` of the picture onto `frame`.
  void copyOnto(SDL_Surface* frame, const PixelRect& area) const;
  // It no longer holds the frame's first calls; its pixels stay, for the
  // next picture taken (fresh memory of a frame's size takes this machine
  // about as long as a frame).
  void forget();
  void drop();
  size_t count() const { return count_; }  // the calls it holds, when taken

 private:
  SDL_Surface* pixels_ = nullptr;
  FrameCalls calls_;
  size_t count_ = 0;
};

// How many first calls of `current` are the same as those of `previous`.
size_t leadingSameCalls(const FrameCalls& previous, const FrameCalls& current);

}  // namespace engine::sdl
