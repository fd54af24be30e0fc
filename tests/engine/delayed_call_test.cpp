#include "engine/action/delayed_call.h"

#include <gtest/gtest.h>

#include "engine/app/director.h"
#include "engine_fixture.h"

using namespace engine;

class DelayedCallTest : public EngineTest {
 protected:
  double now() { return director().getTotalTime(); }
};

// Calls in turn: each its delay after the one before, the delays adding up
// from the frame the chain started in; a zero delay runs with the call before.
TEST_F(DelayedCallTest, CallsRunInTurnAtTheSumOfTheirDelays) {
  Node* node = Node::create();
  scene()->addChild(node);
  std::vector<std::pair<char, double>> calls;
  runAfter(node, {{0.5,
                   [&] {
                     calls.push_back({'a', now()});
                   }},
                  {0,
                   [&] {
                     calls.push_back({'b', now()});
                   }},
                  {1.25, [&] {
                     calls.push_back({'c', now()});
                   }}});
  frames(1);
  double start = now();
  advance(1.0);
  ASSERT_EQ(calls.size(), 2u);
  advance(1.0);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].first, 'a');
  EXPECT_EQ(calls[1].first, 'b');
  EXPECT_EQ(calls[2].first, 'c');
  EXPECT_NEAR(calls[0].second - start, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_EQ(calls[1].second, calls[0].second);
  EXPECT_NEAR(calls[2].second - start, 1.75, 1.0 / 60 + 1e-6);
}

// A delayed call is one of the node's actions: stopping them, by hand or by
// removing the node, cancels it; the handle stops just that one.
TEST_F(DelayedCallTest, StopsWithTheNodesActions) {
  int calls = 0;
  struct Case {
    const char* name;
    std::function<void(Node*, Action*)> cancel;
  };
  for (const Case& c : std::vector<Case>{
           {"stopAllActions", [](Node*n, Action*) { n->stopAllActions(); }},
           {"removeFromParent", [](Node*n, Action*) { n->removeFromParent(); }},
           {"stopAction", [](Node*n, Action*a) { n->stopAction(a); }},
       }) {
    SCOPED_TRACE(c.name);
    calls = 0;
    RefPtr<Node> node = Node::create();
    scene()->addChild(node.get());
    Action* pending = runAfter(node.get(), 0.5, [&] { ++calls; });
    advance(0.25);
    c.cancel(node.get(), pending);
    advance(1.0);
    EXPECT_EQ(calls, 0);
    if (node->getParent()) node->removeFromParent();
  }
}
