/*
 * Turns touches into item presses. A touch is claimed only if it begins on a usable item; while it
 * moves, the pressed look follows the item under the finger, and its end activates that item only
 * if the touch also began there. selected_ is the item highlighted now, began_ the first one, and
 * both are cleared when the touch ends or is cancelled.
 */
#include "engine/scene/menu.h"

#include "engine/core/services.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/menu_item.h"

namespace engine {

Menu* Menu::create() { return createAutoreleased<Menu>(); }

bool Menu::init() {
  Layer::init();
  setPosition(0, 0);
  auto* listener = TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t) { return began(t); };
  listener->onTouchMoved = [this](Touch* t) { moved(t); };
  listener->onTouchEnded = [this](Touch* t) { ended(t); };
  listener->onTouchCancelled = [this](Touch* t) { cancelled(t); };
  services().eventDispatcher.addListenerWithSceneGraphPriority(listener, this);
  return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
  Vec2 local = convertToNodeSpace(touch->getLocation());
  const auto& children = getChildren();
  // Children are sorted back to front, so walking backwards meets the topmost item first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::began(Touch* touch) {
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  if (!enabled_ || selected_.get()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  selected_ = began_ = item;
  item->selected();
  return true;
}

void Menu::moved(Touch* touch) {
  MenuItem* item = itemForTouch(touch);
  if (selected_ == item) return;
  if (selected_) selected_->unselected();
  selected_ = item;
  if (selected_) selected_->selected();
}

void Menu::ended(Touch* touch) {
  MenuItem* item = itemForTouch(touch);
  // The callback may remove this menu or the item: keep and first hold both alive until activate()
  // returns, and the touch state is cleared beforehand.
  RefPtr<Node> keep(this);
  if (selected_) selected_->unselected();
  RefPtr<MenuItem> first = began_;
  selected_.reset();
  began_.reset();
  if (item && first == item) item->activate();
}

void Menu::cancelled(Touch*) {
  if (selected_) selected_->unselected();
  selected_.reset();
  began_.reset();
}

}  // namespace engine
