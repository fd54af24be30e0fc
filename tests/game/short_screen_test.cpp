// The no-border rows of the display table show only part of the design area.
// There the gate, the focus areas and the boards of activities 3 and 8 are
// drawn smaller about the screen's middle: every control, header and piece a
// hand must reach lies wholly on screen and under no corner or control-bar
// button, and it still answers. Where the whole design area shows, the
// layouts are exactly as built for it.
#include <string>
#include <vector>

#include "activities/drag_board.h"
#include "activities/game03_scene.h"
#include "activities/game05_scene.h"
#include "activities/game08_scene.h"
#include "activity_fixture.h"
#include "app/screens.h"
#include "menu/main_menu_scene.h"
#include "parents/focus_areas_scene.h"

using engine::Node;
using engine::Rect;

namespace {
struct Frame {
  int width, height;
  bool noBorder;
};
// One frame of each no-border row (rows 2, 4 and 6, portrait and landscape),
// and of the exact-fit rows around them.
const Frame kFrames[] = {
    {960, 480, true},  {1024, 600, true},  {2048, 1200, true},  {2048, 1080, true}, {1024, 768, true},
    {600, 1024, true}, {1280, 720, false}, {1920, 1080, false}, {800, 480, false},  {2560, 1440, false},
};

std::string name(const Frame& f) { return std::to_string(f.width) + "x" + std::to_string(f.height); }

bool overlaps(const Rect& a, const Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
}  // namespace

class ShortScreenTest : public ActivityTest {
 protected:
  void launchAt(const Frame& f) {
    launch(f.width, f.height);
    game->advance(1.6);
  }
  engine::Size visible() { return game->director().getVisibleSize(); }
  // Each box wholly within the visible area, and over none of `buttons`.
  void expectOnScreenAndClear(const std::vector<Rect>& boxes, const std::vector<Node*>& buttons, const char* what) {
    engine::Size v = visible();
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Rect& r = boxes[i];
      EXPECT_TRUE(r.minX() >= -0.01f && r.minY() >= -0.01f && r.maxX() <= v.width + 0.01f &&
                  r.maxY() <= v.height + 0.01f)
          << what << " " << i + 1 << " reaches off screen: " << r.minX() << "," << r.minY() << " " << r.size.width
          << "x" << r.size.height;
      for (Node* b : buttons) {
        EXPECT_FALSE(b->isVisible() && overlaps(r, b->getBoundingBox())) << what << " " << i + 1 << " under a button";
      }
    }
  }
  static std::vector<Rect> boxesOf(const std::vector<Node*>& nodes) {
    std::vector<Rect> boxes;
    for (Node* n : nodes)
      if (n->isVisible()) boxes.push_back(n->getBoundingBox());
    return boxes;
  }
  std::vector<Node*> controlBarNodes() {
    std::vector<Node*> nodes;
    for (auto* b : controlBar()) nodes.push_back(b);
    return nodes;
  }
};

// The gate: panel (its title is in its picture), close button, pad and slots
// on screen; at the exact-fit rows the panel stands unscaled at the middle.
// The close button still closes it, and the pad still takes the answer.
TEST_F(ShortScreenTest, TheGateFitsAndAnswers) {
  for (const Frame& f : kFrames) {
    SCOPED_TRACE(name(f));
    launchAt(f);
    auto* m = screenAs<MainMenuScene>();
    tapPicture("mainMenu/bn_info.png");  // the gate for the focus areas
    ASSERT_TRUE(m->lockScreen()->isVisible());
    std::vector<Node*> items{m->lockPanel(), m->lockClose()};
    for (auto* key : m->lockKeys()) items.push_back(key);
    for (auto* slot : m->answerSlots()) items.push_back(slot);
    engine::Size v = visible();
    if (f.noBorder) {
      expectOnScreenAndClear(boxesOf(items), {}, "gate item");
    } else {
      EXPECT_EQ(m->lockPanel()->getScale(), 1);
      EXPECT_EQ(m->lockPanel()->getPosition(), engine::Vec2(v.width / 2, v.height / 2));
      EXPECT_EQ(m->lockKeys()[4]->getPosition().x, v.width / 2);
    }
    game->tap(centreInWorld(m->lockClose()));
    EXPECT_FALSE(m->lockScreen()->isVisible()) << "the close button closes the gate";

    tapPicture("mainMenu/bn_info.png");
    for (int d : m->state().askedDigits) game->tap(centreInWorld(m->lockKeys()[d - 1]));
    game->advance(0.3);
    EXPECT_GE(trace.find("scene.replace FocusAreasScene fade 1 32,199,100"), 0) << "the right answer opens";
  }
}

