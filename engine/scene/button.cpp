/*
 * Shows one of up to three pictures and reports touches on itself to a callback. init adds the
 * pictures as children and registers a swallowing listener, whose handlers update pressed_, call
 * updateLook and then fire, so the callback finds the button's state already current.
 */
#include "engine/scene/button.h"

#include "engine/core/services.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/sprite.h"

namespace engine {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  return createAutoreleased<Button>(normal, pressed, disabled);
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  normalImage_ = addPictureAtOrigin(this, normal);
  // When both names are equal the pointer stays null, and updateLook leaves the normal picture
  // showing during a press.
  pressedImage_ = pressed == normal ? nullptr : addPictureAtOrigin(this, pressed);
  disabledImage_ = addPictureAtOrigin(this, disabled);
  setContentSize(normalImage_ ? normalImage_->getContentSize() : Size());
  updateLook();

  auto* listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t) {
    // Refusing leaves the touch to listeners further down. enabled_ is tested only at touch-down,
    // so a button disabled in mid-touch still reports the later phases.
    if (!enabled_ || !isShownOnScreen() || !parent_) return false;
    if (!getBoundingBox().containsPoint(parent_->convertToNodeSpace(t->getLocation()))) return false;
    pressed_ = true;
    updateLook();
    // Comes after all use of members, since the callback may drop the last other reference to the
    // button.
    fire(TouchEvent::Began);
    return true;
  };
  listener->onTouchMoved = [this](Touch* t) {
    // Sliding off the box clears pressed_ and sliding back sets it again; the touch stays claimed
    // throughout.
    if (parent_) pressed_ = getBoundingBox().containsPoint(parent_->convertToNodeSpace(t->getLocation()));
    updateLook();
    fire(TouchEvent::Moved);
  };
  listener->onTouchEnded = [this](Touch* t) {
    bool inside = parent_ && getBoundingBox().containsPoint(parent_->convertToNodeSpace(t->getLocation()));
    pressed_ = false;
    updateLook();
    // Only a finger lifted inside the box gives Ended; lifted outside, it reports Cancelled.
    fire(inside ? TouchEvent::Ended : TouchEvent::Cancelled);
  };
  listener->onTouchCancelled = [this](Touch*) {
    pressed_ = false;
    updateLook();
    fire(TouchEvent::Cancelled);
  };
  services().eventDispatcher.addListenerWithSceneGraphPriority(listener, this);
  return true;
}

void Button::fire(TouchEvent event) {
  if (!callback_) return;
  // The callback may remove the button or replace callback_; this reference and the copy keep both
  // alive until it returns.
  RefPtr<Node> keep(this);
  auto callback = callback_;
  callback(this, event);
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  updateLook();
}

void Button::updateLook() {
  // Without a disabled picture, a disabled button shows the normal one, even if pressed_ is still
  // set.
  bool showDisabled = !enabled_ && disabledImage_;
  bool showPressed = enabled_ && pressed_ && pressedImage_;
  if (normalImage_) normalImage_->setVisible(!showDisabled && !showPressed);
  if (pressedImage_) pressedImage_->setVisible(showPressed);
  if (disabledImage_) disabledImage_->setVisible(showDisabled);
}

std::string Button::pictureName() const { return normalImage_ ? normalImage_->pictureName() : std::string(); }

}  // namespace engine
