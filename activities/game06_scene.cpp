#include "activities/game06_scene.h"

#include "app/screen.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"

engine::Scene* Game06Scene::createScene() { return createScreenScene<Game06Scene>(); }
Game06Scene* Game06Scene::create() { return createScreen<Game06Scene>(); }

void Game06Scene::fn_playBG() {
  ActivityScene::fn_playBG();
  popSounds = 1;
}

// The replayed question is not drowned by the lambs.
void Game06Scene::bn_repeat_tapped() {
  popSounds = 0;
  ActivityScene::bn_repeat_tapped();
}

void Game06Scene::fn_resetBG() {
  ActivityScene::fn_resetBG();
  popSounds = 1;
}

std::vector<engine::Action*> Game06Scene::introStepsAfterTune() {
  return {engine::CallFunc::create([this] { fn_showHUD(); }), engine::DelayTime::create(1.0),
          engine::CallFunc::create([this] { fn_setStage(); })};
}
