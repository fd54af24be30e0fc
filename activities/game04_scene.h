#pragma once
// Activity 4: placing five characters. The frame is complete; the placing play
// (shared with activity 7) joins through buildField, the touch hooks and afterPrevNextReturned.
#include "activities/activity_scene.h"

class Game04Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game04Scene";
  static engine::Scene* createScene();
  static Game04Scene* create();
  Game04Scene() : ActivityScene(4) {}
};
