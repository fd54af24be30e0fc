// Activity 3, path tracing, played through the real game.
#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <set>
#include <vector>

#include "activities/game03_scene.h"
#include "activity_fixture.h"
#include "engine/app/director.h"
#include "engine/scene/particle_system.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {
// A node of the grid: column 0..2 from the left, row 0..2 from the top.
struct GridNode {
  int col, row;
  // The defaulted comparison orders by column and then by row, and also supplies ==. That is what
  // lets nodes be keys of the std::map and std::set used by the searches.
  auto operator<=>(const GridNode&) const = default;
};
// A link without direction: the searches try it from a to b and from b to a. The table lists the
// pieces in number order from 1, and the removed-piece test depends on that order, since it reads
// piece k as kJoins[k - 1].
struct Join {
  int piece;
  GridNode a, b;
};
// What each piece joins, as the board is drawn.
constexpr Join kJoins[] = {
    {1, {0, 0}, {1, 0}}, {2, {1, 0}, {2, 0}},  {3, {0, 0}, {0, 1}},  {4, {1, 0}, {1, 1}},
    {5, {2, 0}, {2, 1}}, {6, {0, 1}, {1, 1}},  {7, {1, 1}, {2, 1}},  {8, {0, 1}, {0, 2}},
    {9, {1, 1}, {1, 2}}, {10, {2, 1}, {2, 2}}, {11, {0, 2}, {1, 2}}, {12, {1, 2}, {2, 2}},
};
constexpr GridNode kStart{0, 0}, kGoal{2, 2};

struct Layout {
  int number;
  std::set<int> removed;
};
// Each layout leaves eight joins that still link all nine nodes, a tree, so there is a single way
// between two nodes. In layout 2 the way to the goal is S1, S4, S9, S12, while S2, S5, S6 and S11
// lead to dead ends. Changing a removed set can open a second way or cut a node off.
const Layout kLayouts[] = {{1, {1, 7, 11, 12}}, {2, {3, 7, 8, 10}}, {3, {3, 4, 10, 11}}};

engine::Size pictureSize(const char* path) {
  return engine::Director::getInstance().getTextureCache().addImage(path)->size();
}
float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

class PathBoard : public ActivityTest {
 protected:
  Game03Scene* openBoard(uint64_t seed = 1) {
    openActivity(3, seed);
    return board();
  }
  // The first seed that draws `layout`.
  Game03Scene* openLayout(int layout) {
    // Each try opens the board again, so use the returned pointer and not one from an earlier
    // opening. If seeds 1 to 59 all miss, a non-fatal failure is recorded and the caller goes on
    // with the last board, whatever its layout.
    for (uint64_t seed = 1; seed < 60; ++seed)
      if (openBoard(seed)->state().pathLayout == layout) return board();
    ADD_FAILURE() << "no seed draws layout " << layout;
    return board();
  }
  Game03Scene* board() { return screenAs<Game03Scene>(); }

