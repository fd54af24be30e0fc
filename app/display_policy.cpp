#include "app/display_policy.h"

using engine::ResolutionPolicy;

namespace {
// Rules 1 to 6 of the table in display_policy.h; rule 7 takes what is left.
struct DisplayRule {
  bool anySide;  // false: the frame's height is at least `side`; true: either side is exactly `side`
  float side;
  float designWidth, designHeight;  // a height of 0: the frame's own
  ResolutionPolicy policy;
};
constexpr DisplayRule kRules[] = {
    {.anySide = false, .side = 1440, .designWidth = 1080, .designHeight = 640, .policy = ResolutionPolicy::ExactFit},
    {.anySide = true, .side = 2048, .designWidth = 1024, .designHeight = 768, .policy = ResolutionPolicy::NoBorder},
    {.anySide = false, .side = 1080, .designWidth = 1080, .designHeight = 640, .policy = ResolutionPolicy::ExactFit},
    {.anySide = true, .side = 1024, .designWidth = 1024, .designHeight = 0, .policy = ResolutionPolicy::NoBorder},
    {.anySide = false, .side = 540, .designWidth = 1080, .designHeight = 640, .policy = ResolutionPolicy::ExactFit},
    {.anySide = true, .side = 960, .designWidth = 960, .designHeight = 640, .policy = ResolutionPolicy::NoBorder},
};
constexpr float kSmallWidth = 540, kSmallHeight = 320;
constexpr float kHalfSizePictures = 0.5f;
}  // namespace

DisplayChoice chooseDisplay(float frameWidth, float frameHeight) {
  int row = 0;
  for (const DisplayRule& rule : kRules) {
    ++row;
    bool matches = rule.anySide ? frameWidth == rule.side || frameHeight == rule.side : frameHeight >= rule.side;
    if (matches)
      return {row, rule.designWidth, rule.designHeight > 0 ? rule.designHeight : frameHeight, rule.policy, {"2x"}};
  }
  return {row + 1, kSmallWidth, kSmallHeight, ResolutionPolicy::ExactFit, {"1x", "2x"}, kHalfSizePictures};
}
