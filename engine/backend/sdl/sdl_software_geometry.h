#pragma once
// SDL 2.26's software renderer needs help with two things before it gets
// triangles (GPU renderers need none of this):
// - It turns two triangles that make an upright rectangle across the
//   top-left/bottom-right diagonal into a plain texture copy, ignoring any
//   rotation in the texture coordinates, and treats the other diagonal as
//   triangles. So rectangles whose texture is upright (or mirrored) are put
//   on the fast diagonal, and rotated ones on the other. (Untextured
//   rectangles become fills that always alpha-blend: additive ones must stay
//   triangles.)
// - Its triangle filler overflows (and crashes) when a textured triangle's
//   area times its texel coordinates passes 2^31; such triangles are split.
#include <vector>

#include "engine/render/render_device.h"

namespace engine::sdl {

// Rewrites `indices` (and appends vertices) in place, using `spare` as room
// for the new indices (kept between calls, so that nothing is allocated once
// it has grown). `textureWidth` and `textureHeight` are 0 for untextured
// triangles.
void prepareSoftwareGeometry(std::vector<Vertex>& vertices, std::vector<int>& indices, std::vector<int>& spare,
                             int textureWidth, int textureHeight, BlendMode blend);

}  // namespace engine::sdl
