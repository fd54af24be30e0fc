#pragma once
// One run of the engine on a backend: the director, the asset root, the data
// directory with its store file. Tests make a new session for each case.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/backend.h"
#include "engine/app/director.h"

namespace engine {

struct EngineSettings {
  std::string assetRoot;
  std::string dataDir;
};

// Where the main thread's time went in one shown frame, in seconds of the
// backend's clock: input and update (timers, actions, a screen change and
// the pictures it lets go of or asks for), drawing, and showing it.
struct FrameTiming {
  unsigned number = 0;  // the director's frame count
  double start = 0;     // when its update began
  double update = 0, draw = 0, present = 0;
  double total() const { return update + draw + present; }
};

class EngineSession {
 public:
  EngineSession(std::unique_ptr<Backend> backend, const EngineSettings& settings);
  ~EngineSession();
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  Director& director() { return *director_; }
  Backend& backend() { return *backend_; }
  // One frame: wait for it, take the pending input, run the loop, show it.
  void frame();
  // Hears of every frame that was shown.
  void onFrameShown(std::function<void(const FrameTiming&)> observer) { frameShown_ = std::move(observer); }
  // Frames until `seconds` of clock time have passed (or the run ended).
  void advance(double seconds);
  static std::string storeFileName() { return "tovelark.store"; }

 private:
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Director> director_;
  std::function<void(const FrameTiming&)> frameShown_;
};

}  // namespace engine
