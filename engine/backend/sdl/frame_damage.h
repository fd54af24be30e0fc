#pragma once
// Which pixels of a frame must be drawn again.
//
// The device keeps the frame's picture from one frame to the next, and
// records each frame's drawing calls instead of drawing them at once. Calls
// are matched, in order, against the previous frame's; only where a call that
// has no match (one that appeared, went, moved or changed) may touch the
// frame is it cleared and drawn again, every call that reaches there in
// order, clipped to it. Every other pixel is covered by the same calls, in the
// same order, as in the previous frame, so drawing it again would give it
// back unchanged.
//
// A call that SDL's software renderer scales (a picture drawn at another size
// than its own) samples differently when clipped; such a call is never cut by
// the edge of what is drawn again: the region grows to hold all of it.
#include <cstdint>
#include <vector>

#include "engine/render/render_device.h"

namespace engine::sdl {

// Whole pixels x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
  bool intersects(const PixelRect& o) const { return !empty() && !o.empty() && !intersect(o).empty(); }
  bool contains(const PixelRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
  PixelRect intersect(const PixelRect& o) const;
  PixelRect unite(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// One drawTriangles call onto the frame.
struct FrameCall {
  TextureId texture = 0;
  BlendMode blend = BlendMode::Alpha;
  bool clipped = false;
  PixelRect clip;
  int firstVertex = 0, vertexCount = 0;  // in FrameCalls::vertices
  int firstIndex = 0, indexCount = 0;    // in FrameCalls::indices, counted from firstVertex
  PixelRect bounds;                      // every pixel it may touch (within its clip and the frame)
  uint64_t hash = 0;                     // of what decides its pixels
  bool sourceChanged = false;            // its texture's pixels changed since the previous frame
  bool cutsExactly = true;               // drawn clipped, it gives the pixels it gives drawn whole
  uint64_t drawnFrom = 0;                // the steady copy it is drawn from (0: none), which may round apart
  PixelRect hides;                       // pixels it surely covers with opaque ones (none: empty)
};

// The whole pixels SDL blits or fills an upright quad with these edges
// (frame pixels) to: its corner and its size truncated, at least a pixel.
PixelRect blitPixelsOf(float x0, float y0, float x1, float y1);
// The whole pixels an opaque upright quad with these edges surely covers,
// however it is drawn: as a blit, or as triangles by pixel centres; a pixel
// in from each edge to spare.
PixelRect coveredBy(float x0, float y0, float x1, float y1, const PixelRect* clip);

// A frame's calls, in the order they were made.
class FrameCalls {
 public:
  void clear();
  // Records a call (indices count from `vertices`; null: a list of triangles).
  FrameCall& add(TextureId texture, BlendMode blend, const PixelRect* clip, const Vertex* vertices, int vertexCount,
                 const int* indices, int indexCount, int frameWidth, int frameHeight);
  std::vector<FrameCall>& calls() { return calls_; }
  const std::vector<FrameCall>& calls() const { return calls_; }
  const Vertex* verticesOf(const FrameCall& call) const { return vertices_.data() + call.firstVertex; }
  const int* indicesOf(const FrameCall& call) const { return indices_.data() + call.firstIndex; }
  // Whether call `a` of these and call `b` of `others` draw the same pixels,
  // given the same picture under them.
  bool same(const FrameCall& a, const FrameCalls& others, const FrameCall& b) const;

 private:
  std::vector<FrameCall> calls_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

// At most this many rectangles are drawn again in a frame; more are merged.
constexpr int kMaxDamageRects = 8;

// What to draw again in `current`, the frame after `previous`, on a frame of
// this size: no rectangle when nothing changed, the whole frame when most of
// it did. The rectangles may overlap.
//
// Less where a large call that stays the same covers what changes with
// opaque pixels, and nothing over it changes (a dialog's panel over a page
// turning): its pixels are the previous frame's, and are left out.
std::vector<PixelRect> findDamage(const FrameCalls& previous, const FrameCalls& current, int frameWidth,
                                  int frameHeight);

}  // namespace engine::sdl
