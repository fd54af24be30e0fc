// The drag board of activities 1, 2, 4 and 7: what holds for every table.
#include "activities/drag_board.h"
#include "activity_fixture.h"

using engine::TouchPhase;
using engine::Vec2;

class DragBoardTest : public ActivityTest {
 protected:
  DragBoardScene* board() { return screenAs<DragBoardScene>(); }
  Vec2 holderAt() { return centreInWorld(board()->holder()); }
};

// The hint pulses around the target's own scale, one pulse at a time: a
// touch-down that supersedes a lost touch restarts it rather than adding a
// second, and the drop brings the target back to its drawn size.
TEST_F(DragBoardTest, OneHintPulseAtATimeAroundTheTargetsScale) {
  for (int number : {1, 2, 4, 7}) {
    SCOPED_TRACE(number);
    openActivity(number);
    DragBoardScene* b = board();
    ASSERT_NE(b, nullptr);
    int k = b->state().offered();
    engine::Sprite* target = b->target(k);
    float drawn = b->table().pieces[k].targetScale;
    for (int miss = 0; miss < 3; ++miss) game->drag(holderAt(), {20, 20}, 0.1);
    game->touch(TouchPhase::Began, holderAt());
    game->advance(0.15);
    EXPECT_NE(target->getScale(), drawn);
    EXPECT_NEAR(target->getScale() / drawn, 1.0, 0.11) << "within 0.9 and 1.1 of its drawn scale";
    game->touch(TouchPhase::Began, holderAt());  // the end of the first never came
    game->advance(0.15);
    EXPECT_EQ(target->getNumberOfRunningActions(), 1u);
    game->touch(TouchPhase::Ended, {20, 20});
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(target->getScale(), drawn);
  }
}
