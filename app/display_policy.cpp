#include "app/display_policy.h"

using engine::ResolutionPolicy;

DisplayChoice chooseDisplay(float frameWidth, float frameHeight) {
  const std::vector<std::string> full{"2x"};
  if (frameHeight >= 1440) return {1, 1080, 640, ResolutionPolicy::ExactFit, full};
  if (frameWidth == 2048 || frameHeight == 2048) return {2, 1024, 768, ResolutionPolicy::NoBorder, full};
  if (frameHeight >= 1080) return {3, 1080, 640, ResolutionPolicy::ExactFit, full};
  if (frameWidth == 1024 || frameHeight == 1024) return {4, 1024, frameHeight, ResolutionPolicy::NoBorder, full};
  if (frameHeight >= 540) return {5, 1080, 640, ResolutionPolicy::ExactFit, full};
  if (frameWidth == 960 || frameHeight == 960) return {6, 960, 640, ResolutionPolicy::NoBorder, full};
  return {7, 540, 320, ResolutionPolicy::ExactFit, {"1x", "2x"}, 0.5f};
}
