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

// What a screen shows itself.
std::vector<std::string> ownPictures(const std::string& screenName) {
  if (int n = activityNumber(screenName)) {
    std::vector<std::string> own = {"common", "game_" + std::to_string(n)};
    if (n == 8) own.push_back("game_5");  // its background and card backs
    return own;
  }
  if (screenName == "SplashScene") return {"mainMenu/bg_splash.png"};
  // The menu shows one of activity 7's sheets, and the parental gate over it.
  if (screenName == "MainMenuScene") return {"mainMenu", "0_childLock", "game_7/7_ch3.png"};
  if (screenName == "FocusAreasScene" || screenName == "MoreAppsScene") return {"0_moreSection"};
  return {};
}

// Where a screen's buttons lead.
std::vector<std::string> nextScreens(const std::string& screenName) {
  if (int n = activityNumber(screenName)) {
    const ActivityValues& values = activityValues(n);
    return {activityScreen(values.prev), activityScreen(values.next), "MainMenuScene"};
  }
  if (screenName == "SplashScene") return {"MainMenuScene"};
  if (screenName == "MainMenuScene") return {activityScreen(1), "FocusAreasScene", "MoreAppsScene"};
  if (screenName == "FocusAreasScene") return {"MoreAppsScene", "MainMenuScene"};
  if (screenName == "MoreAppsScene") return {"FocusAreasScene", "MainMenuScene"};
  return {};
}

}  // namespace

std::vector<std::string> picturesNearScreen(const std::string& screenName) {
  std::vector<std::string> pictures = ownPictures(screenName);
  for (const std::string& next : nextScreens(screenName))
    for (std::string& picture : ownPictures(next)) pictures.push_back(std::move(picture));
  return pictures;
}
