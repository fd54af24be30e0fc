#pragma once
// A button that reports every phase of the touch on it: began (the moment
// the finger goes down on it), moved, ended and cancelled.
#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Sprite;

class Button : public Node {
 public:
  enum class TouchEvent { Began, Moved, Ended, Cancelled };
  using Callback = std::function<void(Node* sender, TouchEvent event)>;

  static Button* create(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
  bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
  void addTouchEventListener(Callback callback) { callback_ = std::move(callback); }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isHighlighted() const { return pressed_; }
  const char* kindName() const override { return "Button"; }
  std::string pictureName() const override;

 private:
  void fire(TouchEvent event);
  void updateLook();
  Sprite* normalImage_ = nullptr;
  Sprite* pressedImage_ = nullptr;
  Sprite* disabledImage_ = nullptr;
  Callback callback_;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace engine
