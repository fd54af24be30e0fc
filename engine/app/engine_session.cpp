/*
 * Runs the engine frame by frame on a backend that supplies the clock, the events and the display.
 * The constructor points the director's file lookup and the shared store at the settings' folders
 * and resets the shared audio; the destructor resets audio and store again. advance() only repeats
 * frame().
 */
#include "engine/app/engine_session.h"

#include <algorithm>

#include "engine/audio/audio_engine.h"
#include "engine/core/time_epsilon.h"
#include "engine/storage/key_value_store.h"

namespace engine {

EngineSession::EngineSession(std::unique_ptr<Backend> backend, const EngineSettings& settings)
    : backend_(std::move(backend)) {
  director_ = std::make_unique<Director>(*backend_);
  director_->getFileUtils().setAssetRoot(settings.assetRoot);
  director_->getFileUtils().setWritablePath(settings.dataDir);
  KeyValueStore::getInstance().setFile(settings.dataDir.empty() ? std::string()
                                                                : settings.dataDir + "/" + storeFileName());
  AudioEngine::getInstance().reset();
}

EngineSession::~EngineSession() {
  // Goes before the shared audio and store are reset, and before backend_, which it was built on.
  director_.reset();
  AudioEngine::getInstance().reset();
  KeyValueStore::getInstance().setFile({});
}

void EngineSession::frame() {
  double dt = backend_->waitNextFrame();
  const double start = backend_->now();
  backend_->pumpEvents(*director_);
  director_->mainLoop(dt);
  const double drawn = backend_->now();
  if (!backend_->presentFrame() || !frameShown_) return;
  FrameTiming timing;
  timing.number = director_->getFrameCount();
  timing.start = start;
  timing.draw = director_->lastDrawSeconds();
  // What drawing leaves of the span: 10 ms with 4 ms of drawing gives 6. Never below zero.
  timing.update = std::max(0.0, drawn - start - timing.draw);
  timing.present = backend_->now() - drawn;
  frameShown_(timing);
}

void EngineSession::advance(double seconds) {
  // The small allowance keeps a clock that lands a rounding error short of the end from costing
  // one more frame.
  double end = backend_->now() + seconds - kTimeEpsilon;
  while (backend_->now() < end && !director_->hasEnded()) frame();
}

}  // namespace engine
