#pragma once
// Blending (and copying) 32-bit pixels onto the frame's own pixels, giving
// exactly the pixels of the blender SDL blends a plain ARGB8888 picture with
// (its MMX one, on every x86-64), only several times faster: four pixels at
// a time, and a large part in bands on several threads. SDL took 9 ms to
// blend a translucent picture over a 2048x1536 frame.
#include <SDL.h>

namespace engine::sdl {

// Blends `part` of `from` (ARGB8888) onto `onto` (ARGB8888) with its top
// left at `at`, as SDL_BLENDMODE_BLEND does; the caller keeps both within
// their surfaces.
void blendPixels(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* onto, SDL_Point at);
// The same for one row of `count` pixels.
void blendRow(const Uint32* from, Uint32* onto, int count);
// Copies `part` of `from` onto `onto` at `at`, pixel for pixel (both 32 bits
// a pixel), a large part in bands on several threads.
void copyPixels(SDL_Surface* from, const SDL_Rect& part, SDL_Surface* onto, SDL_Point at);

}  // namespace engine::sdl
