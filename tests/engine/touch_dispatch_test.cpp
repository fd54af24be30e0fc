/*
 * Injects raw touch phases through the director and checks which listeners react and in what
 * order. Most tests build nodes whose listeners append to one shared log: the node's name on
 * began, the name with a suffix on ended or cancelled. A single vector comparison then covers both
 * who heard a touch and when. The log grows throughout a test, so a test that compares a second
 * round clears it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/app/director.h"
#include "engine/input/event_listener.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine_fixture.h"

using namespace engine;

class TouchDispatchTest : public EngineTest {
 protected:
  // A node at z with a listener that records its name and answers `claims`.
  Node* listening(Node* parent, int z, const std::string& name, bool claims, bool swallow) {
    Node* node = Node::create();
    parent->addChild(node, z);
    auto* l = TouchListener::create();
    l->setSwallowTouches(swallow);
    // Name and answer are captured by value, because the parameters are gone by the time a touch
    // arrives. A listener that answers false still leaves its name in the log, but should get no
    // end or cancel.
    l->onTouchBegan = [=, this](Touch*) {
      heard.push_back(name);
      return claims;
    };
    l->onTouchEnded = [=, this](Touch*) { heard.push_back(name + ".end"); };
    l->onTouchCancelled = [=, this](Touch*) { heard.push_back(name + ".cancel"); };
    director().getEventDispatcher().addListenerWithSceneGraphPriority(l, node);
    return node;
  }
  void tap(Vec2 p = {10, 10}) {
    director().injectTouch(TouchPhase::Began, 0, p);
    director().injectTouch(TouchPhase::Ended, 0, p);
  }
  std::vector<std::string> heard;
};

TEST_F(TouchDispatchTest, TopmostNodeHearsFirstAndASwallowedTouchGoesNoFurther) {
  listening(scene(), 1, "low", true, true);
  Node* mid = listening(scene(), 5, "mid", false, true);  // declines: the touch passes on
  listening(mid, 2, "child-of-mid", false, false);        // drawn above its parent
  listening(scene(), 9, "high", false, false);
  tap();
  // Order by height: high (9), then the subtree at 5 with the child before its parent, then low
  // (1). The first three decline, so low alone holds the touch and hears its end. Declining also
  // cancels mid's swallowing.
  EXPECT_EQ(heard, (std::vector<std::string>{"high", "child-of-mid", "mid", "low", "low.end"}));

  heard.clear();
  // At 7 it sits between high and mid, so everything below it falls silent.
  listening(scene(), 7, "swallower", true, true);
  tap();
  EXPECT_EQ(heard, (std::vector<std::string>{"high", "swallower", "swallower.end"}));
}

TEST_F(TouchDispatchTest, ListenersGoWithTheirNodeAndPausedOnesHearNothing) {
  Node* gone = listening(scene(), 3, "gone", true, true);
  Node* paused = listening(scene(), 2, "paused", true, true);
  listening(scene(), 1, "base", true, true);
  gone->removeFromParent();
  director().getEventDispatcher().pauseEventListenersForTarget(paused, false);
  tap();
  // Either of the other two would have come before base and swallowed the touch.
  EXPECT_EQ(heard, (std::vector<std::string>{"base", "base.end"}));
}

TEST_F(TouchDispatchTest, RemovingTheListenerDuringItsTouchStopsTheRestOfThatTouch) {
  Node* node = Node::create();
  scene()->addChild(node);
  auto* l = TouchListener::create();
  int moved = 0;
  l->onTouchBegan = [&](Touch*) { return true; };
  // Removes the very listener whose callback is running, so the dispatcher has to cope with its
  // list changing in mid-dispatch. The second move then finds nobody.
  l->onTouchMoved = [&](Touch*) {
    ++moved;
    director().getEventDispatcher().removeEventListener(l);
  };
  director().getEventDispatcher().addListenerWithSceneGraphPriority(l, node);
  director().injectTouch(TouchPhase::Began, 0, {1, 1});
  director().injectTouch(TouchPhase::Moved, 0, {2, 2});
  director().injectTouch(TouchPhase::Moved, 0, {3, 3});
  EXPECT_EQ(moved, 1);
}

TEST_F(TouchDispatchTest, MenuItemFiresOnlyWhenTheTouchEndsWhereItBegan) {
  // A header is enough to give the item its 100 by 50 size. The misses below are at least 200 away
  // on both axes, well outside it.
  writeAsset("button.png", pngHeader(100, 50));
  Menu* menu = Menu::create();
  scene()->addChild(menu, 10);
  int taps = 0;
  auto* item = MenuItemImage::create("button.png", "button.png", [&](Node*) { ++taps; });
  item->setPosition(200, 200);
  menu->addChild(item);
  tap({200, 200});
  director().injectTouch(TouchPhase::Began, 0, {200, 200});
  director().injectTouch(TouchPhase::Ended, 0, {500, 500});  // slid off
  tap({400, 400});                                           // missed
  menu->setVisible(false);
  tap({200, 200});  // a hidden menu takes no touches
  EXPECT_EQ(taps, 1);
}

TEST_F(TouchDispatchTest, ALostTouchIsCancelledOnceForEveryListenerThatHeldIt) {
  listening(scene(), 2, "upper", true, false);  // claims and passes it on
  listening(scene(), 1, "lower", true, true);
  struct Case {
    const char* what;
    std::function<void()> lose;
    std::vector<std::string> heard;
  } cases[] = {
      {"a second touch-down of the same finger",
       [&] {
         // The held touch is cancelled before the new one begins, so the closing Ended belongs to
         // the new touch and yields two ends. In the other cases that Ended finds nothing held and
         // adds nothing.
         director().injectTouch(TouchPhase::Began, 0, {5, 5});
       },
       {"upper", "lower", "upper.cancel", "lower.cancel", "upper", "lower", "upper.end", "lower.end"}},
      {"the app goes to the background",
       [&] { director().onBackground(); },
       {"upper", "lower", "upper.cancel", "lower.cancel"}},
      {"the backend cancels it",
       [&] {
         director().injectTouch(TouchPhase::Cancelled, 0, {5, 5});
       },
       {"upper", "lower", "upper.cancel", "lower.cancel"}},
  };
  for (const Case& c : cases) {
    heard.clear();
    director().injectTouch(TouchPhase::Began, 0, {10, 10});
    c.lose();
    director().injectTouch(TouchPhase::Ended, 0, {10, 10});
    EXPECT_EQ(heard, c.heard) << c.what;
  }
}

TEST_F(TouchDispatchTest, ATouchAtAPointThatIsNotANumberReachesNoListener) {
  listening(scene(), 1, "node", true, true);
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  for (Vec2 bad : {Vec2{nan, 10}, Vec2{10, nan}, Vec2{inf, 10}, Vec2{10, -inf}}) {
    director().injectTouch(TouchPhase::Began, 0, bad);
    director().injectTouch(TouchPhase::Ended, 0, bad);
  }
  EXPECT_TRUE(heard.empty());
  // The same finger works normally afterwards, so the rejected touches left nothing held.
  director().injectTouch(TouchPhase::Began, 0, {10, 10});
  director().injectTouch(TouchPhase::Moved, 0, {nan, nan});  // ignored: the touch goes on
  director().injectTouch(TouchPhase::Ended, 0, {10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"node", "node.end"}));
}
