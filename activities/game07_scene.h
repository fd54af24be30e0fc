#pragma once
// Activity 7: placing five characters, second set. The frame is complete; the
// placing play (shared with activity 4) joins through buildField, the touch hooks and afterPrevNextReturned.
#include "activities/activity_scene.h"

class Game07Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game07Scene";
  static engine::Scene* createScene();
  static Game07Scene* create();
  Game07Scene() : ActivityScene(7) {}
};
