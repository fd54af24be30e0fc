/*
 * Computes a node's property from its value at the start and the current progress. startWithTarget
 * needs a non-null node and records that value; update then sets the property afresh from it, so
 * rounding errors do not build up from frame to frame.
 */
#include "engine/action/interval_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {
// Gives a at t = 0; from 10 to 20 at 0.25 it gives 12.5.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getPosition();
}
void MoveTo::update(float progress) {
  if (target_) target_->setPosition(lerp(from_.x, to_.x, progress), lerp(from_.y, to_.y, progress));
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getPosition();
}
void MoveBy::update(float progress) {
  // Two moves running at once on a node overwrite each other's position rather than add up.
  if (target_) target_->setPosition(from_.x + by_.x * progress, from_.y + by_.y * progress);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  fromX_ = target->getScaleX();
  fromY_ = target->getScaleY();
}
void ScaleTo::update(float progress) {
  if (target_) {
    target_->setScaleX(lerp(fromX_, toX_, progress));
    target_->setScaleY(lerp(fromY_, toY_, progress));
  }
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getRotation();
}
void RotateTo::update(float progress) {
  // Angles are not wrapped: from 350 to 10 the node turns back through 180, not the short way.
  if (target_) target_->setRotation(lerp(from_, to_, progress));
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getRotation();
}
void RotateBy::update(float progress) {
  if (target_) target_->setRotation(from_ + by_ * progress);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}
void FadeTo::update(float progress) {
  // Rounded because the cast alone would cut the fraction: 255 to 0 at half way is 127.5, set as
  // 128. Progress must stay within 0 to 1 for the result to fit eight bits.
  if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(from_, to_, progress))));
}

}  // namespace engine