// The focus areas: the six topic buttons and the header drawn in the picture
// on screen and clear of the corner buttons; the picture still covers the
// screen; a tap on each button selects its area.
TEST_F(ShortScreenTest, TheFocusAreasFitAndAnswer) {
  for (const Frame& f : kFrames) {
    SCOPED_TRACE(name(f));
    launchAt(f);
    auto* s = showScreen<FocusAreasScene>(ScreenName::kFocusAreas);
    ASSERT_NE(s, nullptr);
    engine::Size v = visible();
    Rect shown = s->getBackground()->getBoundingBox();
    std::vector<Node*> buttons;
    for (int area = 1; area <= FocusAreasScene::kAreas; ++area) buttons.push_back(s->getAreaButton(area));
    if (f.noBorder) {
      std::vector<Rect> seen = boxesOf(buttons);
      // "For parents, Focus area 1 of 6" at the picture's top left.
      seen.push_back({shown.minX() + 0.058f * shown.size.width, shown.minY() + 0.797f * shown.size.height,
                      0.197f * shown.size.width, 0.107f * shown.size.height});
      std::vector<Node*> corners;
      for (const char* c : {"0_moreSection/buttons/bn_privacy.png", "0_moreSection/buttons/bn_more.png",
                            "0_moreSection/buttons/bn_close.png"})
        corners.push_back(picture(c));
      expectOnScreenAndClear(seen, corners, "area button (7: the header)");
      // The picture, or the copy behind it, covers the whole screen.
      bool covered = shown.minX() <= 0 && shown.minY() <= 0 && shown.maxX() >= v.width && shown.maxY() >= v.height;
      for (Node* child : s->getChildren())
        if (child->getLocalZOrder() == 0) {
          Rect r = child->getBoundingBox();
          covered = covered || (r.minX() <= 0 && r.minY() <= 0 && r.maxX() >= v.width && r.maxY() >= v.height);
        }
      EXPECT_TRUE(covered) << "no bare edge";
    } else {
      EXPECT_EQ(s->getBackground()->getScale(), 1);
      EXPECT_EQ(s->getAreaButton(3)->getPosition(),
                engine::Vec2(v.width / 2 + 0.306f * shown.size.width, v.height / 2));
    }
    for (int area = 1; area <= FocusAreasScene::kAreas; ++area) {
      game->tap(centreInWorld(s->getAreaButton(area)));
      EXPECT_TRUE(s->getHighlight(area)->isVisible()) << "area " << area;
    }
  }
}

// Activity 3: the head, the gate and the path on screen, none under a
// button of the control bar; the head still follows a finger along the path.
// Activity 8: the six cards the same; a turned card comes back to its size.
TEST_F(ShortScreenTest, TheBoardsOfActivitiesThreeAndEightFitAndAnswer) {
  for (const Frame& f : kFrames) {
    SCOPED_TRACE(name(f));
    launchAt(f);
    auto* three = static_cast<Game03Scene*>(enterActivity(3));
    std::vector<Node*> pieces{three->head(), three->gate()};
    for (int k = 1; k <= kPathPieces; ++k) pieces.push_back(three->piece(k));
    if (f.noBorder) {
      expectOnScreenAndClear(boxesOf(pieces), controlBarNodes(), "activity 3 piece (1 head, 2 gate)");
    } else {
      EXPECT_EQ(three->head()->getScale(), 1);
      EXPECT_EQ(three->piece(4)->getPosition().x, visible().width / 2);
    }
    // Along the top row towards the centre: on an open piece the head follows.
    engine::Vec2 from = three->head()->getPosition();
    engine::Vec2 open = three->state().segmentOpen[1] ? three->piece(1)->getPosition() : three->piece(3)->getPosition();
    game->touch(engine::TouchPhase::Began, from);
    for (int i = 1; i <= 10; ++i) game->touch(engine::TouchPhase::Moved, from + (open - from) * (i / 10.f));
    game->touch(engine::TouchPhase::Ended, open);
    EXPECT_EQ(three->head()->getPosition(), open) << "the head followed the finger";

    auto* eight = static_cast<Game08Scene*>(enterActivity(8));
    std::vector<Node*> cards;
    for (int k = 1; k <= 6; ++k) cards.push_back(eight->card(k));
    float rest = eight->card(1)->getScaleY();
    if (f.noBorder) {
      expectOnScreenAndClear(boxesOf(cards), controlBarNodes(), "activity 8 card");
    } else {
      EXPECT_EQ(rest, 1);
    }
    tapNode(eight->card(2));
    EXPECT_EQ(eight->state().openCount, 1) << "the card answers";
    game->advance(0.4);
    EXPECT_FLOAT_EQ(eight->card(2)->getScaleX(), rest);
    EXPECT_FLOAT_EQ(eight->card(2)->getScaleY(), rest);
  }
}

// The drag boards (1, 2, 4 and 7) and activity 5's cards: every target, and
// every piece once placed on it, on screen and under no button of the control
// bar; a piece dragged from the holder to its target is placed there.
TEST_F(ShortScreenTest, TheDragBoardsAndTheCardsOfActivityFiveFitAndAnswer) {
  for (const Frame& f : kFrames) {
    SCOPED_TRACE(name(f));
    for (int number : {1, 2, 4, 7}) {
      SCOPED_TRACE("activity " + std::to_string(number));
      launchAt(f);
      auto* b = static_cast<DragBoardScene*>(enterActivity(number));
      std::vector<Node*> targets;
      for (int k = 1; k <= b->state().count; ++k) targets.push_back(b->target(k));
      if (f.noBorder) {
        expectOnScreenAndClear(boxesOf(targets), controlBarNodes(), "target");
      } else {
        EXPECT_FLOAT_EQ(targets[0]->getScale(), b->table().pieces[1].targetScale);
      }
      while (int k = b->state().offered()) {
        game->drag(centreInWorld(b->holder()), centreInWorld(b->target(k)), 0.3);
        ASSERT_EQ(b->state().pieces[k], DragBoardState::kPlaced) << "piece " << k;
        if (f.noBorder) expectOnScreenAndClear(boxesOf({b->piece(k)}), controlBarNodes(), "placed piece");
      }
    }
    launchAt(f);
    auto* five = static_cast<Game05Scene*>(enterActivity(5));
    std::vector<Node*> cards;
    for (int k = 1; k <= 3; ++k) cards.push_back(five->card(k));
    if (f.noBorder) {
      expectOnScreenAndClear(boxesOf(cards), controlBarNodes(), "activity 5 card");
    } else {
      EXPECT_EQ(five->card(1)->getScale(), 1);
    }
  }
}
