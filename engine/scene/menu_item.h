#pragma once
// Menu items: tappable pictures with a normal, a pressed and an optional
// disabled look. A menu fires an item's callback when a touch that began on
// it ends on it.
#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Sprite;

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Node* sender)>;
  void setCallback(Callback callback) { callback_ = std::move(callback); }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  void activate();
  const char* kindName() const override { return "MenuItem"; }

 protected:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class MenuItemImage : public MenuItem {
 public:
  static MenuItemImage* create(const std::string& normal, const std::string& pressed, Callback callback = {});
  static MenuItemImage* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                               Callback callback);
  bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, Callback callback);
  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;
  Sprite* getNormalImage() const { return normal_; }
  const char* kindName() const override { return "MenuItemImage"; }
  std::string pictureName() const override;

 private:
  void updateLook();
  Sprite* normal_ = nullptr;
  Sprite* pressed_ = nullptr;
  Sprite* disabled_ = nullptr;
};

}  // namespace engine
