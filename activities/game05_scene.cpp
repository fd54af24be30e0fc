#include "activities/game05_scene.h"

#include "activities/numbered_path.h"
#include "app/screen.h"
#include "engine/action/instant_actions.h"
#include "engine/audio/audio_engine.h"

engine::Scene* Game05Scene::createScene() { return createScreenScene<Game05Scene>(); }
Game05Scene* Game05Scene::create() { return createScreen<Game05Scene>(); }

void Game05Scene::fn_playQn() {
  engine::AudioEngine::getInstance().setBackgroundMusicVolume(0.3f);
  ActivityScene::fn_playQn();
}

void Game05Scene::fn_playBG() { startTune(); }

void Game05Scene::bn_repeat_tapped() {
  inputState = 0;
  ActivityScene::bn_repeat_tapped();
}

std::string Game05Scene::replayedQuestion() {
  // Before the first round there is no round question yet.
  return targetPicture > 0 ? numberedPath("audio/5_qn_%d.mp3", targetPicture) : values().question;
}

std::vector<engine::Action*> Game05Scene::introStepsAfterTune() {
  return {engine::CallFunc::create([this] { fn_setStage(); })};
}

// Until the cards come, a round only opens the buttons.
void Game05Scene::fn_setStage() { fn_enableUserInput(); }

void Game05Scene::fn_enableUserInput() {
  setQuestionAndSoundEnabled(true);
  setQuestionAndSoundOpacity(255);
  inputState = 1;
  engine::AudioEngine::getInstance().setBackgroundMusicVolume(1.0f);
}
