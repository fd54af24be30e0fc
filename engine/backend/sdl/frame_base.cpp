/*
 * Keeps a copy of a frame's pixels together with the calls that produced them. heldOf tells
 * whether a new frame still begins with those calls, and copyOnto then puts back the parts asked
 * for. A count of 0 marks the picture as unusable even while its surface stays allocated.
 */
#include "engine/backend/sdl/frame_base.h"

#include "engine/backend/sdl/pixel_blend.h"

namespace engine::sdl {

// Stops at the first difference: A B C followed by A X C gives 1, although C matches too.
size_t leadingSameCalls(const FrameCalls& previous, const FrameCalls& current) {
  const auto& before = previous.calls();
  const auto& now = current.calls();
  size_t i = 0;
  while (i < before.size() && i < now.size() && current.same(now[i], previous, before[i])) ++i;
  return i;
}

size_t FrameBase::heldOf(const FrameCalls& calls) const {
  // All or nothing: the pixels already contain every held call, so if the third of three differs
  // the answer is 0, not 2.
  if (!pixels_ || count_ == 0 || calls.calls().size() < count_) return 0;
  for (size_t i = 0; i < count_; ++i)
    if (!calls.same(calls.calls()[i], calls_, calls_.calls()[i])) return 0;
  return count_;
}

void FrameBase::take(SDL_Surface* frame, const FrameCalls& calls, size_t count) {
  if (!pixels_ || pixels_->w != frame->w || pixels_->h != frame->h) {
    // Resets the count too, so if the new surface cannot be created heldOf answers 0.
    drop();
    pixels_ = SDL_CreateRGBSurfaceWithFormat(0, frame->w, frame->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels_) return;
  }
  copyPixels(frame, {0, 0, frame->w, frame->h}, pixels_, {0, 0});
  calls_ = calls;
  count_ = count;
}

void FrameBase::copyOnto(SDL_Surface* frame, const PixelRect& area) const {
  copyPixels(pixels_, {area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0}, frame, {area.x0, area.y0});
}

void FrameBase::forget() {
  calls_.clear();
  count_ = 0;
}

void FrameBase::drop() {
  forget();
  if (pixels_) SDL_FreeSurface(pixels_);
  pixels_ = nullptr;
}

}  // namespace engine::sdl
