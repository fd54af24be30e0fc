#pragma once
// A menu holds menu items and takes the touches that begin on one of them
// (the topmost enabled, visible item under the finger). A hidden menu takes
// no touches.
#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"

namespace engine {

class MenuItem;
class TouchListener;
class Touch;

class Menu : public Layer {
 public:
  static Menu* create();
  bool init() override;
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  const char* kindName() const override { return "Menu"; }

 private:
  MenuItem* itemForTouch(Touch* touch) const;
  bool began(Touch* touch);
  void moved(Touch* touch);
  void ended(Touch* touch);
  void cancelled(Touch* touch);
  RefPtr<MenuItem> selected_;  // while a touch is down
  RefPtr<MenuItem> began_;
  bool enabled_ = true;
};

}  // namespace engine
