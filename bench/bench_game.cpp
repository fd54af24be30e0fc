/*
 * Runs the real game in a throwaway data folder and steers it by screen name. A table built on
 * first use maps each name to a function that makes its scene; go() swaps that scene in, lets game
 * time pass, and finish() adds the taps or touches that some names need. Scenes are made afresh on
 * every visit, so one visit does not reuse the nodes of another.
 */
#include "bench/bench_game.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "app/screens.h"
#include "engine/app/director.h"
#include "engine/core/log.h"
#include "engine/scene/layer.h"
#include "runner/scene_query.h"
#include "screens/game_screens.h"

namespace bench {

const std::vector<BenchScreen>& benchScreens() {
  static const std::vector<BenchScreen> screens = [] {
    std::vector<BenchScreen> list = {
        {"menu", [] { return newScreenScene(ScreenName::kMainMenu); }, "activity1"},
        {"gate", [] { return newScreenScene(ScreenName::kMainMenu); }, "activity1"},
    };
    // The ring from activity 1, the menu's play, each reached from the one before.
    std::string before = "menu";
    int number = 1;
    // Follows nextActivity from 1 until it comes back to 1 or gives 0. If 1 leads to 2 and 2 back
    // to 1, the list gains activity1 (reached from menu) and activity2 (reached from activity1).
    // The lambda copies number, so each entry keeps its own.
    do {
      list.push_back({"activity" + std::to_string(number), [number] { return newActivityScene(number); }, before});
      before = "activity" + std::to_string(number);
      number = gameScreens().nextActivity(number);
    } while (number != 1 && number != 0);
    list.push_back({"parents", [] { return newScreenScene(ScreenName::kFocusAreas); }, "gate"});
    list.push_back({"catalogue", [] { return newScreenScene(ScreenName::kMoreApps); }, "parents"});
    // The same scene as activity1; only the name differs, and finish() goes by it to draw the
    // trail.
    list.push_back({"startrail", [] { return newActivityScene(1); }, "menu"});
    return list;
  }();
  return screens;
}

const BenchScreen& benchScreen(const std::string& name) {
  for (const BenchScreen& s : benchScreens())
    if (s.name == name) return s;
  throw std::runtime_error("no benchmark screen " + name);
}

BenchGame::BenchGame(int frameWidth, int frameHeight) {
  engine::setLogToStderr(false);
  dataDir_ = (std::filesystem::temp_directory_path() / ("tovelark_bench_" + std::to_string(getpid()))).string();
  // The process id keeps simultaneous runs apart; clearing first drops leftovers of an earlier
  // process that had the same id.
  std::filesystem::remove_all(dataDir_);
  std::filesystem::create_directories(dataDir_);
  GameSessionOptions o;
  o.frameWidth = frameWidth;
  o.frameHeight = frameHeight;
  o.dataDir = dataDir_;
  o.seed = 7;
  o.recordServices = true;
  // The session receives ownership, while backend_ is a plain pointer for device(), usable only
  // after this has run and while the session lives.
  o.makeBackend = [this, frameWidth, frameHeight] {
    auto backend = std::make_unique<BenchBackend>(frameWidth, frameHeight);
    backend_ = backend.get();
    return backend;
  };
  session_ = std::make_unique<GameSession>(o);
  session_->launch();
  // One second of splash and half a second of fade make 1.5 s, which leaves 0.1 s to spare.
  session_->advance(1.6);  // the splash fades into the menu
}

BenchGame::~BenchGame() {
  // The session ends before the folder it was given for its data is deleted.
  session_.reset();
  std::filesystem::remove_all(dataDir_);
}

void BenchGame::go(const std::string& screen, double settle) {
  director().replaceScene(benchScreen(screen).make());
  session_->frame();
  session_->advance(settle);
  finish(screen);
}

void BenchGame::finish(const std::string& screen) {
  if (screen == "gate") {
    // If the holder is not found the tap is skipped, yet the two seconds still pass.
    if (engine::Node* holder = findPictureOnScreen(session_->screen(), "mainMenu/holder.png"))
      session_->tap(centreInWorld(holder));
    session_->advance(2);
  } else if (screen == "startrail") {
    // A finger held down and moving: the trail follows it.
    session_->touch(engine::TouchPhase::Began, {300, 300});
    // One frame goes before each move, so the finger travels in 30 steps from (300, 300) to (750,
    // 450). No end of touch is sent: the finger is still down when the caller's frames begin.
    for (int i = 1; i <= 30; ++i) {
      session_->frame();
      session_->touch(engine::TouchPhase::Moved, {300.f + i * 15, 300.f + i * 5});
    }
  }
}

void BenchGame::goNowhere() {
  director().replaceScene(engine::Scene::create());
  session_->advance(0.1);
}

void BenchGame::frames(int count) {
  for (int i = 0; i < count; ++i) session_->frame();
}

}  // namespace bench
