#pragma once
// The pixels of many small parts drawn through the scratch (scratch_draw.h),
// made at once on several threads before they are blended one by one in
// order: a celebration's hundred stars, each scaled and tinted anew every
// frame, took most of a frame's time on one thread.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

// `part` of `source` (a readable ARGB8888 texture) made at `width` x
// `height` (scaled smoothly where the sizes differ), then tinted.
struct ScratchPart {
  SDL_Texture* source = nullptr;
  SDL_Rect part{};
  int width = 0, height = 0;
  SDL_Color tint{255, 255, 255, 255};
  bool operator==(const ScratchPart& o) const;
};

class ScratchAhead {
 public:
  // Larger parts are scaled in bands of their own; past the second limit,
  // the rest are made as they are drawn.
  static constexpr int64_t kMaxPartPixels = int64_t{256} * 1024;
  static constexpr int64_t kMaxPixels = 8'000'000;

  ScratchAhead() = default;
  ScratchAhead(const ScratchAhead&) = delete;
  ScratchAhead& operator=(const ScratchAhead&) = delete;
  ~ScratchAhead() { release(); }

  // Makes the parts' pixels (called on the thread that draws).
  void make(const std::vector<ScratchPart>& parts);
  // The pixels made of `part`, or null.
  SDL_Surface* find(const ScratchPart& part) const;
  // Forgets what was made; its memory stays for the next frame's parts.
  void forget() { used_ = 0; }
  void release();
  uint64_t madeCount() const { return madeCount_; }  // parts made since it began

 private:
  struct Made {
    ScratchPart key;
    std::vector<Uint32> pixels;
    SDL_Surface* view = nullptr;  // over `pixels`
    SDL_Surface* from = nullptr;  // the source's pixels, locked while they are made
    bool ok = false;
  };
  std::vector<Made> made_;
  size_t used_ = 0;
  uint64_t madeCount_ = 0;
};

}  // namespace engine::sdl
