#pragma once
// The first screen: the splash picture for one second, then the main menu
// under a half-second fade.
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

class SplashScene : public engine::Layer {
 public:
  bool init() override;
  void fn_start(float);

 private:
  engine::Sprite* splash_ = nullptr;
};
