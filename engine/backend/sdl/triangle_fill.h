#pragma once
// Triangles drawn onto the frame's own pixels (frame_surface.h) by the
// device itself: SDL 2.26's software renderer fills a triangle through a
// per-pixel routine several times slower, which a page turn's curl and its
// shading (a whole frame of triangles at 2048x1536) spent 25 ms a frame in.
//
// A pixel is covered when its centre is inside the triangle; a centre on an
// edge belongs to the triangle on its left or top only, so triangles that
// share an edge neither leave a gap nor overlap, and an upright rectangle
// of two triangles with corners on whole pixels covers what a copy would.
// Large meshes are drawn in bands of rows on several threads.
#include <SDL.h>

#include "engine/backend/sdl/frame_damage.h"
#include "engine/render/render_device.h"

namespace engine::sdl {

// Triangles (index triples into `vertices`) textured from `texture`'s
// opaque pixels, its nearest texel copied: white, opaque vertices.
void copyTexturedTriangles(SDL_Surface* frame, const PixelRect& clip, const Vertex* vertices, const int* indices,
                           int indexCount, SDL_Surface* texture);
// Triangles each of one colour (its first vertex's), blended as SDL blends
// a translucent fill.
void blendColouredTriangles(SDL_Surface* frame, const PixelRect& clip, const Vertex* vertices, const int* indices,
                            int indexCount);

}  // namespace engine::sdl
