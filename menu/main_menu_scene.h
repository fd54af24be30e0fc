#pragma once
// The home screen.
#include "engine/scene/layer.h"

class MainMenuScene : public engine::Layer {
 public:
  static constexpr const char* kClassName = "MainMenuScene";
  static engine::Scene* createScene();
  static MainMenuScene* create();
  bool init() override;
};
