#include "engine/backend/sdl/steady_copies.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/frame_damage.h"
#include "engine/backend/sdl/smooth_scale.h"
#include "engine/backend/sdl/texture_pixels.h"

namespace engine::sdl {
namespace {

// Keys kept for one texture at once (the frames of a sheet that plays; for
// fills, every veil of the screen).
constexpr size_t kMaxCopiesPerTexture = 8;

int64_t pixelsOf(const CopyKey& key) { return int64_t(key.width) * key.height; }

// An opaque picture's part or a fill, at full opacity.
bool opaqueCopy(const CopyKey& key, bool smooth) { return key.tint.a == 255 && (key.fill() || smooth); }

}  // namespace

std::optional<UprightQuad> uprightQuadOf(const Vertex* v, int vertexCount, const int* indices, int indexCount) {
  if (vertexCount != 4 || indexCount != 6 || !indices) return std::nullopt;
  UprightQuad q{v[0].x, v[0].y, v[0].x, v[0].y};
  for (int i = 1; i < 4; ++i) {
    q.x0 = std::min(q.x0, v[i].x), q.x1 = std::max(q.x1, v[i].x);
    q.y0 = std::min(q.y0, v[i].y), q.y1 = std::max(q.y1, v[i].y);
    if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return std::nullopt;
  }
  if (!(q.x0 < q.x1 && q.y0 < q.y1)) return std::nullopt;
  // Texture coordinates at the left, right, top and bottom edges.
  float u[2] = {-1, -1}, w[2] = {-1, -1};
  for (int i = 0; i < 4; ++i) {
    bool left = v[i].x == q.x0, top = v[i].y == q.y0;
    if ((!left && v[i].x != q.x1) || (!top && v[i].y != q.y1)) return std::nullopt;  // turned
    float& edgeU = u[left ? 0 : 1];
    float& edgeV = w[top ? 0 : 1];
    if ((edgeU >= 0 && edgeU != v[i].u) || (edgeV >= 0 && edgeV != v[i].v)) return std::nullopt;
    edgeU = v[i].u;
    edgeV = v[i].v;
  }
  q.u0 = u[0], q.u1 = u[1], q.v0 = w[0], q.v1 = w[1];
  return q;
}

std::optional<CopyKey> blitKeyOf(const Vertex* v, int vertexCount, const int* indices, int indexCount, int textureWidth,
                                 int textureHeight) {
  if (textureWidth < 0 || textureHeight < 0) return std::nullopt;
  const bool fill = textureWidth == 0 || textureHeight == 0;
  std::optional<UprightQuad> quad = uprightQuadOf(v, vertexCount, indices, indexCount);
  if (!quad) return std::nullopt;
  const float x0 = quad->x0, x1 = quad->x1, y0 = quad->y0, y1 = quad->y1;
  const float u[2] = {quad->u0, quad->u1}, w[2] = {quad->v0, quad->v1};
  CopyKey key;
  key.tint = {v[0].r, v[0].g, v[0].b, v[0].a};
  // As SDL turns the quad into a blit or a fill.
  const PixelRect drawn = blitPixelsOf(x0, y0, x1, y1);
  key.width = drawn.x1 - drawn.x0;
  key.height = drawn.y1 - drawn.y0;
  if (fill) {
    if (key.tint.a == 0 || key.tint.a == 255) return std::nullopt;  // nothing drawn, or a plain fill
    return key;
  }
  if (!(u[0] < u[1] && w[0] < w[1]) || u[0] < 0 || w[0] < 0 || u[1] > 1 || w[1] > 1) return std::nullopt;
  // Truncated texels, as SDL takes the part.
  key.source.x = int(u[0] * float(textureWidth));
  key.source.y = int(w[0] * float(textureHeight));
  key.source.w = int(u[1] * float(textureWidth) - float(key.source.x));
  key.source.h = int(w[1] * float(textureHeight) - float(key.source.y));
  if (key.source.w <= 0 || key.source.h <= 0) return std::nullopt;
  return key;
}

bool CopyKey::plain() const { return !fill() && untinted(tint) && source.w == width && source.h == height; }

std::optional<CopyKey> copyKeyOf(const Vertex* v, int vertexCount, const int* indices, int indexCount, int textureWidth,
                                 int textureHeight) {
  std::optional<CopyKey> key = blitKeyOf(v, vertexCount, indices, indexCount, textureWidth, textureHeight);
  if (key && key->plain()) return std::nullopt;  // the fast blit
  return key;
}

std::optional<CopyKey> plainKeyOf(const CopyKey& key) {
  if (key.fill()) {
    if (key.tint.a == 255) return std::nullopt;
    CopyKey opaque = key;
    opaque.tint.a = 255;
    return opaque;
  }
  if (key.fill() || untinted(key.tint) || (key.source.w == key.width && key.source.h == key.height))
    return std::nullopt;
  CopyKey plain = key;
  plain.tint = {255, 255, 255, 255};
  return plain;
}

void pointAtCopy(const Vertex* v, CopyHolds holds, Vertex* out) {
  float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x}), y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y});
  for (int i = 0; i < 4; ++i) {
    out[i] = v[i];
    out[i].u = v[i].x == x0 ? 0.f : 1.f;
    out[i].v = v[i].y == y0 ? 0.f : 1.f;
    if (holds != CopyHolds::Nothing) out[i].r = out[i].g = out[i].b = 255;
    if (holds == CopyHolds::Tint) out[i].a = 255;
  }
}

void SteadyCopies::beginFrame(uint64_t frame, int64_t budgetPixels, int64_t keptPixels) {
  frame_ = frame;
  budget_ = budgetPixels;
  keptBudget_ = keptPixels;
  madeThisFrame_ = 0;
}

