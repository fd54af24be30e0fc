#include <gtest/gtest.h>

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
    l->onTouchBegan = [=, this](Touch*) {
      heard.push_back(name);
      return claims;
    };
    l->onTouchEnded = [=, this](Touch*) { heard.push_back(name + ".end"); };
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
  EXPECT_EQ(heard, (std::vector<std::string>{"high", "child-of-mid", "mid", "low", "low.end"}));

  heard.clear();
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
  EXPECT_EQ(heard, (std::vector<std::string>{"base", "base.end"}));
}

TEST_F(TouchDispatchTest, RemovingTheListenerDuringItsTouchStopsTheRestOfThatTouch) {
  Node* node = Node::create();
  scene()->addChild(node);
  auto* l = TouchListener::create();
  int moved = 0;
  l->onTouchBegan = [&](Touch*) { return true; };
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
  tap({200, 200});                                           // a hidden menu takes no touches
  EXPECT_EQ(taps, 1);
}
