#include "engine/app/view.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {
ContextAttributes g_attributes;
}

void View::setContextAttributes(const ContextAttributes& a) { g_attributes = a; }
ContextAttributes View::getContextAttributes() { return g_attributes; }

const char* policyName(ResolutionPolicy p) { return p == ResolutionPolicy::ExactFit ? "exactfit" : "noborder"; }

View::View(std::string title, Size frameSize)
    : title_(std::move(title)), frame_(frameSize), design_(frameSize), visible_(frameSize) {
  char fields[64];
  std::snprintf(fields, sizeof fields, "%dx%d", int(frame_.width), int(frame_.height));
  trace::emit("view.frame", fields);
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) return;
  design_ = Size(width, height);
  policy_ = policy;
  scaleX_ = frame_.width / width;
  scaleY_ = frame_.height / height;
  visible_ = design_;
  if (policy == ResolutionPolicy::NoBorder) {
    scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    visible_ = Size(std::min(width, frame_.width / scaleX_), std::min(height, frame_.height / scaleY_));
  }
  char fields[64];
  std::snprintf(fields, sizeof fields, "%dx%d %s", int(width), int(height), policyName(policy));
  trace::emit("view.design", fields);
}

Vec2 View::frameToDesign(Vec2 p) const { return {p.x / scaleX_, (frame_.height - p.y) / scaleY_}; }

Vec2 View::designToFrame(Vec2 p) const { return {p.x * scaleX_, frame_.height - p.y * scaleY_}; }

Affine View::designToFrameTransform() const { return {scaleX_, 0, 0, scaleY_, 0, 0}; }

}  // namespace engine