  // The grid lines, worked out here from the pictures.
  float vw() { return board()->getContentSize().width; }
  float vh() { return board()->getContentSize().height; }
  // Pieces overlap by their thickness at the nodes, so neighbouring nodes are one length minus one
  // thickness apart. With an h picture of 300 by 60 the columns are 240 apart. With a v picture of
  // 60 by 300 the rows stand at yc + 120, yc - 120 and yc - 360. y grows upwards, so row 0 has the
  // largest y.
  Vec2 nodeAt(GridNode n) {
    engine::Size v = pictureSize("game_3/3_path_v.png"), h = pictureSize("game_3/3_path_h.png");
    float bgH = pictureSize("game_3/3_bg.png").height;
    float xs[] = {vw() / 2 - h.width + h.height, vw() / 2, vw() / 2 + h.width - h.height};
    float yc = vh() / 2 + 0.07f * bgH;
    float yT = yc + v.height / 2 - v.width / 2, yM = yc - v.height / 2 + v.width / 2;
    float yL = yM - v.height / 2 + v.width / 2, yB = yL - v.height / 2 + v.width / 2;
    float ys[] = {yT, yM, yB};
    return {xs[n.col], ys[n.row]};
  }
  std::vector<Join> openJoins() {
    std::vector<Join> open;
    for (const Join& j : kJoins)
      if (board()->state().segmentOpen[j.piece] == 1) open.push_back(j);
    return open;
  }
  // The nodes from `from` to `to` over open pieces (empty when there is no way).
  std::vector<GridNode> way(GridNode from, GridNode to) {
    // The start is entered as its own predecessor, which marks it as visited before the search
    // begins.
    std::map<GridNode, GridNode> cameFrom{{from, from}};
    std::vector<GridNode> queue{from};
    // The queue grows inside this loop, so it is walked by index; push_back could invalidate an
    // iterator. Nodes are taken nearest first, so the way found uses the fewest pieces.
    for (size_t i = 0; i < queue.size(); ++i)
      for (const Join& j : openJoins())
        for (auto [here, there] : {std::pair{j.a, j.b}, std::pair{j.b, j.a}})
          if (here == queue[i] && !cameFrom.count(there)) {
            cameFrom[there] = here;
            queue.push_back(there);
          }
    // Without this check, operator[] below would insert a zero node for an unreached goal and a
    // false way would come back.
    if (!cameFrom.count(to)) return {};
    std::vector<GridNode> nodes{to};
    while (nodes.back() != from) nodes.push_back(cameFrom[nodes.back()]);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
  }
  // Simple paths from `at` to the goal, never revisiting a node.
  int countWays(GridNode at, std::set<GridNode> seen) {
    if (at == kGoal) return 1;
    // seen is this call's own copy, so a node used on one branch stays free for the others. Shared
    // by reference, it would make the count too low.
    seen.insert(at);
    int n = 0;
    for (const Join& j : openJoins())
      for (auto [here, there] : {std::pair{j.a, j.b}, std::pair{j.b, j.a}})
        if (here == at && !seen.count(there)) n += countWays(there, seen);
    return n;
  }

  // One finger put on the head, moved through `points` in steps of at most
  // `step` units, lifted at the last point.
  void trace_(const std::vector<Vec2>& points, float step = 5) {
    // The touch starts wherever the head is now, not at points[0], so traces can be chained: the
    // next one picks the head up where the last one left it.
    Vec2 at = centreInWorld(board()->head());
    game->touch(TouchPhase::Began, at);
    for (Vec2 to : points) {
      // Rounding up keeps each move within step: 12 units at step 5 give 3 moves of 4. The minimum
      // of 1 still sends one move when the finger is already at the point, as when the way is the
      // start node alone.
      int steps = std::max(1, int(std::ceil(distance(at, to) / step)));
      Vec2 from = at;
      for (int i = 1; i <= steps; ++i) {
        game->frame();
        // The last move uses the point itself and not the interpolated value, because the tests
        // compare the head's position with that point for equality.
        at = i == steps ? to : from + (to - from) * (float(i) / steps);
        game->touch(TouchPhase::Moved, at);
      }
    }
    game->touch(TouchPhase::Ended, at);
  }
  // The finger, already down, moved to `to` in `steps` events; returns where it is.
  Vec2 moveFinger(Vec2 from, Vec2 to, int steps) {
    // Unlike trace_, no frame runs between these events. The caller has to choose enough steps for
    // the head to keep up, since a finger that moves too far in one event leaves it behind.
    for (int i = 1; i <= steps; ++i)
      game->touch(TouchPhase::Moved, i == steps ? to : from + (to - from) * (float(i) / steps));
    return to;
  }
  std::vector<Vec2> pointsOf(const std::vector<GridNode>& nodes) {
    std::vector<Vec2> points;
    for (GridNode n : nodes) points.push_back(nodeAt(n));
    return points;
  }
  // The way begins at the start node. If the head was left partway along the first piece, the
  // finger first takes it back to the start and then on to the gate.
  void traceToTheGate() { trace_(pointsOf(way(kStart, kGoal))); }
  // This is the position in the parent's space, while touches are sent in world space. The tests
  // compare the two directly, so they rely on both spaces coinciding for the board.
  Vec2 headAt() { return board()->head()->getPosition(); }
};

