#pragma once
// Activity 8: memory pairs. The frame is complete (no music buttons, the common
// tune only); the cards join through buildBackgroundPieces and the touch hooks.
#include "activities/activity_scene.h"

class Game08Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game08Scene";
  static engine::Scene* createScene();
  static Game08Scene* create();
  Game08Scene() : ActivityScene(8) {}
};
