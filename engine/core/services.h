#pragma once
// The parts of one engine session that the lower modules use: the scene tree,
// the actions, the assets and the audio reach them here, never through the
// director. The application's director fills one in and installs it for as
// long as its session runs.
#include "engine/core/math.h"

namespace engine {

class ActionManager;
class AudioDevice;
class EventDispatcher;
class FileUtils;
class RenderDevice;
class Scheduler;
class SpriteFrameCache;
class TextureCache;

// What the scene tree asks of the session's view and clock.
class SessionInfo {
 public:
  virtual Size getWinSize() const = 0;  // the design resolution
  virtual Size getVisibleSize() const = 0;
  virtual double getTotalTime() const = 0;  // seconds of game time so far

 protected:
  ~SessionInfo() = default;
};

struct Services {
  Scheduler& scheduler;
  ActionManager& actionManager;
  EventDispatcher& eventDispatcher;
  TextureCache& textureCache;
  SpriteFrameCache& spriteFrameCache;
  FileUtils& fileUtils;
  RenderDevice& renderDevice;
  AudioDevice& audioDevice;
  const SessionInfo& session;
};

// The running session's services; only to be called while one runs.
Services& services();
// The same, or null when no session runs (destructors, sounds asked for
// before the launch).
Services* servicesOrNull();
// Called by the session's owner: its services, then null when it ends.
void installServices(Services* services);

}  // namespace engine
