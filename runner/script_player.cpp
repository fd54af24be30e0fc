/*
 * Turns script commands into touches, keys and other calls on the game, a little on each step(). A
 * step first carries on the command that spans frames; once that has ended, it hands further
 * commands to start() until one takes time, one fails, quit is asked for or the list runs out.
 * Touch positions come from resolve(). Waits and drags are timed by the game's own clock.
 */
#include "runner/script_player.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/core/time_epsilon.h"
#include "runner/game_session.h"
#include "runner/scene_query.h"

using Kind = ScriptCommand::Kind;
using engine::TouchPhase;

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::FILE* dumpOut)
    : commands_(std::move(commands)), dumpOut_(dumpOut) {}

// False means the script fails, with the reason in `error_`. True with `skip` set means the
// command is left out and `out` is untouched, so callers must check `skip` before they use the
// position.
bool ScriptPlayer::resolve(GameSession& game, const ScriptPlace& place, bool optional, int line, engine::Vec2* out,
                           bool* skip) {
  *skip = false;
  if (!place.byPicture) {
    *out = place.point;
    return true;
  }
  // Looked up once, when the command starts: the player does not wait for a picture to appear.
  engine::Node* node = findPictureOnScreen(game.screen(), place.picture);
  if (node) {
    *out = centreInWorld(node);
    return true;
  }
  if (optional) {
    *skip = true;
    return true;
  }
  error_ = "line " + std::to_string(line) + ": no picture " + shownInMessage(place.picture) + " on screen";
  return false;
}

bool ScriptPlayer::step(GameSession& game) {
  double now = game.now();
  if (busy_) {
    switch (busyKind_) {
      case Busy::Wait:
        // The tolerance ends the wait on the frame that reaches its time, even if rounding leaves
        // the clock a hair short.
        if (now + engine::kTimeEpsilon < until_) return true;
        break;
      case Busy::TapUp:
        if (now + engine::kTimeEpsilon < until_) return true;
        game.touch(TouchPhase::Ended, from_);
        break;
      case Busy::Drag: {
        // A drag of 0 seconds is complete at once, without a division by zero. One of 2 seconds
        // begun at 10 has t = 0.25 at 10.5, a quarter of the way.
        double t = duration_ > 0 ? std::min(1.0, (now - startTime_) / duration_) : 1.0;
        engine::Vec2 at = from_ + (to_ - from_) * float(t);
        if (now + engine::kTimeEpsilon < until_) {
          game.touch(TouchPhase::Moved, at);
          return true;
        }
        // The last move lands exactly on the target, however the frames fell.
        game.touch(TouchPhase::Moved, to_);
        game.touch(TouchPhase::Ended, to_);
        break;
      }
    }
    busy_ = false;
  }
  // Instant commands run back to back; the first one that takes time stops the loop.
  while (!busy_ && next_ < commands_.size() && !quit_) {
    // `next_` moves on before the command runs, so a failed line is not tried again.
    if (!start(game, commands_[next_++])) return false;
  }
  return true;
}

bool ScriptPlayer::start(GameSession& game, const ScriptCommand& c) {
  bool skip = false;
  engine::Vec2 at, to;
  switch (c.kind) {
    case Kind::Wait:
      busy_ = true;
      busyKind_ = Busy::Wait;
      until_ = game.now() + c.seconds;
      return true;
    case Kind::Tap:
      if (!resolve(game, c.from, c.optional, c.line, &at, &skip)) return false;
      if (skip) return true;
      game.touch(TouchPhase::Began, at);
      busy_ = true;
      busyKind_ = Busy::TapUp;
      from_ = at;
      // The finger stays down for 0.05 seconds, and a later step() lifts it.
      until_ = game.now() + 0.05;
      return true;
    case Kind::Drag:
      if (!resolve(game, c.from, c.optional, c.line, &at, &skip)) return false;
      if (skip) return true;
      // Both ends are found before the touch begins, so a missing target cannot leave a finger
      // down.
      if (!resolve(game, c.to, c.optional, c.line, &to, &skip)) return false;
      if (skip) return true;
      game.touch(TouchPhase::Began, at);
      busy_ = true;
      busyKind_ = Busy::Drag;
      from_ = at;
      to_ = to;
      startTime_ = game.now();
      duration_ = c.seconds;
      until_ = startTime_ + c.seconds;
      return true;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
      if (!resolve(game, c.from, c.optional, c.line, &at, &skip)) return false;
      if (skip) return true;
      game.touch(c.kind == Kind::TouchDown   ? TouchPhase::Began
                 : c.kind == Kind::TouchMove ? TouchPhase::Moved
                                             : TouchPhase::Ended,
                 at);
      return true;
    case Kind::Key:
      game.key(c.keyCode);
      return true;
    case Kind::KeyDown:
    case Kind::KeyUp:
      game.key(c.keyCode, c.kind == Kind::KeyDown ? GameSession::KeyPhase::Down : GameSession::KeyPhase::Up);
      return true;
    case Kind::Background:
      game.background();
      return true;
    case Kind::Foreground:
      game.foreground();
      return true;
    case Kind::Screenshot:
      if (!game.screenshot(c.file)) {
        if (c.optional) return true;
        error_ = "line " + std::to_string(c.line) + ": screenshot failed: " + shownInMessage(c.file);
        return false;
      }
      return true;
    case Kind::Dump:
      std::fputs(dumpTree(game.screen()).c_str(), dumpOut_);
      std::fflush(dumpOut_);
      return true;
    case Kind::Quit:
      // Only raises the flag: the loop in step() stops, and the caller ends the run.
      quit_ = true;
      return true;
  }
  return true;
}
