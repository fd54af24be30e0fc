#pragma once
// The game playing itself, as a child would: from the main menu into
// activity 1, each activity played to its end and round the ring, then home
// and through the parental gate to the parents' screens, and round again.
// It sees only what is on screen (the runner's scene queries) and acts only
// through the runner's input paths: every few frames it looks at the screen
// and writes the next few script lines, which a ScriptPlayer plays.
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runner/scene_query.h"
#include "runner/script.h"
#include "runner/script_player.h"

class GameSession;

struct ScreenRow;

class Autoplay {
 public:
  explicit Autoplay(std::FILE* dumpOut) : dumpOut_(dumpOut) {}
  // Runs what is due before the next frame. False when it found no way on
  // (`error` says where).
  bool step(GameSession& game);
  // A whole lap: every activity of the ring completed, home, the parents'
  // screens, and back on the main menu.
  bool lapDone() const { return laps_ > 0; }
  int laps() const { return laps_; }
  const std::string& error() const { return error_; }

  // Called once at each key moment of the first lap, for a gallery of the
  // game: "splash", "menu", "gate", "page turn", "activity 3 start",
  // "activity 3 mid-play", "activity 3 celebration", "focus areas", "catalogue".
  using MomentHandler = std::function<void(const std::string& moment)>;
  void onMoment(MomentHandler handler) { onMoment_ = std::move(handler); }

  // One screen is given this long (game time) before the play counts as stuck.
  static constexpr double kStuckSeconds = 240;

 private:
  // What the play has done on the screen it is on.
  struct Visit {
    std::string screen;
    double since = 0;
    const ScreenRow* row = nullptr;                     // the screen's row of the table, looked up once
    int attempts = 0;                                   // taps or drags tried so far (round-robin over the choices)
    size_t fewestChoices = 1000;                        // activity 8: the fewest face-down cards seen
    bool sawNext = false;                               // the next button has been on screen
    bool finished = false;                              // and went away: the activity was completed
    double finishedAt = -1, starsAt = -1, gateAt = -1;  // when completed, the stars burst, the gate opened
  };
  using Plan = std::vector<ScriptCommand>;

  // Looks at the screen every frame; false when the play is stuck.
  bool watch(GameSession& game);
  void watchMoments(GameSession& game);
  void moment(const std::string& name);
  Plan plan(GameSession& game);
  Plan planActivity(int number, const std::vector<ShownNode>& shown);
  Plan planMenu(const std::vector<ShownNode>& shown);
  Plan planParents(const std::vector<ShownNode>& shown);

  std::FILE* dumpOut_;
  std::unique_ptr<ScriptPlayer> player_;
  Visit visit_;
  std::set<int> completed_;   // activities completed in this lap
  bool parentsDue_ = false;   // the gate to the parents' screens is next on the menu
  bool homeTapped_ = false;   // the ring ended and the home button was tapped
  bool parentsSeen_ = false;  // the parents' screens were visited in this lap
  int laps_ = 0;
  MomentHandler onMoment_;
  std::set<std::string> moments_;  // taken already
  std::string error_;
};
