/*
 * Fills reusable buffers with the scaled and tinted pixels of a list of parts, which find then
 * looks up by their full key. The calling thread first chooses parts, locks each source once and
 * sizes the buffers; inBands then fills the entries, each written by one thread. A surface from
 * find holds its pixels only until the next make or release.
 */
#include "engine/backend/sdl/scratch_ahead.h"

#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/pixel_bands.h"
#include "engine/backend/sdl/smooth_scale.h"
#include "engine/backend/sdl/texture_pixels.h"

namespace engine::sdl {

bool ScratchPart::operator==(const ScratchPart& o) const {
  return source == o.source && part.x == o.part.x && part.y == o.part.y && part.w == o.part.w && part.h == o.part.h &&
         width == o.width && height == o.height && tint.r == o.tint.r && tint.g == o.tint.g && tint.b == o.tint.b &&
         tint.a == o.tint.a;
}

void ScratchAhead::make(const std::vector<ScratchPart>& parts) {
  forget();
  // Everything SDL does happens here, on this thread: the sources are
  // locked and the surfaces made before the workers start.
  std::unordered_map<SDL_Texture*, std::unique_ptr<LockedPixels>> sources;
  int64_t pixels = 0;
  for (const ScratchPart& p : parts) {
    const int64_t size = int64_t(p.width) * p.height;
    // A part over a limit is passed over without ending the loop, as a smaller one later may still
    // fit.
    if (size <= 0 || size > kMaxPartPixels || pixels + size > kMaxPixels) continue;
    auto& source = sources[p.source];
    if (!source) source = std::make_unique<LockedPixels>(p.source);
    if (!source->surface()) continue;
    // Growing the vector moves its entries, but a moved pixel vector keeps its buffer, so the
    // views stay valid.
    if (used_ == made_.size()) made_.emplace_back();
    Made& m = made_[used_];
    if (!m.view || m.view->w != p.width || m.view->h != p.height) {
      if (m.view) SDL_FreeSurface(m.view);
      m.pixels.resize(size_t(size));
      m.view = SDL_CreateRGBSurfaceWithFormatFrom(m.pixels.data(), p.width, p.height, 32, p.width * 4,
                                                  SDL_PIXELFORMAT_ARGB8888);
      if (!m.view) continue;
    }
    m.key = p;
    m.from = source->surface();
    // A reused entry may still say true from an earlier make.
    m.ok = false;
    ++used_;
    pixels += size;
  }
  madeCount_ += used_;
  // Bands here are runs of parts: 100 parts of 100x100 are 1,000,000 pixels, so up to 3 bands of
  // at most 34 parts. `sources` outlives this call, keeping every `from` locked while it is read.
  inBands(int(used_), pixels, [&](int first, int end) {
    for (int i = first; i < end; ++i) {
      Made& m = made_[size_t(i)];
      SDL_Surface* from = m.from;
      const SDL_Rect& part = m.key.part;
      if (part.w != m.key.width || part.h != m.key.height) {
        m.ok = scaleSmoothly(from, part, m.view);
        if (m.ok) tintPixels(m.view, m.key.tint);
      } else if (part.x >= 0 && part.y >= 0 && part.x + part.w <= from->w && part.y + part.h <= from->h) {
        for (int y = 0; y < part.h; ++y)
          tintPixels(pixelRow(from, part.y + y) + part.x, pixelRow(m.view, y), part.w, m.key.tint);
        m.ok = true;
      }
    }
  });
}

SDL_Surface* ScratchAhead::find(const ScratchPart& part) const {
  for (size_t i = 0; i < used_; ++i)
    if (made_[i].ok && made_[i].key == part) return made_[i].view;
  return nullptr;
}

void ScratchAhead::release() {
  for (Made& m : made_)
    if (m.view) SDL_FreeSurface(m.view);
  made_.clear();
  used_ = 0;
}

}  // namespace engine::sdl
