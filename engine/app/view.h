#pragma once
// The view maps the design area onto the frame (the window's pixels).
// Exact fit stretches each axis on its own; no border uses the larger ratio
// for both, so the design area covers the frame and what overflows is cut.
// The cut is taken at the top and right: the visible part always starts at
// the design origin, so layouts built from the visible size fill the frame.
// When the window's pixel size changes (full screen, a resize) the frame
// follows it; the design resolution stays and is fitted again by its policy.
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, NoBorder };

// Safe insets (a display cutout), from the left, top, right and bottom edges.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Insets&) const = default;
};

class View {
 public:
  View(std::string title, Size frameSize);
  const std::string& getTitle() const { return title_; }
  Size getFrameSize() const { return frame_; }
  // The window's new pixel size: the design area is mapped onto it anew.
  void setFrameSize(Size frameSize);
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return design_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  Size getVisibleSize() const { return visible_; }
  Vec2 getVisibleOrigin() const { return {0, 0}; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // The screen's safe insets in frame pixels (a punch-hole camera), as the
  // phone reports them. Negative sides count as 0; insets that leave no room
  // are logged and refused. Trace "view.insets L,T,R,B" when they change.
  void setSafeInsets(Insets framePixels);
  Insets getSafeInsetsInPixels() const { return insets_; }
  // The same in design units, from the visible area's edges.
  Insets getSafeInsets() const;

  // Frame pixels have their origin at the top left; design units at the lower left.
  Vec2 frameToDesign(Vec2 framePoint) const;
  Vec2 designToFrame(Vec2 designPoint) const;
  // Design units to frame pixels with y up (the draw context flips).
  Affine designToFrameTransform() const;

 private:
  void fitDesignToFrame();
  void traceFrame() const;

  std::string title_;
  Size frame_, design_, visible_;
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
  float scaleX_ = 1, scaleY_ = 1;
  Insets insets_;  // frame pixels
};

const char* policyName(ResolutionPolicy policy);

}  // namespace engine
