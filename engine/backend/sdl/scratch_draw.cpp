#include "engine/backend/sdl/scratch_draw.h"

#include <algorithm>
#include <cstdint>

#include "engine/backend/sdl/pixel_bands.h"
#include "engine/backend/sdl/pixel_blend.h"
#include "engine/backend/sdl/smooth_scale.h"
#include "engine/backend/sdl/texture_pixels.h"

namespace engine::sdl {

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

void ScratchDraw::ontoFrame(SDL_Surface* pixels, const SDL_Rect& area, SDL_Surface* frame, SDL_Point at,
                            SDL_BlendMode blend) {
  if (blend == SDL_BLENDMODE_BLEND) {
    blendPixels(pixels, area, frame, at);
    return;
  }
  copyPixels(pixels, area, frame, at);
}

bool ScratchDraw::draw(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& part, const SDL_Rect& to,
                       SDL_Color tint, SDL_BlendMode blend, SDL_Surface* frame) {
  if (to.w <= 0 || to.h <= 0 || part.w <= 0 || part.h <= 0) return true;  // nothing to draw
  SDL_Rect shown{};
  if (!shownPart(renderer, to, &shown)) return true;
  const bool scaled = part.w != to.w || part.h != to.h;
  if (frame && blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) frame = nullptr;  // SDL adds
  if (frame) SDL_RenderFlush(renderer);  // what SDL was asked to draw before lies under it
  // Made ahead: made whole at `to`, of which the shown part is drawn.
  SDL_Surface* made = frame ? ahead_.find({source, part, to.w, to.h, tint}) : nullptr;
  const SDL_Rect madeShown{shown.x - to.x, shown.y - to.y, shown.w, shown.h};
  if (made && blend == SDL_BLENDMODE_BLEND) {
    queued_.push_back({made, madeShown, {shown.x, shown.y}});
    queuedOnto_ = frame;
    return true;
  }
  blendQueued();  // drawn before this
  if (frame && !scaled && untinted(tint)) {
    const SDL_Rect from{part.x + shown.x - to.x, part.y + shown.y - to.y, shown.w, shown.h};
    LockedPixels pixels(source, &from);
    if (!pixels.surface()) return false;
    ontoFrame(pixels.surface(), {0, 0, shown.w, shown.h}, frame, {shown.x, shown.y}, blend);
    return true;
  }
  if (made) {
    ontoFrame(made, madeShown, frame, {shown.x, shown.y}, blend);
    return true;
  }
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
        tintPixels(pixelRow(pixels.surface(), y), pixelRow(scratch.surface(), y), area.w, tint);
    }
    if (frame) {
      // The shown part of what was made, onto the shown part of the frame.
      const SDL_Rect made{shown.x - drawnAt.x, shown.y - drawnAt.y, shown.w, shown.h};
      ontoFrame(scratch.surface(), made, frame, {shown.x, shown.y}, blend);
      return true;
    }
  }
  SDL_SetTextureBlendMode(texture_, blend);
  return SDL_RenderCopy(renderer, texture_, &area, &drawnAt) == 0;
}

void ScratchDraw::blendQueued() {
  if (queued_.empty()) return;
  int top = queued_[0].at.y, bottom = top;
  int64_t pixels = 0;
  for (const Queued& q : queued_) {
    top = std::min(top, q.at.y);
    bottom = std::max(bottom, q.at.y + q.area.h);
    pixels += int64_t(q.area.w) * q.area.h;
  }
  // Each band of rows takes every part in order, so each pixel sees them in
  // the order they were drawn.
  inBands(bottom - top, pixels, [&](int first, int end) {
    for (const Queued& q : queued_) {
      const int y0 = std::max(q.at.y, top + first), y1 = std::min(q.at.y + q.area.h, top + end);
      for (int y = y0; y < y1; ++y)
        blendRow(pixelRow(q.pixels, q.area.y + y - q.at.y) + q.area.x, pixelRow(queuedOnto_, y) + q.at.x, q.area.w);
    }
  });
  queued_.clear();
}

void ScratchDraw::drop() {
  queued_.clear();
  ahead_.release();
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  owner_ = nullptr;
  width_ = height_ = 0;
}

}  // namespace engine::sdl
