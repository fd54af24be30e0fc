#pragma once
// Activity 5: remember and find. The frame is complete with this activity's
// differences (no music buttons, the common tune only, the question lowers
// the music, the replay asks the round's own question); the cards join
// through buildBackgroundPieces, fn_setStage and the touch hooks.
#include "activities/activity_scene.h"

class Game05Scene : public ActivityScene {
 public:
  static constexpr const char* kClassName = "Game05Scene";
  static engine::Scene* createScene();
  static Game05Scene* create();
  Game05Scene() : ActivityScene(5) {}

  void fn_playQn() override;
  void fn_playBG() override;  // starts the tune; the round enables the buttons
  void bn_repeat_tapped() override;
  void fn_setStage();
  void fn_enableUserInput();

  int inputState = 0;     // 1 = card taps are taken
  int targetPicture = 0;  // the picture asked for in this round; 0 before the first round

 protected:
  std::vector<engine::Action*> introStepsAfterTune() override;
  std::string replayedQuestion() override;
  void afterReplay() override { fn_enableUserInput(); }
};
