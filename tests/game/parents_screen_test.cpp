// What both parents' screens share: close and the back key leave through the
// corner menu to the main menu, and other keys only write their log line.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/key_codes.h"
#include "game_fixture.h"
#include "menu/main_menu_scene.h"
#include "parents/focus_areas_scene.h"
#include "parents/more_apps_scene.h"

namespace {

const char* const kPrivacy = "0_moreSection/buttons/bn_privacy.png";
const char* const kClose = "0_moreSection/buttons/bn_close.png";

class ParentsScreenTest : public GameTest {
 protected:
  // One parents' screen: how the gate opens it, its button to the other
  // screen, what it shows besides the corner menu, and keys no handler uses.
  struct Screen {
    const char* name;
    std::function<engine::Node*(ParentsScreenTest&)> show;
    const char* otherButton;
    std::function<std::vector<engine::Node*>(engine::Node*)> content;
    std::vector<int> otherKeys;
  };
  static std::vector<Screen> screens() {
    return {
        {"focus areas",
         [](ParentsScreenTest& t) -> engine::Node* { return t.showScreen<FocusAreasScene>(ScreenName::kFocusAreas); },
         "0_moreSection/buttons/bn_more.png",
         [](engine::Node* screen) {
           std::vector<engine::Node*> areas;
           for (int area = 1; area <= FocusAreasScene::kAreas; ++area)
             areas.push_back(static_cast<FocusAreasScene*>(screen)->getAreaButton(area));
           return areas;
         },
         {5, 7, 42}},
        {"catalogue",
         [](ParentsScreenTest& t) -> engine::Node* { return t.showScreen<MoreAppsScene>(ScreenName::kMoreApps); },
         "0_moreSection/buttons/bn_info.png",
         [](engine::Node* screen) {
           return std::vector<engine::Node*>{static_cast<MoreAppsScene*>(screen)->getList()};
         },
         {1, 7, 59}},
    };
  }
  engine::Node* open(const Screen& s) {
    launchToMenu();
    return s.show(*this);
  }
};

// Close and the back key do the same: the corner buttons go first, then the
// fade through white to the main menu; the screen's own content stays until then.
TEST_F(ParentsScreenTest, CloseAndTheBackKeyHideTheCornerButtonsThenFadeToTheMenu) {
  for (const Screen& s : screens())
    for (bool backKey : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (backKey ? ", back key" : ", close button"));
      engine::Node* screen = open(s);
      ASSERT_NE(screen, nullptr);
      engine::Node* corner[] = {picture(kClose), picture(kPrivacy), picture(s.otherButton)};
      int from = int(trace.lines().size());
      if (backKey)
        game->key(engine::kKeyBack);
      else
        tapPicture(kClose);
      // Asked for, not yet under way: the buttons are already gone.
      int replace = trace.find("scene.replace MainMenuScene fade 1 255,255,255", from);
      ASSERT_GE(replace, 0);
      EXPECT_GT(replace, trace.find("audio.effect audio/button.mp3", from));
      for (engine::Node* button : corner) EXPECT_FALSE(button->isShownOnScreen());
      for (engine::Node* node : s.content(screen)) EXPECT_TRUE(node->isShownOnScreen());
      EXPECT_EQ(trace.count("log Key with keycode 6 pressed"), backKey ? 1 : 0);
      game->advance(1.5);
      EXPECT_NE(screenAs<MainMenuScene>(), nullptr);
    }
}

TEST_F(ParentsScreenTest, OtherKeysOnlyWriteTheLogLineOnPress) {
  for (const Screen& s : screens()) {
    SCOPED_TRACE(s.name);
    engine::Node* screen = open(s);
    ASSERT_NE(screen, nullptr);
    int from = int(trace.lines().size());
    std::vector<std::string> expected;
    for (int code : s.otherKeys) {
      game->director().onKey(code, true);
      game->director().onKey(code, false);
      expected.push_back("log Key with keycode " + std::to_string(code) + " pressed");
    }
    EXPECT_EQ(trace.textsFrom(from), expected);
    game->advance(1);
    EXPECT_EQ(screenLayer(), screen);
    EXPECT_TRUE(picture(kClose) && picture(kPrivacy) && picture(s.otherButton));
  }
}

}  // namespace
