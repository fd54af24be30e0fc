/*
 * Maps design units to frame pixels and back. A change of frame size or design resolution ends in
 * fitDesignToFrame(), which derives the scales and the visible size that the conversions rely on.
 * Insets are stored in pixels and divided by the scales when asked for, so a new fit needs no
 * update of them.
 */
#include "engine/app/view.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {
const char* policyName(ResolutionPolicy p) { return p == ResolutionPolicy::ExactFit ? "exactfit" : "noborder"; }

View::View(std::string title, Size frameSize)
    : title_(std::move(title)), frame_(frameSize), design_(frameSize), visible_(frameSize) {
  traceFrame();
}

void View::traceFrame() const {
  char fields[64];
  std::snprintf(fields, sizeof fields, "%dx%d", int(frame_.width), int(frame_.height));
  trace::emit("view.frame", fields);
}

void View::setFrameSize(Size frameSize) {
  // Keeps the frame's sides above zero, as the scales it yields are divided by later.
  if (frameSize.width <= 0 || frameSize.height <= 0) return;
  if (frameSize.width == frame_.width && frameSize.height == frame_.height) return;
  frame_ = frameSize;
  traceFrame();
  fitDesignToFrame();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  // A zero side would be a division by zero in fitDesignToFrame().
  if (width <= 0 || height <= 0) return;
  design_ = Size(width, height);
  policy_ = policy;
  fitDesignToFrame();
  char fields[64];
  std::snprintf(fields, sizeof fields, "%dx%d %s", int(width), int(height), policyName(policy));
  trace::emit("view.design", fields);
}

void View::fitDesignToFrame() {
  scaleX_ = frame_.width / design_.width;
  scaleY_ = frame_.height / design_.height;
  visible_ = design_;
  if (policy_ == ResolutionPolicy::NoBorder) {
    scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    // A 480x320 design on a 960x480 frame has ratios 2 and 1.5; both scales become 2 and 480x240
    // stays visible. The min keeps rounding from making the visible size exceed the design.
    visible_ = Size(std::min(design_.width, frame_.width / scaleX_), std::min(design_.height, frame_.height / scaleY_));
  }
}

void View::setSafeInsets(Insets pixels) {
  // Clamped before the check below, so that a negative side can't offset an oversized opposite
  // one.
  for (float* side : {&pixels.left, &pixels.top, &pixels.right, &pixels.bottom}) *side = std::max(0.f, *side);
  if (pixels.left + pixels.right >= frame_.width || pixels.top + pixels.bottom >= frame_.height) {
    log("safe insets %g,%g,%g,%g leave nothing of the %gx%g frame; kept %g,%g,%g,%g", pixels.left, pixels.top,
        pixels.right, pixels.bottom, frame_.width, frame_.height, insets_.left, insets_.top, insets_.right,
        insets_.bottom);
    return;
  }
  if (pixels == insets_) return;
  insets_ = pixels;
  char fields[96];
  std::snprintf(fields, sizeof fields, "%g,%g,%g,%g", pixels.left, pixels.top, pixels.right, pixels.bottom);
  trace::emit("view.insets", fields);
}

Insets View::getSafeInsets() const {
  return {insets_.left / scaleX_, insets_.top / scaleY_, insets_.right / scaleX_, insets_.bottom / scaleY_};
}

Vec2 View::frameToDesign(Vec2 framePoint) const {
  // Flips y before scaling: with a frame 480 high and a scale of 2, pixel row 0 is design y 240
  // and row 480 is y 0.
  return {framePoint.x / scaleX_, (frame_.height - framePoint.y) / scaleY_};
}

Vec2 View::designToFrame(Vec2 designPoint) const {
  return {designPoint.x * scaleX_, frame_.height - designPoint.y * scaleY_};
}

Affine View::designToFrameTransform() const { return {scaleX_, 0, 0, scaleY_, 0, 0}; }

}  // namespace engine
