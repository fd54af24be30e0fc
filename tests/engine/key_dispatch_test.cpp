// Keys: every key listener of the running scene hears a press and its
// release; a release is heard only on the scene that heard the press.
#include <gtest/gtest.h>

#include "engine/app/director.h"
#include "engine/input/event_listener.h"
#include "engine_fixture.h"

using namespace engine;

class KeyDispatchTest : public EngineTest {
 protected:
  // A new scene whose key listener records "NAME down CODE" and "NAME up CODE".
  Scene* listeningScene(const std::string& name) {
    Scene* s = Scene::create();
    auto* l = KeyListener::create();
    l->onKeyPressed = [=, this](int code) { heard.push_back(name + " down " + std::to_string(code)); };
    l->onKeyReleased = [=, this](int code) { heard.push_back(name + " up " + std::to_string(code)); };
    director().getEventDispatcher().addListenerWithSceneGraphPriority(l, s);
    return s;
  }
  void replaceWith(Scene* s) {
    director().replaceScene(s);
    frames(1);
  }
  std::vector<std::string> heard;
};

TEST_F(KeyDispatchTest, AReleaseIsHeardOnlyWhereItsPressWas) {
  struct Case {
    const char* name;
    bool pressFirst;
    bool changeSceneBetween;
    std::vector<std::string> expected;
  } cases[] = {
      {"press and release on one screen", true, false, {"second down 6", "second up 6"}},
      {"a release with no press", false, false, {}},
      {"pressed on the screen before", true, true, {}},
  };
  for (const Case& c : cases) {
    heard.clear();
    Scene* first = listeningScene("first");
    replaceWith(first);
    Scene* second = listeningScene("second");
    if (!c.changeSceneBetween) replaceWith(second);
    heard.clear();
    if (c.pressFirst) director().onKey(6, true);
    if (c.changeSceneBetween) {
      heard.clear();  // the first screen heard the press
      replaceWith(second);
    }
    director().onKey(6, false);
    EXPECT_EQ(heard, c.expected) << c.name;
    // The next press and release on this screen are heard as usual.
    heard.clear();
    director().onKey(6, true);
    director().onKey(6, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"second down 6", "second up 6"})) << c.name;
  }
}

TEST_F(KeyDispatchTest, EachKeyIsTrackedOnItsOwn) {
  replaceWith(listeningScene("only"));
  heard.clear();
  director().onKey(4, true);
  director().onKey(66, false);  // never pressed
  director().onKey(4, false);
  director().onKey(4, false);  // released twice
  EXPECT_EQ(heard, (std::vector<std::string>{"only down 4", "only up 4"}));
}
