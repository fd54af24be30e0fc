#include "activities/card_turn.h"

namespace card_turn {
namespace {
constexpr int kSwapTick = 10;
constexpr double kStep = 0.1;
}  // namespace

void start(int& ticks, float& scaleX) {
  ticks = kTicks;
  scaleX = 1.0f;
}

Step tick(int& ticks, float& scaleX) {
  ticks -= 1;
  if (ticks > kSwapTick) {
    // Worked in double and kept as float, so nine steps down and nine up land on exactly 1.
    if (scaleX > 0) scaleX = float(double(scaleX) - kStep);
    return Step::kNarrowed;
  }
  if (ticks == kSwapTick) return Step::kSwapPicture;
  if (ticks >= 1) {
    if (scaleX < 1.0f) scaleX = float(double(scaleX) + kStep);
    return Step::kWidened;
  }
  return Step::kOver;
}

}  // namespace card_turn