TEST_F(PathBoard, TheGridIsLaidOutFromThePiecePictures) {
  Game03Scene* b = openBoard();
  for (const Join& j : kJoins) {
    SCOPED_TRACE("S" + std::to_string(j.piece));
    engine::Sprite* piece = b->piece(j.piece);
    ASSERT_NE(piece, nullptr);
    bool vertical = j.a.col == j.b.col;
    EXPECT_EQ(piece->pictureName(), vertical ? "game_3/3_path_v.png" : "game_3/3_path_h.png");
    EXPECT_EQ(piece->getLocalZOrder(), 2);
    Vec2 a = nodeAt(j.a), c = nodeAt(j.b);
    engine::Size v = pictureSize("game_3/3_path_v.png"), h = pictureSize("game_3/3_path_h.png");
    float bgH = pictureSize("game_3/3_bg.png").height;
    if (vertical) {
      // The upper ones at yc, the lower ones a row's step below.
      float yc = vh() / 2 + 0.07f * bgH;
      // With a v picture of 60 by 300 the step is 2 * (150 - 30) = 240, which puts the lower
      // pieces midway between rows 1 and 2.
      float expectedY = j.a.row == 0 ? yc : yc - 2 * (v.height / 2 - v.width / 2);
      EXPECT_FLOAT_EQ(piece->getPositionX(), a.x);
      EXPECT_FLOAT_EQ(piece->getPositionY(), expectedY);
    } else {
      float xC = vw() / 2;
      float expectedX = j.a.col == 0 ? xC - h.width / 2 + h.height / 2 : xC + h.width / 2 - h.height / 2;
      EXPECT_FLOAT_EQ(piece->getPositionX(), expectedX);
      EXPECT_FLOAT_EQ(piece->getPositionY(), a.y);
      // A horizontal piece reaches over both of its nodes.
      EXPECT_TRUE(piece->getBoundingBox().containsPoint(a) && piece->getBoundingBox().containsPoint(c));
    }
  }
  // Pieces are created S4, S1, S2, S3, S5, S6, S7, S9, S8, S10, S11, S12.
  std::vector<int> order;
  // Walking the children in their stored order recovers the order of creation among the pieces.
  // Children that are no piece match no k and are passed over.
  for (engine::Node* child : b->getChildren())
    for (int k = 1; k <= 12; ++k)
      if (child == b->piece(k)) order.push_back(k);
  EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 3, 5, 6, 7, 9, 8, 10, 11, 12}));

  EXPECT_EQ(b->head()->pictureName(), "game_3/3_head.png");
  EXPECT_EQ(b->head()->getPosition(), nodeAt(kStart));
  EXPECT_EQ(b->head()->getLocalZOrder(), 5);
  engine::Size g = pictureSize("game_3/3_gate_1.png");
  Vec2 gate = nodeAt(kGoal) + Vec2(0, 0.1f * g.height);
  EXPECT_EQ(b->gate()->pictureName(), "game_3/3_gate_1.png");
  EXPECT_EQ(b->gate()->getPosition(), gate);
  EXPECT_EQ(b->gate()->getLocalZOrder(), 3);
  game->advance(0.75);  // half a second at 1.0, then down towards 0.9
  EXPECT_LT(b->gate()->getScale(), 1.0f) << "the gate pulses";

  struct Character {
    engine::Sprite* sprite;
    const char* frame;
    int z;
    bool visible;
  } characters[] = {{b->waitingCharacter(), "3_ch_0.png", 5, true}, {b->cheeringCharacter(), "3_ch_1.png", 6, false}};
  for (const Character& c : characters) {
    SCOPED_TRACE(c.frame);
    // A picture that failed to load could have no size, and the position below is built from the
    // size, so the width is checked first.
    engine::Size cs = c.sprite->getContentSize();
    EXPECT_GT(cs.width, 0);
    // Both characters use one rule measured from the gate's lower right corner, but each with its
    // own size. A 100 by 200 picture stands 40 to the right of that corner and 110 above it.
    EXPECT_EQ(c.sprite->getPosition(),
              Vec2(gate.x + g.width / 2 + 0.4f * cs.width, gate.y - g.height / 2 + 0.55f * cs.height));
    EXPECT_EQ(c.sprite->getLocalZOrder(), c.z);
    EXPECT_EQ(c.sprite->isVisible(), c.visible);
  }
  EXPECT_EQ(b->waitingCharacter()->pictureName(), "3_ch_0.png");
  std::string shown = b->cheeringCharacter()->pictureName();
  // The cheering character is still hidden at this point, so its animation has to run whether it
  // is shown or not.
  game->advance(0.07);
  EXPECT_NE(b->cheeringCharacter()->pictureName(), shown) << "the cheering character is animated";
}