SteadyCopy SteadyCopies::ask(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture, const CopyKey& key,
                             bool smooth) {
  std::vector<Copy>& copies = copies_[id];
  auto it = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.key == key; });
  if (it == copies.end()) {
    if (copies.size() >= kMaxCopiesPerTexture) {
      // The one asked for longest ago goes, unless every one is drawn in
      // this frame: a copy never goes between two calls of one frame.
      auto oldest = std::min_element(copies.begin(), copies.end(),
                                     [](const Copy& a, const Copy& b) { return a.askedIn < b.askedIn; });
      if (oldest->askedIn == frame_) return {};
      destroy(*oldest);
      copies.erase(oldest);
    }
    copies.push_back({key, {}, frame_, frame_});
    return {};
  }
  // A part that pulses, grows or fades changes every frame: only one asked
  // for alike two frames running is copied.
  if (it->askedIn + 1 < frame_) it->askedSince = frame_;
  it->askedIn = frame_;
  if (!it->made.texture && it->askedSince < frame_) {
    Copy& copy = *it;  // making room may free others, never this one (asked for now)
    copy.made.texture = make(renderer, picture, key, smooth);
    copy.made.opaque = opaqueCopy(key, smooth);
    copy.made.readable = readable(copy.made.texture);
    if (copy.made.texture) {
      copy.made.serial = ++serials_;
      keptPixels_ += pixelsOf(key);
    }
  }
  return it->made;
}

SDL_Texture* SteadyCopies::make(SDL_Renderer* renderer, SDL_Texture* picture, const CopyKey& key, bool smooth) {
  // A new screen's pictures all turn steady in one frame: past the budget,
  // the rest wait for the next frames.
  const int64_t pixels = pixelsOf(key);
  if (madeThisFrame_ > 0 && madeThisFrame_ + pixels > budget_) return nullptr;
  if (!makeRoom(pixels)) return nullptr;
  const SDL_Color t = key.tint;
  const bool plain = untinted(t);
  if (!key.fill() && readable(picture)) {
    // Made from the picture's pixels, by the scaler SDL would use, then
    // tinted, and readable: a plain copy may be drawn tinted from, and any
    // copy is blended onto the frame's own pixels by our blender
    // (scratch_draw.h). SDL made a faint picture's copy in 14 ms at
    // 2048x1536, then blended it in 10 ms every frame.
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, opaqueCopy(key, smooth) ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    if (!copy) return nullptr;
    bool made = false;
    {
      LockedPixels from(picture), to(copy);
      SDL_Rect part = key.source;
      if (from.surface() && to.surface())
        made = smooth ? scaleSmoothly(from.surface(), part, to.surface())
                      : scaleNearest(from.surface(), part, to.surface());
      if (made && !plain) tintPixels(to.surface(), t);
    }
    if (!made) {
      SDL_DestroyTexture(copy);
      return nullptr;
    }
    madeThisFrame_ += pixels;
    return copy;
  }
  SDL_Texture* copy =
      SDL_CreateTexture(renderer, opaqueCopy(key, smooth) ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                        SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!copy) return nullptr;
  madeThisFrame_ += pixels;
  // SDL's own drawing, once: what it would have done every frame, unblended
  // so that the copy keeps the alpha it blends with.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_Rect clip;
  bool clipped = SDL_RenderIsClipEnabled(renderer);
  if (clipped) SDL_RenderGetClipRect(renderer, &clip);
  SDL_SetRenderTarget(renderer, copy);
  if (key.fill() || !picture) {
    SDL_SetRenderDrawColor(renderer, key.tint.r, key.tint.g, key.tint.b, key.tint.a);
    SDL_RenderClear(renderer);
  } else {
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, key.tint.r, key.tint.g, key.tint.b);
    SDL_SetTextureAlphaMod(picture, key.tint.a);
    if (!smooth) SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer, picture, &key.source, nullptr);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);  // as every texture has it
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
  }
  SDL_SetRenderTarget(renderer, previous);
  if (clipped) SDL_RenderSetClipRect(renderer, &clip);
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  return copy;
}

bool SteadyCopies::makeRoom(int64_t pixels) {
  while (keptPixels_ + pixels > keptBudget_) {
    // Copies still in use (asked for in this frame or the one before) stay:
    // freeing them to make others would make copies every frame.
    Copy* oldest = nullptr;
    for (auto& [id, copies] : copies_)
      for (Copy& c : copies)
        if (c.made.texture && c.askedIn + 1 < frame_ && (!oldest || c.askedIn < oldest->askedIn)) oldest = &c;
    if (!oldest) return false;
    destroy(*oldest);
  }
  return true;
}

void SteadyCopies::destroy(Copy& copy) {
  if (!copy.made.texture) return;
  SDL_DestroyTexture(copy.made.texture);
  copy.made.texture = nullptr;
  keptPixels_ -= pixelsOf(copy.key);
}

void SteadyCopies::dropUnused(uint64_t keepFrames) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    auto& copies = it->second;
    std::erase_if(copies, [&](Copy& c) {
      if (frame_ - c.askedIn <= keepFrames) return false;
      destroy(c);
      return true;
    });
    it = copies.empty() ? copies_.erase(it) : std::next(it);
  }
}

void SteadyCopies::dropTexture(TextureId id) {
  auto it = copies_.find(id);
  if (it == copies_.end()) return;
  for (Copy& c : it->second) destroy(c);
  copies_.erase(it);
}

void SteadyCopies::dropAll() {
  for (auto& [id, copies] : copies_)
    for (Copy& c : copies) destroy(c);
  copies_.clear();
}

size_t SteadyCopies::madeCount() const {
  size_t made = 0;
  for (const auto& [id, copies] : copies_)
    for (const Copy& c : copies) made += c.made.texture != nullptr;
  return made;
}

}  // namespace engine::sdl
