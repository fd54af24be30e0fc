#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// A node whose enter, exit and clean-up run a hook after the node's own work,
// as a screen's override would; it counts how often each ran.
class HookNode : public Node {
 public:
  static HookNode* create() { return createAutoreleased<HookNode>(); }
  std::function<void(HookNode*)> onEnterHook, onExitHook, onCleanupHook;
  int entered = 0, exited = 0, cleaned = 0;

  void onEnter() override {
    Node::onEnter();
    ++entered;
    if (onEnterHook) onEnterHook(this);
  }
  void onExit() override {
    Node::onExit();
    ++exited;
    if (onExitHook) onExitHook(this);
  }
  void cleanup() override {
    Node::cleanup();
    ++cleaned;
    if (onCleanupHook) onCleanupHook(this);
  }
};

enum class Walk { Enter, Exit, Cleanup };

struct Case {
  const char* name;
  Walk walk;
  // What the first child's hook does to the tree, given the parent and both children.
  std::function<void(Node* parent, HookNode* first, HookNode* second)> change;
  // The counts of the second child afterwards: entered, exited, cleaned.
  int secondEntered, secondExited, secondCleaned;
  bool secondStillChild;
};

}  // namespace

class NodeWalkTest : public EngineTest {};

// A parent walks its children while their own enter, exit or clean-up change
// the tree: a child that has left is not visited again, a child that was
// added is visited once (by its arrival), and nothing is visited after it
// was freed. The parent holds no other reference to the children; the test's
// references only let it read their counts afterwards.
TEST_F(NodeWalkTest, ChildrenChangedDuringTheWalkAreVisitedOnceOrNotAtAll) {
  const Case cases[] = {
      {"enter removes a later sibling", Walk::Enter,
       [](Node* parent, HookNode*, HookNode* second) { parent->removeChild(second); }, 0, 0, 1, false},
      {"enter removes itself and a later sibling", Walk::Enter,
       [](Node* parent, HookNode* first, HookNode* second) {
         first->removeFromParent();
         parent->removeChild(second);
       },
       0, 0, 1, false},
      {"exit removes a later sibling", Walk::Exit,
       [](Node* parent, HookNode*, HookNode* second) { parent->removeChild(second); }, 1, 1, 1, false},
      {"cleanup removes a later sibling", Walk::Cleanup,
       [](Node* parent, HookNode*, HookNode* second) { parent->removeChild(second); }, 1, 1, 1, false},
      {"enter adds a child that is entered once", Walk::Enter,
       [](Node* parent, HookNode*, HookNode* second) {
         HookNode* added = HookNode::create();
         parent->addChild(added);
         EXPECT_EQ(added->entered, 1);
         EXPECT_TRUE(added->isRunning());
       },
       1, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    HookNode* first = HookNode::create();
    HookNode* second = HookNode::create();
    parent->addChild(first);
    parent->addChild(second);
    RefPtr<HookNode> readFirst(first), readSecond(second);
    bool changed = false;
    auto once = [&](HookNode* self) {
      if (changed) return;
      changed = true;
      c.change(parent, self, second);
    };
    if (c.walk == Walk::Enter) first->onEnterHook = once;
    if (c.walk == Walk::Exit) first->onExitHook = once;
    if (c.walk == Walk::Cleanup) first->onCleanupHook = once;

    RefPtr<Node> keepParent(parent);
    scene()->addChild(parent);
    if (c.walk != Walk::Enter) scene()->removeChild(parent, c.walk == Walk::Cleanup);

    EXPECT_TRUE(changed);
    EXPECT_EQ(second->entered, c.secondEntered);
    EXPECT_EQ(second->exited, c.secondExited);
    EXPECT_EQ(second->cleaned, c.secondCleaned);
    EXPECT_EQ(second->getParent() == parent, c.secondStillChild);
    if (!c.secondStillChild) {
      EXPECT_FALSE(second->isRunning());
    }
    scene()->removeChild(parent);
  }
}

// A child that its own enter removes, and that nothing else holds, lives
// until the parent's walk is done with it, then goes.
TEST_F(NodeWalkTest, AChildThatRemovesItselfOnEnterIsFreedAfterTheWalk) {
  static int alive = 0;
  struct Counted : HookNode {
    Counted() { ++alive; }
    ~Counted() override { --alive; }
  };
  Node* parent = Node::create();
  RefPtr<Node> keepParent(parent);
  auto* child = createAutoreleased<Counted>();
  bool aliveInHook = false;
  child->onEnterHook = [&](HookNode* self) {
    self->removeFromParent();
    aliveInHook = alive == 1;
  };
  parent->addChild(child);
  AutoreleasePool::current().drain();
  ASSERT_EQ(alive, 1);
  scene()->addChild(parent);
  EXPECT_TRUE(aliveInHook);
  EXPECT_EQ(alive, 0);
  EXPECT_TRUE(parent->getChildren().empty());
}
