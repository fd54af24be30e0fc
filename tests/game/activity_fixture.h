#pragma once
// Opening an activity screen straight from the main menu, and reading the
// frame's state, for the activity scenario tests.
#include "activities/activity_ring.h"
#include "activities/activity_scene.h"
#include "app/app_shell.h"
#include "engine/audio/audio_engine.h"
#include "engine/storage/key_value_store.h"
#include "game_fixture.h"

class ActivityTest : public GameTest {
 protected:
  // A fresh launch to the menu, then activity `number` (no transition); the
  // trace starts just before its build.
  ActivityScene* openActivity(int number, uint64_t seed = 1) {
    launchToMenu(seed);
    return enterActivity(number);
  }
  // Activity `number` replaces whatever runs now, in the same run.
  ActivityScene* enterActivity(int number) {
    trace.clear();
    game->director().replaceScene(createActivityScene(number));
    game->frame();
    return activity();
  }
  ActivityScene* activity() { return screenAs<ActivityScene>(); }
  std::string screenName() {
    auto* scene = static_cast<engine::Scene*>(game->screen());
    return scene ? scene->getScreenName() : std::string();
  }
  // On the desktop the interstitial is a panel over the game that takes the
  // first tap; this is that tap.
  void closeInterstitial() { game->tap({10, 10}); }
  // Lets a page turn finish.
  void settle() { game->advance(1.2); }
  void tapNode(engine::Node* node) { game->tap(centreInWorld(node)); }
  int stored(const char* key) { return engine::KeyValueStore::getInstance().getIntegerForKey(key, 0); }
  float musicVolume() { return engine::AudioEngine::getInstance().getBackgroundMusicVolume(); }
  // Trace lines starting with `prefix` from line `from` on.
  int countFrom(int from, const std::string& prefix) {
    int n = 0;
    for (int i = trace.find(prefix, from); i >= 0; i = trace.find(prefix, i + 1)) ++n;
    return n;
  }
};

inline std::string activityClass(int number) { return "Game0" + std::to_string(number) + "Scene"; }
