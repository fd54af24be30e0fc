#pragma once
// A card turns over by squeezing to a sliver and widening again, one step per
// tick of a repeating 0.01 s timer of the screen: 20 ticks in all. Ticks
// 19..11 narrow it by 0.1, tick 10 is half-way (the card is at its narrowest:
// the moment to show its other side), ticks 9..1 widen it back to exactly 1,
// and at 0 the turn ends (or `restTicks` ticks later, for a pause that belongs
// to the turn). A turn is bound to the fields that count it, so a screen can
// show them; one turn may move several cards at once.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class CardTurn {
 public:
  static constexpr int kTicks = 20;
  static constexpr float kInterval = 0.01f;  // seconds between ticks

  // On `owner`'s timer `timer`, counting in `flipTicks` and `flipScaleX`.
  CardTurn(engine::Node* owner, std::string timer, int& flipTicks, float& flipScaleX)
      : owner_(owner), timer_(std::move(timer)), ticks_(flipTicks), scaleX_(flipScaleX) {}
  CardTurn(const CardTurn&) = delete;
  CardTurn& operator=(const CardTurn&) = delete;

  // Turns `cards`: full width, 20 ticks to go. `halfway` runs at the
  // narrowest, `end` once the timer has stopped.
  void start(std::vector<engine::Node*> cards, std::function<void()> halfway, std::function<void()> end,
             int restTicks = 0);

 private:
  void tick();

  engine::Node* owner_;
  std::string timer_;
  int& ticks_;
  float& scaleX_;
  std::vector<engine::Node*> cards_;
  std::vector<float> restScales_;  // each card's scale when the turn began
  std::function<void()> halfway_, end_;
  int restTicks_ = 0;
};
