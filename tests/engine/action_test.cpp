/*
 * Runs actions on nodes over simulated frames and checks when their callbacks fire and what
 * remains afterwards. Tests put an action on a node, step time with frames() or advance(), then
 * read counters or times the callbacks wrote through captured references. Where the start matters,
 * one frame runs first, because a sequence counts from the frame it started in.
 */
#include <gtest/gtest.h>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/app/director.h"
#include "engine_fixture.h"

using namespace engine;

class ActionTest : public EngineTest {};

TEST_F(ActionTest, SequenceStepsHappenAtTheirTimes) {
  Node* node = Node::create();
  scene()->addChild(node);
  std::vector<double> calls;
  auto now = [this] { return director().getTotalTime(); };
  node->runAction(Sequence::create({DelayTime::create(1.0), CallFunc::create([&] { calls.push_back(now()); }),
                                    MoveBy::create(0.5, {100, 0}), CallFunc::create([&] { calls.push_back(now()); })}));
  frames(1);  // the frame it started in
  double start = now();
  advance(2.0);
  ASSERT_EQ(calls.size(), 2u);
  // A callback runs on a frame, so it may come up to one frame, 1/60 s, off its exact time.
  EXPECT_NEAR(calls[0] - start, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(calls[1] - start, 1.5, 1.0 / 60 + 1e-6);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTest, StoppingFromInsideACallbackEndsTheSequence) {
  Node* node = Node::create();
  scene()->addChild(node);
  int after = 0;
  // The first callback stops the very sequence that is calling it; the second must then never run.
  node->runAction(
      Sequence::create({CallFunc::create([node] { node->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
  // A callback that removes the whole node, with its actions.
  Node* other = Node::create();
  scene()->addChild(other);
  other->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([other] { other->removeFromParent(); }),
                                     CallFunc::create([&] { ++after; })}));
  advance(0.5);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  // Only the first node is left: the other one removed itself.
  EXPECT_EQ(scene()->getChildren().size(), 1u);
}

TEST_F(ActionTest, ActionsDieWithTheirNode) {
  int calls = 0;
  RefPtr<Node> watched;
  {
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++calls; })})));
    watched = node;
    advance(0.25);
    // Cycles end at 0.1 and 0.2 s; the third would end at 0.3 s.
    EXPECT_EQ(calls, 2);
    node->removeFromParent();
  }
  EXPECT_EQ(watched->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(watched->referenceCount(), 1);  // only the test holds it: the manager let go
  advance(1.0);
  EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheRunningSceneWaitForIt) {
  Node* node = Node::create();
  node->runAction(MoveBy::create(0.5, {10, 0}));
  // The action is kept but makes no progress while its node has no scene.
  advance(1.0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  scene()->addChild(node);
  advance(1.0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionTest, RepeatForeverKeepsExactTimeAcrossCycles) {
  Node* node = Node::create();
  scene()->addChild(node);
  int cycles = 0;
  node->runAction(RepeatForever::create(
      Sequence::create({ScaleTo::create(0.5, 1.1f), ScaleTo::create(0.5, 1.0f), CallFunc::create([&] { ++cycles; })})));
  frames(1);
  advance(10.0);
  // A cycle lasts 0.5 + 0.5 = 1 s. If each one dropped its leftover part of a frame, the tenth
  // would come too late.
  EXPECT_EQ(cycles, 10);
}
