#include "screens/game_screens.h"

#include "activities/drag_activities.h"
#include "activities/game02_scene.h"
#include "activities/game03_scene.h"
#include "activities/game05_scene.h"
#include "activities/game06_scene.h"
#include "activities/game08_scene.h"
#include "app/screen.h"
#include "app/splash_scene.h"
#include "menu/main_menu_scene.h"
#include "parents/focus_areas_scene.h"
#include "parents/more_apps_scene.h"

// The ring runs 1 → 2 → 8 → 3 → 4 → 5 → 6 → 7 → 1. Every activity leads
// home to the menu as well. The menu's parental gate leads on to the
// parents' screens: it asks for their pictures when it opens.
const ScreenTable& gameScreens() {
  static const ScreenTable table({
      {.name = "SplashScene",
       .screen = ScreenName::kSplash,
       .newLayer = newScreenLayer<SplashScene>,
       .pictures = {"mainMenu/bg_splash.png"},
       .leadsTo = {"MainMenuScene"},
       // Its second is time enough to decode the menu and the menu's play.
       .readyAhead = {"Game01Scene"}},
      // The menu shows one of activity 7's sheets, and the parental gate over it
      // (its folder also holds the splash's background, which it does not show).
      {.name = "MainMenuScene",
       .screen = ScreenName::kMainMenu,
       .newLayer = newScreenLayer<MainMenuScene>,
       .pictures = {"mainMenu/bg_mainMenu.png", "mainMenu/bn_info.png", "mainMenu/bn_play.png",
                    "mainMenu/bn_play_1.png", "mainMenu/bn_play_2.png", "mainMenu/holder.png", "mainMenu/appShowcase",
                    "0_childLock", "game_7/7_ch3.png"},
       .leadsTo = {"Game01Scene"}},
      {.name = "Game01Scene",
       .activity = 1,
       .next = 2,
       .newLayer = newScreenLayer<Game01Scene>,
       .pictures = {"common", "game_1"},
       .leadsTo = {"MainMenuScene"}},
      {.name = "Game02Scene",
       .activity = 2,
       .next = 8,
       .newLayer = newScreenLayer<Game02Scene>,
       .pictures = {"common", "game_2"},
       .leadsTo = {"MainMenuScene"}},
      {.name = "Game03Scene",
       .activity = 3,
       .next = 4,
       .newLayer = newScreenLayer<Game03Scene>,
       .pictures = {"common", "game_3"},
       .leadsTo = {"MainMenuScene"}},
      {.name = "Game04Scene",
       .activity = 4,
       .next = 5,
       .newLayer = newScreenLayer<Game04Scene>,
       .pictures = {"common", "game_4"},
       .leadsTo = {"MainMenuScene"}},
      {.name = "Game05Scene",
       .activity = 5,
       .next = 6,
       .newLayer = newScreenLayer<Game05Scene>,
       .pictures = {"common", "game_5"},
       .leadsTo = {"MainMenuScene"}},
      {.name = "Game06Scene",
       .activity = 6,
       .next = 7,
       .newLayer = newScreenLayer<Game06Scene>,
       .pictures = {"common", "game_6"},
       .leadsTo = {"MainMenuScene"}},
      {.name = "Game07Scene",
       .activity = 7,
       .next = 1,
       .newLayer = newScreenLayer<Game07Scene>,
       .pictures = {"common", "game_7"},
       .leadsTo = {"MainMenuScene"}},
      // Activity 8 shows activity 5's background and card backs.
      {.name = "Game08Scene",
       .activity = 8,
       .next = 3,
       .newLayer = newScreenLayer<Game08Scene>,
       .pictures = {"common", "game_8", "game_5"},
       .leadsTo = {"MainMenuScene"}},
      {.name = "FocusAreasScene",
       .screen = ScreenName::kFocusAreas,
       .newLayer = newScreenLayer<FocusAreasScene>,
       .pictures = {"0_moreSection"},
       .leadsTo = {"MoreAppsScene", "MainMenuScene"}},
      {.name = "MoreAppsScene",
       .screen = ScreenName::kMoreApps,
       .newLayer = newScreenLayer<MoreAppsScene>,
       .pictures = {"0_moreSection"},
       .leadsTo = {"FocusAreasScene", "MainMenuScene"}},
  });
  return table;
}
