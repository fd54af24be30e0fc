#pragma once
// The main menu and its parental gate, driven through the real game: open the
// gate by its buttons, tap the pad by picture, read what the trace says since
// a given moment.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "menu/main_menu_scene.h"

class MenuTest : public GameTest {
 protected:
  static constexpr const char* kShowcase = "mainMenu/holder.png";
  static constexpr const char* kInfo = "mainMenu/bn_info.png";
  static constexpr const char* kBackdrop = "0_childLock/base/bg_black.png";
  static constexpr const char* kPanel = "0_childLock/base/base_blue.png";
  static constexpr const char* kClose = "0_childLock/bn_close/bn_close_0.png";

  static std::string keyPicture(int digit) { return "0_childLock/bn_blue/bn_blue_" + std::to_string(digit) + "_0.png"; }

  MainMenuScene* menu() { return screenAs<MainMenuScene>(); }
  bool gateShown() { return menu() && menu()->lockScreen()->isVisible(); }

  // Taps an opener (showcase or info) and leaves the gate shown.
  void openGate(const std::string& opener) {
    tapPicture(opener);
    ASSERT_TRUE(gateShown()) << opener;
  }
  void tapDigits(const std::vector<int>& digits) {
    for (int d : digits) tapPicture(keyPicture(d));
  }
  std::vector<int> asked() {
    const auto& a = menu()->state().askedDigits;
    return {a[0], a[1], a[2]};
  }

  // The trace texts from line `from` on.
  std::vector<std::string> since(int from) { return trace.textsFrom(from); }
  int mark() { return int(trace.lines().size()); }
  // The lines from line `from` on that start with one of `prefixes` (what the
  // menu says, without what the next screen's build says).
  std::vector<std::string> since(int from, const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (auto& line : since(from))
      for (auto& prefix : prefixes)
        if (line.rfind(prefix, 0) == 0) {
          out.push_back(line);
          break;
        }
    return out;
  }
  std::vector<std::string> menuSays(int from) {
    return since(from, {"analytics.", "audio.effect", "scene.replace", "app.end"});
  }
  // Both services' lines of one "MAIN MENU" event, Google Analytics first.
  static std::vector<std::string> eventLines(const std::string& action, const std::string& label) {
    return {"analytics.ga MAIN MENU|" + action + "|" + label + "|0",
            "analytics.flurry MAIN MENU|action=" + action + "|label=" + label};
  }
};
