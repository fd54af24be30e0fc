#pragma once
// The first screen: the splash picture for one second, then the main menu
// under a half-second fade.
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

class SplashScene : public engine::Layer {
 public:
  // A new scene of this screen, as the table of screens builds it; one new
  // instance, built and autoreleased (null when the build fails).
  static engine::Scene* createScene();
  static SplashScene* create();
  bool init() override;
  void fn_start(float);

 private:
  engine::Sprite* splash_ = nullptr;
};
