#pragma once
// Activity 3: path tracing. The frame is complete; the board joins through
// buildBackgroundPieces and the touch hooks, and calls fn_stars when the gate is reached.
#include "activities/activity_scene.h"

class Game03Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game03Scene";
  static engine::Scene* createScene();
  static Game03Scene* create();
  Game03Scene() : ActivityScene(3) {}
};
