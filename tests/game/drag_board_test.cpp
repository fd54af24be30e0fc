// The drag board of activities 1, 2, 4 and 7: what holds for every table.
#include "activities/drag_board.h"

#include <algorithm>

#include "drag_board_fixture.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {
constexpr int kBoards[] = {1, 2, 4, 7};
}

// Only the piece's own target counts: a drop anywhere else, on another free
// target or on a filled one too, sends it back to the holder at its holder
// scale and counts a miss; a piece that never left the holder is not judged.
TEST_F(DragBoardTest, EveryOtherDropSendsThePieceBackToTheHolder) {
  enum Where { kEmpty, kFreeTarget, kFilledTarget, kHolder };
  for (int number : kBoards)
    for (Where where : {kEmpty, kFreeTarget, kFilledTarget, kHolder}) {
      SCOPED_TRACE("activity " + std::to_string(number) + ", case " + std::to_string(where));
      DragBoardScene* b = openBoard(number);
      if (where == kFilledTarget) placeOffered();
      int k = offered();
      // Another target whose centre lies outside this one's (some outlines overlap).
      int other = 0;
      for (int j = 1; j <= b->state().count; ++j)
        if (j != k && (where == kFilledTarget) == (b->state().pieces[j] == DragBoardState::kPlaced) &&
            !b->target(k)->getBoundingBox().containsPoint(outlineAt(j)))
          other = j;
      ASSERT_NE(other, 0);
      Vec2 to = where == kEmpty ? emptyPlace() : where == kHolder ? holderAt() : outlineAt(other);
      ASSERT_FALSE(b->target(k)->getBoundingBox().containsPoint(to));
      trace.clear();
      dragOfferedTo(to);
      EXPECT_EQ(trace.count("audio.effect audio/0_wrong.mp3"), where == kHolder ? 0 : 1);
      EXPECT_EQ(trace.count("audio.effect audio/0_right.mp3"), 0);
      EXPECT_EQ(b->piece(k)->getPosition(), b->holder()->getPosition());
      EXPECT_FLOAT_EQ(b->piece(k)->getScale(), b->table().pieces[k].holderScale);
      EXPECT_EQ(b->piece(k)->getLocalZOrder(), 3);
      EXPECT_EQ(b->state().pieces[k], DragBoardState::kOffered);
      EXPECT_TRUE(b->target(k)->isVisible());
      EXPECT_EQ(b->state().wrongDrops, where == kHolder ? 0 : 1);
      EXPECT_EQ(b->state().placed, where == kFilledTarget ? 1 : 0);
    }
}

// A target may reach over the holder (outline 5 of activities 4 and 7 does on
// short screens). A drop is judged once the piece has really been dragged,
// further than a tap's wobble from where it was taken, wherever it ends; a
// tap, even one that slides a little, never places it.
TEST_F(DragBoardTest, ADragIsJudgedWhereverItEndsAndATapNeverPlaces) {
  struct Case {
    const char* what;
    Vec2 via;    // where the finger goes on its way, from where it took the piece
    Vec2 to;     // where it lifts, from the same place (a wrong drop: on the holder, off the target)
    int judged;  // 0 unjudged, 1 right, -1 wrong
  } cases[] = {
      {"dragged onto the target over the holder", {0, 20}, {0, 40}, 1},
      {"a plain tap on the target over the holder", {0, 0}, {0, 0}, 0},
      {"a tap that slides a little", {4, 5}, {6, 6}, 0},
      {"dragged out of the holder and back in, off the target", {-200, 200}, {0, 0}, -1},
  };
  for (int number : kBoards)
    for (const Case& c : cases) {
      SCOPED_TRACE("activity " + std::to_string(number) + ": " + c.what);
      DragBoardScene* b = openBoard(number);
      int k = offered();
      b->target(k)->setPosition(b->holder()->getPosition() + Vec2(0, 40));  // over the holder's upper half
      Vec2 from = holderAt();
      Vec2 to = from + c.to;
      if (c.judged == -1) {
        b->target(k)->setScale(0.25f);  // so that some of the holder lies off it (activity 2's cover it all)
        engine::Rect holder = b->holder()->getBoundingBox(), target = b->target(k)->getBoundingBox();
        for (float y = holder.minY() + 2; y < holder.maxY() && target.containsPoint(to); y += 8)
          for (float x = holder.minX() + 2; x < holder.maxX() && target.containsPoint(to); x += 8) to = {x, y};
        ASSERT_FALSE(target.containsPoint(to));
      }
      trace.clear();
      game->touch(TouchPhase::Began, from);
      game->advance(0.1);
      game->touch(TouchPhase::Moved, from + c.via);
      game->advance(0.1);
      game->touch(TouchPhase::Ended, to);
      EXPECT_EQ(trace.count("audio.effect audio/0_right.mp3"), c.judged == 1 ? 1 : 0);
      EXPECT_EQ(trace.count("audio.effect audio/0_wrong.mp3"), c.judged == -1 ? 1 : 0);
      EXPECT_EQ(b->state().pieces[k], c.judged == 1 ? DragBoardState::kPlaced : DragBoardState::kOffered);
      EXPECT_EQ(b->state().wrongDrops, c.judged == -1 ? 1 : 0);
      if (c.judged != 1) {
        EXPECT_EQ(b->piece(k)->getPosition(), b->holder()->getPosition());
      }
    }
}

