/*
 * Builds a game run in a fixed order: random source, platform services with the ad placeholders,
 * address handler, backend, then the engine session that takes the backend over. The input helpers
 * pass touches and keys to the engine's director, and tap and drag also move time forward between
 * their touches. The random source, services, handler and overlay belong to the whole program, so
 * a second session alive at the same time would replace the first one's.
 */
#include "runner/game_session.h"

#include "engine/app/director.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "platform/random/random_source.h"
#include "platform/services.h"
#include "runner/desktop_ads.h"
#include "screens/game_screens.h"

#ifndef TOVELARK_ASSET_DIR
#define TOVELARK_ASSET_DIR "assets"
#endif

std::string GameSession::builtAssetRoot() { return TOVELARK_ASSET_DIR; }

GameSession::GameSession(const GameSessionOptions& o) : app_(gameScreens()) {
  platform::setRandomSource(o.seed ? platform::makeSeededRandom(*o.seed) : platform::makeSystemRandom());

  platform::Services services;
  // Recording keeps the calls in memory, where the caller reads them through the two shared
  // pointers. `analytics` is null without recordServices; `openedAddresses` is null only when
  // addresses are handed to the system.
  if (o.recordServices) {
    analytics = std::make_shared<platform::AnalyticsRecording>();
    openedAddresses = std::make_shared<std::vector<std::string>>();
    services.googleAnalytics = platform::makeRecordingGoogleAnalytics(analytics);
    services.flurry = platform::makeRecordingFlurry(analytics);
    services.urlOpener = platform::makeRecordingUrlOpener(openedAddresses);
  } else {
    std::string log = o.dataDir + "/analytics.jsonl";
    services.googleAnalytics = platform::makeFileGoogleAnalytics(log);
    services.flurry = platform::makeFileFlurry(log);
    if (o.openAddresses) {
      services.urlOpener = platform::makeDesktopUrlOpener();
    } else {
      openedAddresses = std::make_shared<std::vector<std::string>>();
      services.urlOpener = platform::makeRecordingUrlOpener(openedAddresses);
    }
  }
  // The host's ads show as placeholders over the game (headless too, for screenshots).
  services.host = DesktopAds::install(std::make_shared<DesktopAds>());
  platform::installServices(std::move(services));
  // The opener is looked up at each call, so the handler follows whatever services are installed
  // by then.
  engine::Application::setUrlHandler([](const std::string& url) { return platform::services().urlOpener->open(url); });

  std::unique_ptr<engine::Backend> backend;
  engine::Size frame(float(o.frameWidth), float(o.frameHeight));
  if (o.makeBackend)
    backend = o.makeBackend();
  else if (o.headless)
    backend = std::make_unique<engine::HeadlessBackend>(frame);
  else {
    // The desktop's window is the device screen: it exists before the game launches.
    backend = engine::sdl::makeSdlBackend(engine::sdl::WindowOptions{o.fullscreen});
    backend->openView("Tovelark", o.frameWidth, o.frameHeight);
  }
  engine_ = std::make_unique<engine::EngineSession>(
      std::move(backend), engine::EngineSettings{o.assetRoot.empty() ? builtAssetRoot() : o.assetRoot, o.dataDir});
  engine_->director().setSafeInsets(o.safeInsets);  // held for the view the launch makes
}

GameSession::~GameSession() {
  // The engine goes first, while the services, handler and overlay are still in place. Left to the
  // members' own destruction it would outlive them, and `app_` too, which is declared after it.
  engine_.reset();
  engine::Application::setUrlHandler(nullptr);
  engine::Application::setOverlay(nullptr, nullptr);
  platform::installServices({});
}

void GameSession::launch() { app_.applicationDidFinishLaunching(); }

engine::Node* GameSession::screen() { return director().getCurrentScreen(); }

void GameSession::touch(engine::TouchPhase phase, engine::Vec2 at, int id) { director().injectTouch(phase, id, at); }

void GameSession::tap(engine::Vec2 at) {
  touch(engine::TouchPhase::Began, at);
  // Time passes with the finger still down, so the press and the release do not fall on the same
  // moment.
  advance(0.05);
  touch(engine::TouchPhase::Ended, at);
}

void GameSession::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
  touch(engine::TouchPhase::Began, from);
  // Sixty moves a second, rounded, and at least one: 0.5 s gives 30 steps, 0 s gives 1. The last
  // step has t = 1, so the finger is at `to` before it lifts.
  int steps = std::max(1, int(seconds * 60 + 0.5));
  for (int i = 1; i <= steps; ++i) {
    frame();
    float t = float(i) / steps;
    touch(engine::TouchPhase::Moved, from + (to - from) * t);
  }
  touch(engine::TouchPhase::Ended, to);
}

// Both phases arrive with no frame between them; holding a key takes the form with a phase.
void GameSession::key(int code) {
  key(code, KeyPhase::Down);
  key(code, KeyPhase::Up);
}

void GameSession::key(int code, KeyPhase phase) { director().onKey(code, phase == KeyPhase::Down); }

void GameSession::background() { director().onBackground(); }
void GameSession::foreground() { director().onForeground(); }

bool GameSession::screenshot(const std::string& path) { return director().screenshot(path); }
