#pragma once
// A card turns over by squeezing to a sliver and widening again, one step per
// tick of a repeating 0.01 s timer: 20 ticks in all. Ticks 19..11 narrow it by
// 0.1, tick 10 swaps its picture (the card is at its narrowest), ticks 9..1
// widen it back to exactly 1, and at 0 the turn is over. The two card games
// keep the tick count and the scale in fields of their own, so the stepper
// works on those.
namespace card_turn {

inline constexpr int kTicks = 20;
inline constexpr float kInterval = 0.01f;  // seconds between ticks

enum class Step {
  kNarrowed,     // apply (scaleX, 1) to the card
  kSwapPicture,  // show the other side now
  kWidened,      // apply (scaleX, 1) to the card
  kOver,         // ticks <= 0: the turn is done (the caller decides when to stop the timer)
};

// A new turn: full width, 20 ticks to go.
void start(int& ticks, float& scaleX);
// One tick: counts down and moves the scale.
Step tick(int& ticks, float& scaleX);

}  // namespace card_turn