TEST_F(PathBoard, EachLayoutLeavesExactlyOneWayToTheGate) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE("layout " + std::to_string(layout.number));
    Game03Scene* b = openLayout(layout.number);
    for (int k = 1; k <= 12; ++k) {
      bool removed = layout.removed.count(k) > 0;
      // A removed piece still exists as a sprite; it is only hidden and marked 0. The path
      // searches read this state, so it is compared with the table before the ways are counted.
      EXPECT_EQ(b->state().segmentOpen[k], removed ? 0 : 1) << "S" << k;
      EXPECT_EQ(b->piece(k)->isVisible(), !removed) << "S" << k;
    }
    EXPECT_EQ(countWays(kStart, {}), 1);
  }
}

TEST_F(PathBoard, TracedToTheGateTheBoardCompletesAndActivityFourFollows) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE("layout " + std::to_string(layout.number));
    Game03Scene* b = openLayout(layout.number);
    // The opening sounds are let run out first, and the trace is cleared after them, so the counts
    // below belong to this play alone.
    game->advance(6);  // the question and the tune
    std::vector<Vec2> points = pointsOf(way(kStart, kGoal));
    trace.clear();
    Vec2 at = centreInWorld(b->head());
    game->touch(TouchPhase::Began, at);
    EXPECT_EQ(trace.count("audio.effect audio/0_lamb_"), 1);
    // Halfway to the first turn the head, the trail and the cheering character are with the finger.
    Vec2 half = moveFinger(at, (points[0] + points[1]) * 0.5f, 20);
    EXPECT_EQ(headAt(), half);
    ASSERT_NE(b->starTrail(), nullptr);
    EXPECT_TRUE(b->starTrail()->isVisible());
    EXPECT_EQ(b->starTrail()->getPosition(), half);
    EXPECT_TRUE(b->cheeringCharacter()->isVisible());
    EXPECT_FALSE(b->waitingCharacter()->isVisible());
    // Lifting halfway ends the drag without finishing the board: the trail goes and the two
    // characters change places again, but the head stays where it was left.
    game->touch(TouchPhase::Ended, half);
    EXPECT_FALSE(b->isComplete());
    EXPECT_EQ(b->starTrail(), nullptr);
    EXPECT_TRUE(b->waitingCharacter()->isVisible());
    EXPECT_FALSE(b->cheeringCharacter()->isVisible());

    traceToTheGate();
    ASSERT_TRUE(b->isComplete());
    EXPECT_EQ(trailsOnBoard(), 0);
    // Completion removes the listener at once, in the same event as the lift, before a single
    // frame has run.
    EXPECT_EQ(b->touchListener(), nullptr);
    EXPECT_TRUE(b->isCompleted());
    EXPECT_EQ(trace.count("log countercomplete"), 1);
    EXPECT_EQ(stored(kCompletedCounterKey), 1);
    for (auto* button : controlBar()) EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(b->finalPicture()->pictureName(), "game_3/3_final.png");
    EXPECT_EQ(b->finalPicture()->getPosition(), Vec2(vw() / 2, vh() / 2));
    EXPECT_EQ(b->finalPicture()->getLocalZOrder(), 4);
    // The final picture starts almost transparent and fades in over the board. Its z of 4 puts it
    // above the pieces and the gate but below the head, which therefore has to fade out too.
    EXPECT_EQ(b->finalPicture()->getOpacity(), 1);
    game->advance(0.6);
    EXPECT_EQ(b->finalPicture()->getOpacity(), 255);
    for (auto* button : controlBar()) EXPECT_EQ(button->getOpacity(), 0);
    std::vector<engine::Node*> faded{b->gate(), b->head(), b->waitingCharacter()};
    for (int k = 1; k <= 12; ++k) faded.push_back(b->piece(k));
    for (engine::Node* node : faded) EXPECT_EQ(node->getOpacity(), 0);

    EXPECT_EQ(trace.count("audio.effect audio/right_"), 0);
    // With the 0.6 s already run this makes 2.1 s, just past the delay. The sound was still absent
    // at 0.6 s, so the two counts together show that it waits.
    game->advance(1.5);  // 2 s after the lift
    EXPECT_EQ(trace.count("audio.effect audio/right_"), 1);
    ASSERT_NE(b->celebration(), nullptr);
    EXPECT_EQ(b->celebration()->getLocalZOrder(), 5);
    EXPECT_EQ(trace.count("scene.replace"), 0);
    game->advance(3.1);
    EXPECT_EQ(trace.count("scene.replace"), 1);
    EXPECT_GE(trace.find("scene.replace Game04Scene pageturn 1 forward"), 0);
    // Moving on by itself after completion must not be counted as leaving the activity early.
    EXPECT_EQ(trace.count("log counterabort"), 0);
    settle();
    EXPECT_EQ(screenName(), "Game04Scene");
  }
}

