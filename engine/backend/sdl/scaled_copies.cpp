#include "engine/backend/sdl/scaled_copies.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Parts of one texture kept scaled at once (the frames of a sheet that plays).
constexpr size_t kMaxCopiesPerTexture = 8;

}  // namespace

std::optional<CopyKey> copyKeyOf(const Vertex* v, int vertexCount, const int* indices, int indexCount, int textureWidth,
                                 int textureHeight) {
  if (vertexCount != 4 || indexCount != 6 || !indices || textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
  float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
    if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return std::nullopt;
  }
  if (!(x0 < x1 && y0 < y1)) return std::nullopt;
  // Texture coordinates at the left, right, top and bottom edges.
  float u[2] = {-1, -1}, w[2] = {-1, -1};
  for (int i = 0; i < 4; ++i) {
    bool left = v[i].x == x0, top = v[i].y == y0;
    if ((!left && v[i].x != x1) || (!top && v[i].y != y1)) return std::nullopt;  // turned
    float& edgeU = u[left ? 0 : 1];
    float& edgeV = w[top ? 0 : 1];
    if ((edgeU >= 0 && edgeU != v[i].u) || (edgeV >= 0 && edgeV != v[i].v)) return std::nullopt;
    edgeU = v[i].u;
    edgeV = v[i].v;
  }
  if (!(u[0] < u[1] && w[0] < w[1]) || u[0] < 0 || w[0] < 0 || u[1] > 1 || w[1] > 1) return std::nullopt;
  // As SDL turns the quad into a blit: truncated texels and pixels.
  CopyKey key;
  key.source.x = int(u[0] * float(textureWidth));
  key.source.y = int(w[0] * float(textureHeight));
  key.source.w = int(u[1] * float(textureWidth) - float(key.source.x));
  key.source.h = int(w[1] * float(textureHeight) - float(key.source.y));
  key.width = std::max(1, int(x1 - x0));
  key.height = std::max(1, int(y1 - y0));
  if (key.source.w <= 0 || key.source.h <= 0) return std::nullopt;
  if (key.source.w == key.width && key.source.h == key.height) return std::nullopt;  // not scaled
  return key;
}

void pointAtCopy(const Vertex* v, Vertex* out) {
  float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x}), y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y});
  for (int i = 0; i < 4; ++i) {
    out[i] = v[i];
    out[i].u = v[i].x == x0 ? 0.f : 1.f;
    out[i].v = v[i].y == y0 ? 0.f : 1.f;
  }
}

void ScaledCopies::beginFrame(uint64_t frame, int64_t budgetPixels) {
  frame_ = frame;
  budget_ = budgetPixels;
  madeThisFrame_ = 0;
}

SDL_Texture* ScaledCopies::ask(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture, const CopyKey& key) {
  std::vector<Copy>& copies = copies_[id];
  auto it = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.key == key; });
  if (it == copies.end()) {
    if (copies.size() >= kMaxCopiesPerTexture) {  // the one asked for longest ago goes
      auto oldest = std::min_element(copies.begin(), copies.end(),
                                     [](const Copy& a, const Copy& b) { return a.askedIn < b.askedIn; });
      if (oldest->texture) SDL_DestroyTexture(oldest->texture);
      copies.erase(oldest);
    }
    copies.push_back({key, nullptr, frame_, frame_});
    return nullptr;
  }
  // A part that pulses or grows changes size every frame: only one asked for
  // at the same size two frames running is copied.
  if (it->askedIn + 1 < frame_) it->askedSince = frame_;
  it->askedIn = frame_;
  if (!it->texture && it->askedSince < frame_) it->texture = make(renderer, picture, key);
  return it->texture;
}

SDL_Texture* ScaledCopies::make(SDL_Renderer* renderer, SDL_Texture* picture, const CopyKey& key) {
  // A new screen's pictures all turn steady in one frame: past the budget,
  // the rest wait for the next frames.
  const int64_t pixels = int64_t(key.width) * key.height;
  if (madeThisFrame_ > 0 && madeThisFrame_ + pixels > budget_) return nullptr;
  SDL_Texture* copy =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!copy) return nullptr;
  madeThisFrame_ += pixels;
  // SDL's own scaled blit, once: what it would have made every frame.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_Rect clip;
  bool clipped = SDL_RenderIsClipEnabled(renderer);
  if (clipped) SDL_RenderGetClipRect(renderer, &clip);
  SDL_SetRenderTarget(renderer, copy);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  SDL_RenderCopy(renderer, picture, &key.source, nullptr);
  SDL_SetRenderTarget(renderer, previous);
  if (clipped) SDL_RenderSetClipRect(renderer, &clip);
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  return copy;
}

void ScaledCopies::dropUnused(uint64_t keepFrames) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    auto& copies = it->second;
    std::erase_if(copies, [&](Copy& c) {
      if (frame_ - c.askedIn <= keepFrames) return false;
      if (c.texture) SDL_DestroyTexture(c.texture);
      return true;
    });
    it = copies.empty() ? copies_.erase(it) : std::next(it);
  }
}

void ScaledCopies::dropTexture(TextureId id) {
  auto it = copies_.find(id);
  if (it == copies_.end()) return;
  for (Copy& c : it->second)
    if (c.texture) SDL_DestroyTexture(c.texture);
  copies_.erase(it);
}

void ScaledCopies::dropAll() {
  for (auto& [id, copies] : copies_)
    for (Copy& c : copies)
      if (c.texture) SDL_DestroyTexture(c.texture);
  copies_.clear();
}

}  // namespace engine::sdl
