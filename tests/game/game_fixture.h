#pragma once
// One driver for every scenario: launch at a frame size, advance virtual
// time, touch by coordinates or by picture, and read the node tree and what
// was recorded (trace: audio, analytics, host calls, store, log, addresses).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/screens.h"
#include "engine/app/director.h"
#include "engine/core/log.h"
#include "runner/game_session.h"
#include "runner/scene_query.h"
#include "runner/trace_recorder.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ =
        std::filesystem::temp_directory_path() / ("tovelark_game_test_" + std::to_string(getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::setLogToStderr(false);
  }
  void TearDown() override {
    game.reset();
    engine::trace::clearSinks();
    std::filesystem::remove_all(dataDir_);
  }

  // A new run of the app on the same data folder.
  void launch(int frameWidth = 1280, int frameHeight = 720, uint64_t seed = 1) {
    game.reset();
    engine::trace::clearSinks();
    trace.clear();
    trace.attach();
    GameSessionOptions o;
    o.frameWidth = frameWidth;
    o.frameHeight = frameHeight;
    o.dataDir = dataDir_.string();
    o.seed = seed;
    o.recordServices = true;
    o.assetRoot = assetRoot;
    game = std::make_unique<GameSession>(o);
    game->launch();
  }
  std::string assetRoot;  // empty = the built assets

  // Launches and waits until the main menu runs.
  void launchToMenu(uint64_t seed = 1) {
    launch(1280, 720, seed);
    game->advance(1.6);
  }

  engine::Node* screenLayer() {
    engine::Node* scene = game->screen();
    return scene && !scene->getChildren().empty() ? scene->getChildren()[0] : nullptr;
  }
  template <class Screen>
  Screen* screenAs() {
    return dynamic_cast<Screen*>(screenLayer());
  }
  // Replaces the running screen with a new `name`, as the screen before it
  // would, and returns it once it runs (null, with a failure, when it is no `Screen`).
  template <class Screen>
  Screen* showScreen(ScreenName name) {
    game->director().replaceScene(newScreenScene(name));
    game->advance(0.1);
    auto* screen = screenAs<Screen>();
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  engine::Node* picture(const std::string& name) { return findPictureOnScreen(game->screen(), name); }
  engine::Vec2 at(const std::string& name) {
    engine::Node* node = picture(name);
    EXPECT_NE(node, nullptr) << "no " << name << " on screen";
    return node ? centreInWorld(node) : engine::Vec2();
  }
  void tapPicture(const std::string& name) { game->tap(at(name)); }
  std::string dataDir() const { return dataDir_.string(); }

  std::unique_ptr<GameSession> game;
  TraceRecorder trace;

 private:
  std::filesystem::path dataDir_;
};
