/*
 * Runs an item's callback and keeps an image item's picture in step with its state. Each state
 * change goes to the MenuItem base first and then to updateLook(), which reads the new flags and
 * shows at most one of the child sprites.
 */
#include "engine/scene/menu_item.h"

#include "engine/scene/sprite.h"

namespace engine {

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may drop the item's last owner or set another callback; the reference and the
  // local copy keep both alive until it returns.
  RefPtr<Node> keep(this);
  auto callback = callback_;
  callback(this);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, Callback callback) {
  return createAutoreleased<MenuItemImage>(normal, pressed, std::string(), std::move(callback));
}
MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                     Callback callback) {
  return createAutoreleased<MenuItemImage>(normal, pressed, disabled, std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         Callback callback) {
  callback_ = std::move(callback);
  normal_ = addPictureAtOrigin(this, normal);
  // With equal pictures pressed_ stays null, and updateLook() goes on showing the normal sprite
  // during a press.
  pressed_ = pressed == normal ? nullptr : addPictureAtOrigin(this, pressed);
  disabled_ = addPictureAtOrigin(this, disabled);
  setContentSize(normal_ ? normal_->getContentSize() : Size());
  updateLook();
  return true;
}

void MenuItemImage::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateLook();
}
void MenuItemImage::selected() {
  MenuItem::selected();
  updateLook();
}
void MenuItemImage::unselected() {
  MenuItem::unselected();
  updateLook();
}

void MenuItemImage::updateLook() {
  // A disabled item without a disabled picture falls back to the normal one.
  bool showDisabled = !enabled_ && disabled_;
  bool showPressed = enabled_ && selected_ && pressed_;
  if (normal_) normal_->setVisible(!showDisabled && !showPressed);
  if (pressed_) pressed_->setVisible(showPressed);
  if (disabled_) disabled_->setVisible(showDisabled);
}

std::string MenuItemImage::pictureName() const { return normal_ ? normal_->pictureName() : std::string(); }

}  // namespace engine
