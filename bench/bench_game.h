#pragma once
// The real game on the benchmark backend (1280x720 unless asked otherwise)
// with a seeded random source: launched to the main menu, then taken to any
// of its screens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_backend.h"
#include "runner/game_session.h"

namespace engine {
class Scene;
}

namespace bench {

constexpr int kFrameWidth = 1280, kFrameHeight = 720;

struct BenchScreen {
  std::string name;                      // menu, gate, activity1..8, parents, catalogue, startrail
  std::function<engine::Scene*()> make;  // a fresh scene of it
  std::string before;                    // the screen it is reached from in play
};
const std::vector<BenchScreen>& benchScreens();
const BenchScreen& benchScreen(const std::string& name);

class BenchGame {
 public:
  explicit BenchGame(int frameWidth = kFrameWidth, int frameHeight = kFrameHeight);
  ~BenchGame();

  GameSession& session() { return *session_; }
  engine::Director& director() { return session_->director(); }
  RecordingDevice& device() { return backend_->device(); }

  // Switches straight to the screen (no transition), lets it settle for
  // `settle` seconds of game time, then brings it to its named state.
  void go(const std::string& screen, double settle = 4);
  // The steps after a screen's scene runs that bring it to its named state
  // (the gate opened, a finger drawing a star trail).
  void finish(const std::string& screen);
  // An empty scene: no screen's pictures are needed any more.
  void goNowhere();
  // Frames with drawing on.
  void frames(int count);

 private:
  std::string dataDir_;
  BenchBackend* backend_ = nullptr;
  std::unique_ptr<GameSession> session_;
};

}  // namespace bench
