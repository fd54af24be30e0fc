#pragma once
// On SDL's software renderer: pictures drawn tinted or faded, and small ones
// drawn scaled, the way SDL draws them but with its fast blender, for what
// changes every frame and so gets no steady copy (steady_copies.h): the
// stars of a celebration growing, a picture fading in.
//
// SDL draws a tinted or faded picture with its generic per-pixel blender,
// several times slower than the one it blends a plain picture with; drawn
// scaled as well, it first scales it into a fresh temporary picture
// (freshly mapped and cleared memory, every time). Here the pixels are made
// in one kept streaming texture, the scratch: scaled smoothly where the
// sizes differ (smooth_scale.h: SDL's own pixels), then tinted, and SDL
// blends them as a plain picture (or copies them: an opaque picture drawn
// plainly). The pixels are SDL's own to a level or two (its two blenders round
// soft edges apart by a few levels).
//
// The picture drawn from must be readable: on the software renderer a
// streaming texture locks onto its own pixels.
#include <SDL.h>

#include <cstdint>

namespace engine::sdl {

class ScratchDraw {
 public:
  // A scaled part is made whole (a part drawn at its own size only where it
  // shows), so at most this many pixels: a picture over a large frame.
  static constexpr int64_t kMaxScaledPixels = 5'000'000;

  ScratchDraw() = default;
  ScratchDraw(const ScratchDraw&) = delete;
  ScratchDraw& operator=(const ScratchDraw&) = delete;
  ~ScratchDraw() { drop(); }

  // Draws `part` of `source` (a readable ARGB8888 texture) at `to` (whole
  // pixels), tinted, with `blend`. False when it could not (nothing was
  // drawn; SDL_GetError says why).
  bool draw(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& part, const SDL_Rect& to, SDL_Color tint,
            SDL_BlendMode blend);
  // The texture goes (a lost renderer, the device closing).
  void drop();

 private:
  bool fit(SDL_Renderer* renderer, int width, int height);
  // Where `to` shows on the renderer's target, within its clip; false: nowhere.
  static bool shownPart(SDL_Renderer* renderer, const SDL_Rect& to, SDL_Rect* shown);

  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  int width_ = 0, height_ = 0;
};

// Whether the texture's pixels can be read (a streaming one).
bool readable(SDL_Texture* texture);

// A readable texture's pixels, or a part of them, as a surface while held
// (null surface if it cannot be locked).
class LockedPixels {
 public:
  explicit LockedPixels(SDL_Texture* texture, const SDL_Rect* area = nullptr);
  ~LockedPixels();
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* surface_ = nullptr;
};

// Each pixel of `from` (`count` of them, ARGB8888) multiplied by the tint
// into `to`, as SDL's blenders modulate a picture (channel * tint / 255);
// `to` may be `from`.
void tintPixels(const Uint32* from, Uint32* to, int count, SDL_Color tint);
// Every pixel of the surface (ARGB8888) tinted in place.
void tintPixels(SDL_Surface* pixels, SDL_Color tint);

}  // namespace engine::sdl
