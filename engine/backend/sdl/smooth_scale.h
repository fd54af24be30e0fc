#pragma once
// Smooth (bilinear) scaling of 32-bit pixels that gives exactly the pixels
// of SDL_SoftStretchLinear, SDL's own smooth scaler, which its software
// renderer uses for every picture drawn scaled smoothly, only several times
// faster: large pictures are scaled in bands on several threads. A
// background scaled to a 2048x1536 frame took SDL 30 ms, on the main thread,
// on the first frames of every screen.
#include <SDL.h>

namespace engine::sdl {

// Scales `part` of `from` to the whole of `to` (both 32 bits a pixel, the
// same format); false (nothing written) when the part is not within `from`.
bool scaleSmoothly(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* to);
// The same to the nearest texel, exactly as SDL_SoftStretch does (a copy of
// activity 2's smoke over a 2048x1536 frame took it 15 ms on one thread).
bool scaleNearest(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* to);

}  // namespace engine::sdl
