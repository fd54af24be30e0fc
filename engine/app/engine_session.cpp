#include "engine/app/engine_session.h"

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
  director_.reset();
  AudioEngine::getInstance().reset();
  KeyValueStore::getInstance().setFile({});
}

void EngineSession::frame() {
  double dt = backend_->waitNextFrame();
  backend_->pumpEvents(*director_);
  director_->mainLoop(dt);
}

void EngineSession::advance(double seconds) {
  double end = backend_->now() + seconds - kTimeEpsilon;
  while (backend_->now() < end && !director_->hasEnded()) frame();
}

}  // namespace engine
