#include "app/screens.h"

#include "activities/activity_ring.h"
#include "app/splash_scene.h"
#include "menu/main_menu_scene.h"
#include "parents/focus_areas_scene.h"
#include "parents/more_apps_scene.h"

engine::Scene* newScreenScene(ScreenName name) {
  switch (name) {
    case ScreenName::kSplash:
      return SplashScene::createScene();
    case ScreenName::kMainMenu:
      return MainMenuScene::createScene();
    case ScreenName::kFocusAreas:
      return FocusAreasScene::createScene();
    case ScreenName::kMoreApps:
      return MoreAppsScene::createScene();
  }
  return MainMenuScene::createScene();
}

engine::Scene* newActivityScene(int number) { return createActivityScene(number); }
