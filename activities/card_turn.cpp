#include "activities/card_turn.h"

#include "engine/scene/node.h"

namespace {
constexpr int kHalfwayTick = 10;
constexpr double kStep = 0.1;
}  // namespace

void CardTurn::start(std::vector<engine::Node*> cards, std::function<void()> halfway, std::function<void()> end,
                     int restTicks) {
  cards_ = std::move(cards);
  // A card drawn smaller to fit the screen turns within its own size.
  restScales_.clear();
  for (engine::Node* card : cards_) restScales_.push_back(card->getScaleY());
  halfway_ = std::move(halfway);
  end_ = std::move(end);
  restTicks_ = restTicks;
  ticks_ = kTicks;
  scaleX_ = 1.0f;
  owner_->schedule([this](float) { tick(); }, kInterval, timer_);
}

void CardTurn::tick() {
  ticks_ -= 1;
  // Worked in double and kept as float, so nine steps down and nine up land on exactly 1.
  if (ticks_ > kHalfwayTick) {
    if (scaleX_ > 0) scaleX_ = float(double(scaleX_) - kStep);
  } else if (ticks_ == kHalfwayTick) {
    if (halfway_) halfway_();
    return;
  } else if (ticks_ >= 1) {
    if (scaleX_ < 1.0f) scaleX_ = float(double(scaleX_) + kStep);
  } else {
    if (ticks_ > -restTicks_) return;  // past the end: resting
    owner_->unschedule(timer_);
    auto end = std::move(end_);  // the call may start the next turn
    if (end) end();
    return;
  }
  for (size_t i = 0; i < cards_.size(); ++i) cards_[i]->setScale(scaleX_ * restScales_[i], restScales_[i]);
}