// No hint before three misses. From then on, picking the piece up makes its
// target pulse between 0.9 and 1.1 of its drawn scale, one pulse at a time (a
// touch-down that supersedes a lost touch restarts it rather than adding a
// second); every drop ends it and brings the target back to its drawn size.
// The right drop ends it too, and the next piece starts afresh.
TEST_F(DragBoardTest, TheHintStartsAfterThreeMissesAndEndsAtEveryDrop) {
  for (int number : kBoards) {
    SCOPED_TRACE(number);
    DragBoardScene* b = openBoard(number);
    int k = offered();
    engine::Sprite* target = b->target(k);
    float drawn = b->table().pieces[k].targetScale;
    for (int miss = 1; miss <= 3; ++miss) {
      game->touch(TouchPhase::Began, holderAt());
      EXPECT_EQ(target->getNumberOfRunningActions(), 0u) << "no hint before three misses";
      game->touch(TouchPhase::Ended, emptyPlace());
    }
    for (int again = 0; again < 2; ++again) {
      game->touch(TouchPhase::Began, holderAt());
      EXPECT_EQ(target->getNumberOfRunningActions(), 1u);
      float lowest = 2, highest = 0;
      for (int i = 0; i < 36; ++i) {  // frame by frame, over one beat of the pulse
        game->advance(1 / 60.0);
        lowest = std::min(lowest, target->getScale());
        highest = std::max(highest, target->getScale());
      }
      EXPECT_NEAR(highest, 1.1f * drawn, 0.03f) << "the target pulses";
      EXPECT_NEAR(lowest, 0.9f * drawn, 0.03f);
      if (again == 1) {
        game->touch(TouchPhase::Began, holderAt());  // the end of the touch before never came
        game->advance(0.15);
        EXPECT_EQ(target->getNumberOfRunningActions(), 1u);
      }
      game->touch(TouchPhase::Ended, emptyPlace());
      EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
      EXPECT_EQ(target->getScale(), drawn) << "back to its drawn size";
    }
    EXPECT_EQ(b->state().wrongDrops, 5);

    game->touch(TouchPhase::Began, holderAt());  // the hint again, then the right drop ends it
    game->advance(0.15);
    game->touch(TouchPhase::Ended, outlineAt(k));
    EXPECT_EQ(b->state().pieces[k], DragBoardState::kPlaced);
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(target->getScale(), drawn);
    EXPECT_EQ(target->isVisible(), !b->table().hidesTargetWhenPlaced);
    EXPECT_EQ(b->state().wrongDrops, 0);  // the next piece starts afresh
    int next = offered();
    game->touch(TouchPhase::Began, holderAt());
    EXPECT_EQ(b->target(next)->getNumberOfRunningActions(), 0u);
    game->touch(TouchPhase::Ended, holderAt());
  }
}

// The back key while the stars fly leaves once, for the menu, and the
// celebration's own end asks for no second scene change.
TEST_F(DragBoardTest, TheBackKeyDuringTheCelebrationLeavesOnceForTheMenu) {
  for (int number : {1, 4, 7}) {
    SCOPED_TRACE("activity " + std::to_string(number));
    openBoard(number);
    playToTheEnd();
    game->advance(3.5 + 1.0);  // the stars are up; prev and next return in 1 s
    ASSERT_NE(board()->celebration(), nullptr);
    expectTheBackKeyLeavesOnceForTheMenu(5);
    EXPECT_EQ(trace.count("log scene change"), 0);
  }
}

// One touch's trail, on nothing and on the offered piece alike.
TEST_F(DragBoardTest, TheStarTrailFollowsTheFingerUntilItLifts) {
  for (int number : {1, 4, 7}) {
    openBoard(number);
    for (Vec2 from : {emptyPlace(), holderAt()}) {
      SCOPED_TRACE("activity " + std::to_string(number) + (from == emptyPlace() ? ", on nothing" : ", on the piece"));
      expectStarTrailOfATouch(from, {200, 300});
      EXPECT_EQ(trailsOnBoard(), 0);
    }
  }
}

// Prev or next before the board is complete counts a skip; once it is
// complete (the celebration over, prev and next back), leaving is no skip.
TEST_F(DragBoardTest, LeavingCountsASkipOnlyBeforeCompletion) {
  struct Case {
    int number;
    bool next;
    const char* lands;
  } cases[] = {{1, true, "Game02Scene"},  {1, false, "Game07Scene"}, {4, true, "Game05Scene"},
               {4, false, "Game03Scene"}, {7, true, "Game01Scene"},  {7, false, "Game06Scene"}};
  for (const Case& c : cases)
    for (bool complete : {true, false}) {
      SCOPED_TRACE("activity " + std::to_string(c.number) + (c.next ? " next" : " prev") +
                   (complete ? " after completion" : " before completion"));
      DragBoardScene* b = openBoard(c.number);
      game->advance(4);
      if (complete) {
        playThroughTheCelebration();
        game->advance(0.5);
        ASSERT_TRUE(b->isCompleted());
      }
      trace.clear();
      tapNode(c.next ? b->nextButton() : b->prevButton());
      EXPECT_EQ(trace.count("log counterabort"), complete ? 0 : 1);
      EXPECT_EQ(stored(kAbortedCounterKey), complete ? 0 : 1);
      EXPECT_GE(
          trace.find(std::string("scene.replace ") + c.lands + " pageturn 1 " + (c.next ? "forward" : "backward")), 0);
      settle();
      EXPECT_EQ(screenName(), c.lands);
    }
}
