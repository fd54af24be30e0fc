#pragma once
// A whole game run: the engine on a backend, the platform services, the
// application object, launched. The executable and the scenario tests both
// drive the game through this.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "engine/app/engine_session.h"
#include "platform/analytics/analytics_clients.h"

struct GameSessionOptions {
  int frameWidth = 1280, frameHeight = 720;
  bool headless = true;
  bool fullscreen = false;  // a window over the whole display, whose size becomes the frame
  std::string assetRoot;    // empty = the built assets
  std::string dataDir;      // where the store and the analytics log live
  std::optional<uint64_t> seed;
  bool recordServices = false;  // tests: record analytics, host calls and addresses
  bool openAddresses = true;    // false: addresses are recorded, never handed to the system
  engine::Insets safeInsets;    // a display cutout's, in frame pixels
  // Benchmarks: a backend of their own in place of the headless one or a window.
  std::function<std::unique_ptr<engine::Backend>()> makeBackend;
};

class GameSession {
 public:
  explicit GameSession(const GameSessionOptions& options);
  ~GameSession();

  // Launches the app (its context attributes were applied when the session began).
  void launch();
  void frame() { engine_->frame(); }
  // Hears of every frame shown in the window.
  void onFrameShown(std::function<void(const engine::FrameTiming&)> observer) {
    engine_->onFrameShown(std::move(observer));
  }
  void advance(double seconds) { engine_->advance(seconds); }
  double now() { return engine_->backend().now(); }
  bool ended() { return engine_->director().hasEnded(); }
  // False when a window was asked for and none could open (no display).
  bool hasScreen() { return engine_->backend().hasView(); }

  // Input in design units.
  void touch(engine::TouchPhase phase, engine::Vec2 at, int id = 0);
  void tap(engine::Vec2 at);  // down, 0.05 s, up
  void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  enum class KeyPhase { Down, Up };
  void key(int code);                  // press and release
  void key(int code, KeyPhase phase);  // one of the two
  void background();
  void foreground();
  bool screenshot(const std::string& path);

  engine::Director& director() { return engine_->director(); }
  engine::Node* screen();  // the running screen's scene (or the one being entered)
  AppShell& app() { return app_; }

  // With recordServices.
  std::shared_ptr<platform::AnalyticsRecording> analytics;
  std::shared_ptr<std::vector<std::string>> openedAddresses;

  static std::string builtAssetRoot();

 private:
  std::unique_ptr<engine::EngineSession> engine_;
  AppShell app_;
};
