#pragma once
// Opening an activity screen straight from the main menu, and reading the
// frame's state, for the activity scenario tests.
#include <vector>

#include "activities/activity_scene.h"
#include "app/app_shell.h"
#include "app/screens.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/key_codes.h"
#include "engine/scene/particle_system.h"
#include "engine/storage/key_value_store.h"
#include "game_fixture.h"
#include "screens/game_screens.h"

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
    game->director().replaceScene(newActivityScene(number));
    game->frame();
    return activity();
  }
  ActivityScene* activity() { return screenAs<ActivityScene>(); }
  std::string screenName() {
    auto* scene = static_cast<engine::Scene*>(game->screen());
    return scene ? scene->getScreenName() : std::string();
  }
  // On the desktop the interstitial is a panel over the game that takes the
  // first tap; this is that tap, at the top edge's middle, where neither the
  // ad feed's badge nor the control bar lies.
  void closeInterstitial() {
    game->tap({game->director().getVisibleSize().width / 2, game->director().getVisibleSize().height - 2});
  }
  // Lets a page turn finish.
  void settle() { game->advance(1.2); }
  void tapNode(engine::Node* node) { game->tap(centreInWorld(node)); }
  // The six buttons of the control bar, prev first.
  std::vector<engine::MenuItemImage*> controlBar() {
    ActivityScene* a = activity();
    return {a->prevButton(),     a->nextButton(),     a->homeButton(),
            a->questionButton(), a->soundOneButton(), a->soundTwoButton()};
  }
  // While a voice speaks over the lowered tune the question and sound buttons
  // stay off; 1.6 s later they answer again, fully shown.
  void expectQuestionAndSoundBackAfterTheVoice() {
    ActivityScene* a = activity();
    const std::vector<engine::MenuItemImage*> buttons{a->questionButton(), a->soundOneButton(), a->soundTwoButton()};
    for (auto* button : buttons) EXPECT_FALSE(button->isEnabled());
    game->advance(1.6);
    for (auto* button : buttons) {
      EXPECT_TRUE(button->isEnabled());
      EXPECT_EQ(button->getOpacity(), 255);
    }
  }
  // The back key now: within `seconds` the screen asks once to be replaced,
  // by the menu with a backward page turn, and the menu runs. The trace
  // starts at the key.
  void expectTheBackKeyLeavesOnceForTheMenu(double seconds) {
    trace.clear();
    game->key(engine::kKeyBack);
    game->advance(seconds);
    EXPECT_EQ(trace.count("scene.replace"), 1);
    EXPECT_GE(trace.find("scene.replace MainMenuScene pageturn 1 backward"), 0);
    EXPECT_EQ(screenName(), "MainMenuScene");
  }
  int stored(const char* key) { return engine::KeyValueStore::getInstance().getIntegerForKey(key, 0); }
  float musicVolume() { return engine::AudioEngine::getInstance().getBackgroundMusicVolume(); }
  // One touch from `from` to `to`: its star trail waits hidden where the
  // finger went down, follows the finger once it moves (where the activity
  // shows it) and gives stars there, and goes when the finger lifts.
  void expectStarTrailOfATouch(engine::Vec2 from, engine::Vec2 to, bool followsTheFinger = true) {
    game->touch(engine::TouchPhase::Began, from);
    engine::ParticleSystem* trail = activity()->starTrail();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trailsOnBoard(), 1);
    EXPECT_FALSE(trail->isVisible());
    EXPECT_EQ(trail->getPosition(), from);
    EXPECT_EQ(trail->getLocalZOrder(), 5);  // above the pieces
    EXPECT_EQ(trail->pictureName(), "common/star.png");
    game->touch(engine::TouchPhase::Moved, to);
    game->advance(0.1);
    EXPECT_EQ(trail->isVisible(), followsTheFinger);
    EXPECT_EQ(trail->getPosition(), followsTheFinger ? to : from);
    if (followsTheFinger) {
      EXPECT_GT(trail->particleCount(), 0) << "stars where the finger is";
    }
    game->touch(engine::TouchPhase::Ended, to);
    EXPECT_EQ(activity()->starTrail(), nullptr);
  }
  // Star trails on the running activity (its celebration's burst is not one).
  int trailsOnBoard() {
    int n = 0;
    for (engine::Node* child : activity()->getChildren())
      if (dynamic_cast<engine::ParticleSystem*>(child) && child != activity()->celebration()) ++n;
    return n;
  }
  // Plays activity 1 to its end through touches, as a child would: the
  // sticker in the holder is dragged onto each spot in turn until the board is complete.
  void completeStickerBoard() {
    for (int tries = 0; tries < 16 && !activity()->isCompleted(); ++tries)
      game->drag(at("common/holder.png"), at("game_1/1_final" + std::to_string(tries % 4 + 1) + ".png"), 0.3);
    ASSERT_TRUE(activity()->isCompleted());
  }
  // Trace lines starting with `prefix` from line `from` on.
  int countFrom(int from, const std::string& prefix) {
    int n = 0;
    for (int i = trace.find(prefix, from); i >= 0; i = trace.find(prefix, i + 1)) ++n;
    return n;
  }
};

// The name activity `number`'s scene goes by in the trace.
inline std::string activityClass(int number) {
  const ScreenRow* row = gameScreens().activity(number);
  return row ? row->name : "no activity " + std::to_string(number);
}
