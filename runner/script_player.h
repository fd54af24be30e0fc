#pragma once
// Plays a parsed script against a running game, a little every frame, so
// that it works the same in a window (real time) and headless.
#include <cstdio>
#include <string>
#include <vector>

#include "runner/script.h"

class GameSession;

class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ScriptCommand> commands, std::FILE* dumpOut);
  // Runs what is due before the next frame. False when a line failed
  // (`error` says which and why).
  bool step(GameSession& game);
  bool finished() const { return next_ >= commands_.size() && !busy_; }
  bool quitRequested() const { return quit_; }
  const std::string& error() const { return error_; }

 private:
  bool start(GameSession& game, const ScriptCommand& c);
  bool resolve(GameSession& game, const ScriptPlace& place, bool optional, int line, engine::Vec2* out, bool* skip);

  std::vector<ScriptCommand> commands_;
  std::FILE* dumpOut_;
  size_t next_ = 0;
  std::string error_;
  bool quit_ = false;
  // A command that spans frames (wait, tap, drag).
  bool busy_ = false;
  double until_ = 0;
  enum class Busy { Wait, TapUp, Drag } busyKind_ = Busy::Wait;
  engine::Vec2 from_, to_;
  double startTime_ = 0, duration_ = 0;
};
