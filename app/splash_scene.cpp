/*
 * Puts one centred picture on a layer and, from a one-shot timer set in init, hands over to the
 * main menu.
 */
#include "app/splash_scene.h"

#include "app/screens.h"
#include "engine/app/director.h"
#include "engine/app/transition.h"

using engine::Director;
using engine::Size;

engine::Scene* SplashScene::createScene() { return newScreenScene(ScreenName::kSplash); }
SplashScene* SplashScene::create() { return engine::createAutoreleased<SplashScene>(); }

bool SplashScene::init() {
  if (!Layer::init()) return false;
  Size visible = Director::getInstance().getVisibleSize();
  splash_ = engine::Sprite::create("mainMenu/bg_splash.png");
  splash_->setPosition(visible.width / 2, visible.height / 2);
  addChild(splash_, 0);
  // The second counts on the scene's own clock, so the fade begins at about 1.0 s and ends near
  // 1.5 s.
  scheduleOnce([this](float dt) { fn_start(dt); }, 1.0f, "fn_start");
  return true;
}

void SplashScene::fn_start(float) {
  Director::getInstance().replaceScene(engine::TransitionFade::create(0.5, newScreenScene(ScreenName::kMainMenu)));
}
