// The registry every screen opens other screens through.
#include "app/screens.h"

#include "app/splash_scene.h"
#include "game_fixture.h"
#include "menu/main_menu_scene.h"
#include "parents/focus_areas_scene.h"
#include "parents/more_apps_scene.h"

namespace {
std::string nameOf(engine::Scene* scene) { return scene ? scene->getScreenName() : ""; }
}  // namespace

TEST_F(GameTest, EveryScreenIsReachedByItsNameAndEveryActivityByItsNumber) {
  launchToMenu();
  // Each by name, and by its class's own createScene, which gives the same.
  struct Case {
    ScreenName name;
    const char* screen;
    engine::Scene* (*createScene)();
  } cases[] = {{ScreenName::kSplash, "SplashScene", SplashScene::createScene},
               {ScreenName::kMainMenu, "MainMenuScene", MainMenuScene::createScene},
               {ScreenName::kFocusAreas, "FocusAreasScene", FocusAreasScene::createScene},
               {ScreenName::kMoreApps, "MoreAppsScene", MoreAppsScene::createScene}};
  for (const Case& c : cases) {
    for (engine::RefPtr<engine::Scene> scene :
         {engine::RefPtr<engine::Scene>(newScreenScene(c.name)), engine::RefPtr<engine::Scene>(c.createScene())}) {
      EXPECT_EQ(nameOf(scene.get()), c.screen);
      EXPECT_EQ(scene->getChildren().size(), 1u) << c.screen << ": its one layer";
    }
  }
  for (int n = 1; n <= 8; ++n) {
    engine::RefPtr<engine::Scene> scene = newActivityScene(n);
    EXPECT_EQ(nameOf(scene.get()), "Game0" + std::to_string(n) + "Scene");
  }
}

// A number outside the ring says so and opens activity 1; the name of no
// screen of its own says so and opens the main menu.
TEST_F(GameTest, AScreenThatIsNoneOpensActivityOneOrTheMenu) {
  launchToMenu();
  for (int n : {0, 9, -1}) {
    int from = int(trace.lines().size());
    engine::RefPtr<engine::Scene> scene = newActivityScene(n);
    EXPECT_EQ(nameOf(scene.get()), "Game01Scene");
    EXPECT_GE(trace.find("log no activity " + std::to_string(n) + "; opening activity 1", from), from);
  }
  engine::RefPtr<engine::Scene> scene = newScreenScene(ScreenName::kActivity);
  EXPECT_EQ(nameOf(scene.get()), "MainMenuScene");
  EXPECT_GE(trace.find("log no screen 0; opening the main menu"), 0);
}