// A removed piece is a gap: the head stops at its edge, even when the far end is the gate.
TEST_F(PathBoard, TheHeadNeverCrossesARemovedPiece) {
  for (const Layout& layout : kLayouts) {
    for (int removed : layout.removed) {
      SCOPED_TRACE("layout " + std::to_string(layout.number) + ", S" + std::to_string(removed));
      Game03Scene* b = openLayout(layout.number);
      const Join& gap = kJoins[removed - 1];
      // All nodes stay linked in each layout, so the near end of the gap can be reached. When the
      // gap starts at the start node, as S1 does in layout 1, the way is that single node and the
      // first trace moves nothing.
      std::vector<GridNode> there = way(kStart, gap.a);
      trace_(pointsOf(there));
      ASSERT_EQ(headAt(), nodeAt(gap.a));
      trace_({nodeAt(gap.b)});
      // The head may creep a little past the node, but it has to stop before the middle of the
      // missing piece. The far end is the gate for S12 in layout 1 and for S10 in layouts 2 and 3,
      // and the lift there must not complete the board.
      EXPECT_LT(distance(headAt(), nodeAt(gap.a)), distance(nodeAt(gap.a), nodeAt(gap.b)) / 2);
      EXPECT_GT(distance(headAt(), nodeAt(gap.b)), 40);
      EXPECT_FALSE(b->isComplete());
      EXPECT_NE(b->touchListener(), nullptr);
    }
  }
}

TEST_F(PathBoard, TheHeadFollowsOnlyAFingerThatStaysOnIt) {
  struct Case {
    const char* what;
    float step;    // how far the finger moves in one event; 0: more than half the head
    bool started;  // the touch began on the head
    bool follows;
  } cases[] = {{"slow, from the head", 5, true, true},
               {"faster than half the head, from the head", 0, true, false},
               {"slow, from beside the head", 5, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game03Scene* b = openBoard();
    std::vector<GridNode> nodes = way(kStart, kGoal);
    Vec2 from = nodeAt(nodes[0]), to = nodeAt(nodes[1]);
    // Beside: the middle of the top-left cell of the grid, on no piece.
    Vec2 start = c.started ? from : (nodeAt({0, 0}) + nodeAt({1, 1})) * 0.5f;
    // The fast case is derived from the head's own width, so it follows the picture if the picture
    // is changed.
    float step = c.step > 0 ? c.step : b->head()->getContentSize().width * 0.6f;
    trace.clear();
    game->touch(TouchPhase::Began, start);
    EXPECT_EQ(trace.count("audio.effect audio/0_lamb_"), c.started ? 1 : 0);
    // The finger moves by the same vector in each case, 0.8 of the first piece. From beside the
    // head it therefore runs parallel to the way and never starts on it.
    Vec2 at = start, goal = start + (to - from) * 0.8f;
    int steps = std::max(1, int(std::ceil(distance(start, goal) / step)));
    for (int i = 1; i <= steps; ++i) {
      at = start + (goal - start) * (float(i) / steps);
      game->touch(TouchPhase::Moved, at);
    }
    EXPECT_EQ(headAt(), c.follows ? at : from);
    // A trail exists even when the touch missed the head; what differs between the cases is
    // whether it is shown.
    ASSERT_NE(b->starTrail(), nullptr);
    EXPECT_EQ(b->starTrail()->isVisible(), c.follows) << "the trail shows only while the head moves";
    EXPECT_EQ(b->cheeringCharacter()->isVisible(), c.follows);
    game->touch(TouchPhase::Ended, at);
    // Left behind, the head can be picked up again where it is.
    trace_({nodeAt(nodes[1])});
    // The head is picked up at its own place by a new touch in 5-unit moves, so being left behind
    // once does not block it.
    EXPECT_EQ(headAt(), nodeAt(nodes[1]));
  }
}

// Only the lift counts, and only with the head on the gate.
TEST_F(PathBoard, LiftingBesideTheGateOrPassingOverItCompletesNothing) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE("layout " + std::to_string(layout.number));
    Game03Scene* b = openLayout(layout.number);
    std::vector<GridNode> nodes = way(kStart, kGoal);
    Vec2 gate = nodeAt(kGoal), before = nodeAt(nodes[nodes.size() - 2]);
    // With nodes 240 apart this point is 204 from the gate's node and 36 from the node before it.
    // The box test below confirms that the head is really clear of the gate, which depends on the
    // picture sizes.
    Vec2 beside = gate + (before - gate) * 0.85f;  // still on the last piece, clear of the gate
    std::vector<Vec2> points = pointsOf(nodes);
    points.back() = beside;
    trace_(points);
    EXPECT_EQ(headAt(), beside);
    EXPECT_FALSE(b->head()->getBoundingBox().intersectsRect(b->gate()->getBoundingBox()));
    EXPECT_FALSE(b->isComplete());
    EXPECT_FALSE(b->isCompleted());

    // Over the gate and back off it in one touch.
    Vec2 at = centreInWorld(b->head());
    game->touch(TouchPhase::Began, at);
    // Sixty events over 204 units are 3.4 units each, slow enough for the head to stay with the
    // finger.
    at = moveFinger(at, gate, 60);
    EXPECT_EQ(headAt(), gate);
    at = moveFinger(at, beside, 60);
    game->touch(TouchPhase::Ended, at);
    EXPECT_EQ(headAt(), beside);
    EXPECT_FALSE(b->isComplete());

    // The same head completes the board once it is lifted on the gate, so the earlier refusals
    // came from the place of the lift alone.
    trace_({gate});
    EXPECT_TRUE(b->isComplete());
  }
}

