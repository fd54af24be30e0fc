#pragma once
// A small picture drawn scaled, tinted or faded on SDL's software renderer,
// the way SDL draws it but faster, for what changes size every frame (the
// stars of a celebration, growing), where no steady copy can help.
//
// SDL makes a fresh temporary picture for every such call (freshly mapped
// and cleared memory, each time), scales the part into it smoothly and
// blends that with its generic per-pixel blender, which applies the tint.
// Here the part is scaled by SDL's same smooth scaler into one kept
// streaming texture, the tint is applied to its pixels once, and SDL
// blends it with its fast blender. The pixels are SDL's own to a level or
// two (its two blenders round soft edges apart by a few levels).
//
// Drawn at its own size, a clipped call shows exactly the pixels of the
// whole one within the clip (SDL's scaled blits sample a clipped call
// differently), so a frame redrawn in part shows the same.
#include <SDL.h>

namespace engine::sdl {

class ScratchStretch {
 public:
  // Sources and drawn sizes up to these qualify.
  static constexpr int kMaxSourcePixels = 256 * 256;
  static constexpr int kMaxSide = 1024;

  ScratchStretch() = default;
  ScratchStretch(const ScratchStretch&) = delete;
  ScratchStretch& operator=(const ScratchStretch&) = delete;
  ~ScratchStretch() { drop(); }

  // Draws `part` of `source` (ARGB8888) at `to` (whole pixels, at most
  // kMaxSide a side), tinted, with `blend`. False when it could not (logged
  // by the caller): nothing was drawn.
  bool draw(SDL_Renderer* renderer, SDL_Surface* source, const SDL_Rect& part, const SDL_Rect& to, SDL_Color tint,
            SDL_BlendMode blend);
  // The texture goes (a lost renderer, the device closing).
  void drop();

 private:
  bool fit(SDL_Renderer* renderer, int width, int height);

  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  int width_ = 0, height_ = 0;
};

// Multiplies each pixel's colour and alpha by the tint, as SDL's blenders
// modulate a picture (channel * tint / 255).
void applyTint(SDL_Surface* pixels, SDL_Color tint);

}  // namespace engine::sdl
