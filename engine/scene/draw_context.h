#pragma once
// Turns nodes' quads in design units into frame-pixel triangles for the
// render device.
#include <algorithm>

#include "engine/core/math.h"
#include "engine/render/render_device.h"

namespace engine {

class DrawContext {
 public:
  // `designToFrame` maps design units to frame pixels (y up); the context
  // flips y for the device.
  DrawContext(RenderDevice& device, const Affine& designToFrame, float frameHeight)
      : device_(device), toFrame_(designToFrame), frameHeight_(frameHeight) {}

  // A quad covering `local` in node space, textured with the part `uv`
  // (u0, v0, u1, v1; v down) of `texture`.
  void drawQuad(TextureId texture, const Affine& transform, const Rect& local, const float uv[4], Color3B color,
                uint8_t opacity, BlendMode blend = BlendMode::Alpha);
  // Limits drawing to `local` (node space under `transform`), within any
  // limit already set, until the matching popClip. Clips nest.
  void pushClip(const Affine& transform, const Rect& local);
  void popClip();
  RenderDevice& device() { return device_; }
  Vec2 toFramePixels(Vec2 design) const;
  int quads() const { return quads_; }

 private:
  RenderDevice& device_;
  Affine toFrame_;
  float frameHeight_;
  int quads_ = 0;
  // Frame pixels, y down; the innermost last. A fixed stack: a frame's drawing
  // allocates nothing. Deeper nesting than this keeps the innermost limit.
  static constexpr int kMaxClips = 16;
  Rect clips_[kMaxClips];
  int clipDepth_ = 0;  // pushes not yet popped (may pass kMaxClips)
  const Rect* innermostClip() const { return clipDepth_ ? &clips_[std::min(clipDepth_, kMaxClips) - 1] : nullptr; }
};

}  // namespace engine
