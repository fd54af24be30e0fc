#pragma once
// Activity 6: tap the lambs. The frame is complete with this activity's
// differences (the pop sounds follow the question replay; the intro goes on
// to the score bar and the first lamb); the lambs join through
// buildBackgroundPieces, fn_showHUD, fn_setStage and the touch hooks.
#include "activities/activity_scene.h"

class Game06Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game06Scene";
  static engine::Scene* createScene();
  static Game06Scene* create();
  Game06Scene() : ActivityScene(6) {}

  void fn_playBG() override;
  void bn_repeat_tapped() override;
  void fn_resetBG() override;
  void fn_showHUD() {}
  void fn_setStage() {}

  int popSounds = 0;  // 1 = the lambs' up and down sounds play

 protected:
  std::vector<engine::Action*> introStepsAfterTune() override;
};
