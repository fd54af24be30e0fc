// A display cutout (a punch-hole camera at one side of a landscape phone):
// the host reports its safe insets, and every screen moves the controls whose
// boxes reach into an inset inward by that inset, nothing else; when the
// insets change (the phone turned the other way up) they follow.
#include <cmath>
#include <map>

#include "app/screens.h"
#include "game_fixture.h"
#include "runner/scene_query.h"

namespace {

using engine::Insets;

constexpr float kPixels = 120;  // the camera's inset on a 1920x1080 phone
// The same in design units across and up (1080x640, exact fit), to a tenth as compared.
constexpr float kUnits = 67.5f, kUnitsUp = 71.1f;

class CutoutTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch(1920, 1080);
    game->advance(1.6);  // the main menu
  }

  // Each shown picture that moves when the insets become `insets`, and by how
  // much; afterwards the insets are taken away again and everything must be
  // back where it was.
  std::map<std::string, engine::Vec2> movedBy(Insets insets) {
    std::vector<ShownNode> before = shownNodes(game->screen());
    game->director().setSafeInsets(insets);
    std::vector<ShownNode> after = shownNodes(game->screen());
    std::map<std::string, engine::Vec2> moved;
    EXPECT_EQ(before.size(), after.size());
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
      engine::Vec2 by{after[i].box.minX() - before[i].box.minX(), after[i].box.minY() - before[i].box.minY()};
      auto tenth = [](float v) { return std::round(v * 10) / 10; };
      if (std::abs(by.x) > 0.01f || std::abs(by.y) > 0.01f) moved[before[i].picture] = {tenth(by.x), tenth(by.y)};
    }
    game->director().setSafeInsets({});
    std::vector<ShownNode> back = shownNodes(game->screen());
    for (size_t i = 0; i < std::min(before.size(), back.size()); ++i)
      EXPECT_EQ(back[i].box.origin, before[i].box.origin) << before[i].picture << " did not go back";
    return moved;
  }
  void show(ScreenName name) {
    game->director().replaceScene(newScreenScene(name));
    game->advance(0.1);
  }
};

using Moves = std::map<std::string, engine::Vec2>;
const engine::Vec2 kRight{kUnits, 0}, kLeft{-kUnits, 0}, kDown{0, -kUnitsUp};

TEST_F(CutoutTest, TheMenusCornerControlsAndTheGatesCloseStayClear) {
  std::string showcase;
  for (const ShownNode& n : shownNodes(game->screen()))
    if (n.picture.rfind("mainMenu/appShowcase/", 0) == 0) showcase = n.picture;
  ASSERT_FALSE(showcase.empty());
  EXPECT_EQ(movedBy({kPixels, 0, 0, 0}),
            (Moves{{"mainMenu/holder.png", kRight}, {showcase, kRight}, {"mainMenu/bn_info.png", kRight}}));
  EXPECT_EQ(movedBy({0, kPixels, 0, 0}), (Moves{{"mainMenu/bn_info.png", kDown}}));
  EXPECT_EQ(movedBy({0, 0, kPixels, 0}), Moves{});  // nothing of the menu's lies at the right edge

  game->tap(at("mainMenu/bn_info.png"));  // the gate: its close button is far from every edge
  ASSERT_NE(picture("0_childLock/bn_close/bn_close_0.png"), nullptr);
  Moves gate = movedBy({kPixels, 0, kPixels, 0});
  EXPECT_EQ(gate.count("0_childLock/bn_close/bn_close_0.png"), 0u);
  EXPECT_EQ(gate.count("0_childLock/base/base_blue.png"), 0u);
}

TEST_F(CutoutTest, TheControlBarMovesAsTwoGroupsAndThePlayingFieldStays) {
  game->director().replaceScene(newActivityScene(1));
  game->advance(4);  // the page turn, and the buttons working
  EXPECT_EQ(movedBy({kPixels, 0, 0, 0}), (Moves{{"common/bn_prev.png", kRight}, {"common/bn_home.png", kRight}}));
  EXPECT_EQ(movedBy({0, 0, kPixels, 0}),
            (Moves{{"common/bn_next.png", kLeft}, {"common/bn_question.png", kLeft}, {"common/bn_sound2.png", kLeft}}));
}

TEST_F(CutoutTest, TheParentsCornerButtonsStayClear) {
  for (ScreenName name : {ScreenName::kFocusAreas, ScreenName::kMoreApps}) {
    show(name);
    std::string other =
        name == ScreenName::kFocusAreas ? "0_moreSection/buttons/bn_more.png" : "0_moreSection/buttons/bn_info.png";
    EXPECT_EQ(movedBy({kPixels, 0, 0, 0}), (Moves{{"0_moreSection/buttons/bn_privacy.png", kRight}}));
    Moves right = movedBy({0, 0, kPixels, 0});
    EXPECT_EQ(right[other], kLeft);
    EXPECT_EQ(right.count("0_moreSection/buttons/bn_privacy.png"), 0u);
  }
}

// Set before the screen is built (the host reports them at start), the
// insets apply to the new screen's controls as they are laid out.
TEST_F(CutoutTest, ScreensBuiltUnderACutoutAreLaidOutClearOfIt) {
  game->director().setSafeInsets({kPixels, 0, 0, 0});
  game->director().replaceScene(newActivityScene(1));
  game->advance(2);
  engine::Node* prev = picture("common/bn_prev.png");
  ASSERT_NE(prev, nullptr);
  EXPECT_GE(boxInWorld(prev).minX(), kUnits);
  EXPECT_LT(boxInWorld(prev).minX(), kUnits + 20);  // moved by the inset, no further
}

}  // namespace
