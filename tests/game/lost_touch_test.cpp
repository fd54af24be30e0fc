// A touch whose finger never lifts (a system gesture, a glove) is superseded
// by the next touch-down of that finger: whoever held it goes back to idle,
// and the screen keeps taking taps.
#include "drag_board_fixture.h"
#include "engine/input/touch_phase.h"
#include "menu_fixture.h"

using engine::TouchPhase;

namespace {
constexpr engine::Vec2 kNowhere{20, 20};  // lower left: on no piece of a board
}

TEST_F(MenuTest, APlayButtonWhoseTouchWasLostStillOpensActivityOne) {
  launchToMenu();
  engine::Vec2 play = at("mainMenu/bn_play.png");
  auto* item = dynamic_cast<engine::MenuItem*>(picture("mainMenu/bn_play.png")->getParent());
  ASSERT_NE(item, nullptr);
  game->touch(TouchPhase::Began, play);
  EXPECT_TRUE(item->isSelected());
  engine::Vec2 sky{game->director().getVisibleSize().width / 2, game->director().getVisibleSize().height - 10};
  game->touch(TouchPhase::Began, sky);  // the first touch never ended
  EXPECT_FALSE(item->isSelected());
  game->touch(TouchPhase::Ended, sky);
  int from = mark();
  game->tap(play);
  EXPECT_EQ(menuSays(from), (std::vector<std::string>{"audio.effect audio/button.mp3",
                                                      "scene.replace Game01Scene pageturn 1 forward"}));
}

TEST_F(MenuTest, AGateKeyWhoseTouchWasLostCountsNothingAndThePadStillTakesTheAnswer) {
  launchToMenu();
  openGate(kShowcase);
  std::vector<int> a = asked();
  engine::Rect panel = boxInWorld(picture(kPanel));
  engine::Vec2 besideTheKeys{panel.minX() + 0.03f * panel.size.width, panel.maxY() - 0.03f * panel.size.height};
  game->touch(TouchPhase::Began, at(keyPicture(a[0])));
  game->touch(TouchPhase::Began, besideTheKeys);  // superseded on the panel
  game->touch(TouchPhase::Ended, besideTheKeys);
  EXPECT_EQ(menu()->state().enteredCount, 0);
  for (auto* key : menu()->lockKeys()) EXPECT_FALSE(key->isSelected());
  int from = mark();
  tapDigits(a);
  game->advance(0.3);
  EXPECT_EQ(since(from, {"scene.replace"}),
            (std::vector<std::string>{"scene.replace MoreAppsScene fade 1 32,199,100"}));
}

TEST_F(DragBoardTest, ADraggedCharacterWhoseTouchWasLostGoesHomeAndTheNextDragPlacesIt) {
  openBoard(4);
  game->advance(2);
  int k = offered();
  ASSERT_NE(k, 0);
  engine::Vec2 home = board()->piece(k)->getPosition();
  game->touch(TouchPhase::Began, holderAt());
  game->touch(TouchPhase::Moved, {400, 300});
  EXPECT_EQ(board()->state().dragging, k);
  int from = int(trace.lines().size());
  game->touch(TouchPhase::Began, kNowhere);
  game->touch(TouchPhase::Ended, kNowhere);
  EXPECT_EQ(board()->state().dragging, 0);
  EXPECT_EQ(board()->piece(k)->getPosition(), home);
  EXPECT_EQ(countFrom(from, "audio.effect audio/0_wrong.mp3"), 0);  // a lost touch drops nothing
  placeOffered();
  EXPECT_EQ(board()->state().pieces[k], DragBoardState::kPlaced);
}
