#pragma once
// Activity 2: two characters and a colour question. The frame is complete; the
// playing field joins through buildBackgroundPieces, buildField and the touch hooks.
#include "activities/activity_scene.h"

class Game02Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game02Scene";
  static engine::Scene* createScene();
  static Game02Scene* create();
  Game02Scene() : ActivityScene(2) {}

  // The colour question hooks in at afterPraise (its praise has no particles).
  void fn_hide() override {}
};