TEST_F(PathBoard, AfterCompletionNothingAnswersUntilActivityFour) {
  Game03Scene* b = openBoard();
  game->advance(6);
  traceToTheGate();
  ASSERT_TRUE(b->isComplete());
  trace.clear();
  Vec2 head = centreInWorld(b->head());
  for (Vec2 at : {head, centreInWorld(b->piece(4)), centreInWorld(b->nextButton()), centreInWorld(b->prevButton()),
                  centreInWorld(b->questionButton())})
    game->tap(at);
  game->drag(head, head + Vec2(0, -60), 0.2);
  // The celebration sound, due 2 s after the lift, would be counted here as well. The taps and the
  // drag have to fit into that wait for this check to hold.
  EXPECT_EQ(trace.count("audio.effect"), 0);
  EXPECT_EQ(trace.count("scene.replace"), 0);
  EXPECT_EQ(trailsOnBoard(), 0);
  EXPECT_EQ(centreInWorld(b->head()), head);
  game->advance(5);
  // Exactly one change of screen follows, so the touches neither stopped the move to activity 4
  // nor started a second one.
  EXPECT_EQ(trace.count("scene.replace"), 1);
  EXPECT_GE(trace.find("scene.replace Game04Scene pageturn 1 forward"), 0);
  EXPECT_EQ(trace.count("log counterabort"), 0);
  settle();
  EXPECT_EQ(screenName(), "Game04Scene");
}

// A touch taken away (the screen changes under the finger) leaves no trail and no cheer behind.
TEST_F(PathBoard, ACancelledTouchEndsTheDragWithoutTheGateTest) {
  Game03Scene* b = openBoard();
  std::vector<GridNode> nodes = way(kStart, kGoal);
  game->touch(TouchPhase::Began, nodeAt(nodes[0]));
  Vec2 half = moveFinger(nodeAt(nodes[0]), (nodeAt(nodes[0]) + nodeAt(nodes[1])) * 0.5f, 10);
  ASSERT_TRUE(b->cheeringCharacter()->isVisible());
  game->touch(TouchPhase::Cancelled, half);
  EXPECT_EQ(b->starTrail(), nullptr);
  // The board is searched for trails as well, because a cleared pointer alone would not show that
  // the node is gone.
  EXPECT_EQ(trailsOnBoard(), 0);
  EXPECT_FALSE(b->cheeringCharacter()->isVisible());
  EXPECT_TRUE(b->waitingCharacter()->isVisible());
  // The head stays where the touch was taken away and is not sent back to the start.
  EXPECT_EQ(headAt(), half);
  EXPECT_FALSE(b->isComplete());
}
