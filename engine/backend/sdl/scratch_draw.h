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
// The picture drawn from must be readable (texture_pixels.h).
//
// Drawn onto the frame's own pixels, the scratch's pixels (or the picture's
// own, drawn plain) are blended onto them by our blender, which gives SDL's
// pixels exactly, not by SDL.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/scratch_ahead.h"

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
  // pixels), tinted, with `blend`. `frame`: the renderer draws onto these
  // pixels of the frame's own (frame_surface.h), and they are blended or
  // copied onto them here (pixel_blend.h), after what SDL has queued; an
  // untinted part at its own size needs no scratch then. False when it
  // could not (nothing was drawn; SDL_GetError says why).
  bool draw(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& part, const SDL_Rect& to, SDL_Color tint,
            SDL_BlendMode blend, SDL_Surface* frame = nullptr);
  // The texture goes (a lost renderer, the device closing).
  void drop();
  // Makes the pixels of these parts at once, on several threads, for the
  // draws onto the frame that follow (scratch_ahead.h); `forgetAhead` when
  // they are drawn.
  void makeAhead(const std::vector<ScratchPart>& parts) { ahead_.make(parts); }
  void forgetAhead() {
    blendQueued();
    ahead_.forget();
  }
  // Parts made ahead wait to be blended together, in order, in bands of the
  // frame's rows on several threads; this blends them. Anything else drawn
  // onto the frame must come after it.
  void blendQueued();
  uint64_t partsMadeAhead() const { return ahead_.madeCount(); }

 private:
  bool fit(SDL_Renderer* renderer, int width, int height);
  // Where `to` shows on the renderer's target, within its clip; false: nowhere.
  static bool shownPart(SDL_Renderer* renderer, const SDL_Rect& to, SDL_Rect* shown);
  // `area` of `pixels` onto the frame at `at`.
  static void ontoFrame(SDL_Surface* pixels, const SDL_Rect& area, SDL_Surface* frame, SDL_Point at,
                        SDL_BlendMode blend);

  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  ScratchAhead ahead_;
  struct Queued {
    SDL_Surface* pixels;
    SDL_Rect area;
    SDL_Point at;
  };
  std::vector<Queued> queued_;
  SDL_Surface* queuedOnto_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace engine::sdl
