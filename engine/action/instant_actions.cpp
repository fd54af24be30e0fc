/*
 * Applies each immediate change to the target node, and does nothing when there is no target.
 */
#include "engine/action/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

void Show::execute() {
  if (target_) target_->setVisible(true);
}
void Hide::execute() {
  if (target_) target_->setVisible(false);
}
void Place::execute() {
  if (target_) target_->setPosition(at_);
}
void RemoveSelf::execute() {
  if (target_) target_->removeFromParent();
}

}  // namespace engine
