#include "app/display_policy.h"

using engine::ResolutionPolicy;

DisplayChoice chooseDisplay(float w, float h) {
  const std::vector<std::string> full{"2x"};
  if (h >= 1440) return {1, 1080, 640, ResolutionPolicy::ExactFit, full};
  if (w == 2048 || h == 2048) return {2, 1024, 768, ResolutionPolicy::NoBorder, full};
  if (h >= 1080) return {3, 1080, 640, ResolutionPolicy::ExactFit, full};
  if (w == 1024 || h == 1024) return {4, 1024, h, ResolutionPolicy::NoBorder, full};
  if (h >= 540) return {5, 1080, 640, ResolutionPolicy::ExactFit, full};
  if (w == 960 || h == 960) return {6, 960, 640, ResolutionPolicy::NoBorder, full};
  return {7, 540, 320, ResolutionPolicy::ExactFit, {"1x", "2x"}, 0.5f};
}
