#pragma once
// One run of the engine on a backend: the director, the asset root, the data
// directory with its store file. Tests make a new session for each case.
#include <memory>
#include <string>

#include "engine/app/backend.h"
#include "engine/app/director.h"

namespace engine {

struct EngineSettings {
  std::string assetRoot;
  std::string dataDir;
};

class EngineSession {
 public:
  EngineSession(std::unique_ptr<Backend> backend, const EngineSettings& settings);
  ~EngineSession();
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  Director& director() { return *director_; }
  Backend& backend() { return *backend_; }
  // One frame: wait for it, take the pending input, run the loop.
  void frame();
  // Frames until `seconds` of clock time have passed (or the run ended).
  void advance(double seconds);
  static std::string storeFileName() { return "tovelark.store"; }

 private:
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Director> director_;
};

}  // namespace engine
