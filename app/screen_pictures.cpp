#include "app/screen_pictures.h"

#include <cstdio>

#include "activities/activity_values.h"

namespace {

std::string activityScreen(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "Game%02dScene", number);
  return name;
}

// 1..8 for an activity's screen, else 0.
int activityNumber(const std::string& screenName) {
  for (int n = 1; n <= 8; ++n)
    if (screenName == activityScreen(n)) return n;
  return 0;
}

}  // namespace

std::vector<std::string> picturesOfScreen(const std::string& screenName) {
  if (int n = activityNumber(screenName)) {
    std::vector<std::string> own = {"common", "game_" + std::to_string(n)};
    if (n == 8) own.push_back("game_5");  // its background and card backs
    return own;
  }
  if (screenName == "SplashScene") return {"mainMenu/bg_splash.png"};
  // The menu shows one of activity 7's sheets, and the parental gate over it
  // (its folder also holds the splash's background, which it does not show).
  if (screenName == "MainMenuScene")
    return {"mainMenu/bg_mainMenu.png", "mainMenu/bn_info.png", "mainMenu/bn_play.png", "mainMenu/bn_play_1.png",
            "mainMenu/bn_play_2.png",   "mainMenu/holder.png",  "mainMenu/appShowcase", "0_childLock",
            "game_7/7_ch3.png"};
  if (screenName == "FocusAreasScene" || screenName == "MoreAppsScene") return {"0_moreSection"};
  return {};
}

namespace {

// Where a screen's buttons lead. (The menu's parental gate leads on to the
// parents' screens: it asks for their pictures when it opens.)
std::vector<std::string> nextScreens(const std::string& screenName) {
  if (int n = activityNumber(screenName)) {
    const ActivityValues& values = activityValues(n);
    return {activityScreen(values.prev), activityScreen(values.next), "MainMenuScene"};
  }
  if (screenName == "SplashScene") return {"MainMenuScene"};
  if (screenName == "MainMenuScene") return {activityScreen(1)};
  if (screenName == "FocusAreasScene") return {"MoreAppsScene", "MainMenuScene"};
  if (screenName == "MoreAppsScene") return {"FocusAreasScene", "MainMenuScene"};
  return {};
}

}  // namespace

std::vector<std::string> picturesNearScreen(const std::string& screenName) {
  std::vector<std::string> pictures = picturesOfScreen(screenName);
  for (const std::string& next : nextScreens(screenName))
    for (std::string& picture : picturesOfScreen(next)) pictures.push_back(std::move(picture));
  return pictures;
}
