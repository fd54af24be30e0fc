// tovelark: the game in a window, or headless with a virtual clock; takes
// input scripts and prints a trace (see the README).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

#include "engine/backend/sdl/sdl_offscreen_backend.h"
#include "engine/backend/sdl/sdl_paths.h"
#include "engine/core/log.h"
#include "engine/core/time_epsilon.h"
#include "runner/asset_root.h"
#include "runner/autoplay.h"
#include "runner/frame_times.h"
#include "runner/game_session.h"
#include "runner/monkey_run.h"
#include "runner/options.h"
#include "runner/scene_query.h"
#include "runner/script_file.h"
#include "runner/script_player.h"
#include "runner/trace_recorder.h"

namespace {
constexpr double kHeadlessDefaultSeconds = 10;
constexpr double kMonkeyDefaultSeconds = 600;
constexpr int kMonkeyDrawEvery = 15;  // frames: four drawn a second of game time

// The gallery: every key moment as NN-moment.png and NN-moment.dump, and the
// view's sizes (frame, design, visible) in view.txt.
void keepMoments(Autoplay& autoplay, GameSession& game, const std::string& folder) {
  // The callback holds `game` by reference, so the game must outlive the last moment; `count`
  // lives in the callback and numbers the moments across calls.
  autoplay.onMoment([&game, folder, count = 0](const std::string& moment) mutable {
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", ++count);
    std::string name = folder + "/" + number + moment;
    // Starts after the folder and its slash, so spaces in the folder's own path stay: folder "my
    // out" and a first moment "page two" give "my out/01-page-two".
    for (size_t i = folder.size() + 1; i < name.size(); ++i)
      if (name[i] == ' ') name[i] = '-';
    if (!game.screenshot(name + ".png")) std::fprintf(stderr, "tovelark: cannot write %s.png\n", name.c_str());
    std::ofstream(name + ".dump") << dumpTree(game.screen());
    // The sizes are written once, with the first moment, when the game has been launched and has a
    // view to measure.
    if (count == 1) {
      auto& director = game.director();
      engine::Size frame = director.getFrameSize(), design = director.getWinSize(), visible = director.getVisibleSize();
      std::ofstream(folder + "/view.txt")
          << "frame " << frame.width << " " << frame.height << "\ndesign " << design.width << " " << design.height
          << "\nvisible " << visible.width << " " << visible.height << "\n";
    }
  });
}
}  // namespace

// Checks the options and everything they name before a session is made, then either hands over to
// the monkey run or drives the game frame by frame. The exit status is 0 for a normal end, 1 when
// no window opens, 2 for bad options or unusable paths, 3 for a script that does not parse or a
// script or autoplay step that fails, and 4 when the assets are not found. A monkey run returns
// its own status.
int main(int argc, char** argv) {
  RunnerOptions options;
  std::string error;
  if (!parseRunnerOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "tovelark: %s\n%s", error.c_str(), runnerUsage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(runnerHelp().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(runnerVersion().c_str(), stdout);
    return 0;
  }
  if (options.monkey && (options.autoplay || !options.scriptPath.empty())) {
    std::fprintf(stderr, "tovelark: --monkey plays alone: no --autoplay or --script with it\n%s",
                 runnerUsage().c_str());
    return 2;
  }
  if (options.sdlDevices && !options.monkey) {
    std::fprintf(stderr, "tovelark: --sdl-devices goes with --monkey\n%s", runnerUsage().c_str());
    return 2;
  }
  // The folder is made only when --autoplay is given too: the `||` stops at the first failure.
  if (!options.galleryDir.empty() && (!options.autoplay || !makeDirectories(options.galleryDir, 0755))) {
    std::fprintf(stderr, "tovelark: --gallery needs --autoplay and a folder it can write (%s)\n",
                 options.galleryDir.c_str());
    return 2;
  }
  if (!options.frameTimesPath.empty() && options.headless) {
    std::fprintf(stderr, "tovelark: --frame-times needs a window: headless frames are not shown\n");
    return 2;
  }
  if (options.autoplay && !options.scriptPath.empty()) {
    std::fprintf(stderr, "tovelark: --autoplay and --script cannot be used together\n%s", runnerUsage().c_str());
    return 2;
  }

  AssetRootSearch assets = findAssetRoot(options.assetRoot, engine::sdl::executableFolder());
  if (assets.found.empty()) {
    std::fprintf(stderr, "tovelark: cannot find the game's pictures and sounds; looked in:\n");
    for (const std::string& folder : assets.tried) std::fprintf(stderr, "  %s\n", folder.c_str());
    std::fprintf(stderr, "build them with ./run.sh, or give their folder with --assets DIR\n");
    return 4;
  }

  std::unique_ptr<Autoplay> autoplay;
  if (options.autoplay) autoplay = std::make_unique<Autoplay>(stdout);
  std::unique_ptr<ScriptPlayer> script;
  if (!options.scriptPath.empty()) {
    std::string text;
    if (!readScript(options.scriptPath, &text)) {
      std::fprintf(stderr, "tovelark: cannot read script %s\n", options.scriptPath.c_str());
      return 2;
    }
    // The whole script is parsed before the game starts, so a mistake on its last line is reported
    // without a window opening first.
    std::vector<ScriptCommand> commands;
    if (!parseScript(text, &commands, &error)) {
      std::fprintf(stderr, "tovelark: script %s\n", error.c_str());
      return 3;
    }
    script = std::make_unique<ScriptPlayer>(std::move(commands), stdout);
  }

  std::string dataDir = options.dataDir;
  // The default folder is worked out only when none was given, so its failure cannot stop a run
  // that names its own.
  if (dataDir.empty() && !defaultDataDir(&dataDir, &error)) {
    std::fprintf(stderr, "tovelark: %s\n", error.c_str());
    return 2;
  }
  if (!makeDirectories(dataDir, 0700)) {  // the saved settings and the analytics log are the user's own
    std::fprintf(stderr, "tovelark: cannot use data directory %s\n", dataDir.c_str());
    return 2;
  }

  // Declared outside the session's block because the frame observer refers to it: it has to
  // outlive the game.
  std::unique_ptr<FrameTimesFile> frameTimes;
  if (!options.frameTimesPath.empty() && !(frameTimes = FrameTimesFile::create(options.frameTimesPath, &error))) {
    std::fprintf(stderr, "tovelark: %s\n", error.c_str());
    return 2;
  }

  // Attached before the session exists, so that what is traced while it is built and launched is
  // printed too. The log leaves stderr at the same time.
  if (options.trace) {
    engine::setLogToStderr(false);
    attachTracePrinter(stdout);
  }

  GameSessionOptions sessionOptions;
  sessionOptions.frameWidth = options.frameWidth;
  sessionOptions.frameHeight = options.frameHeight;
  sessionOptions.headless = options.headless;
  sessionOptions.fullscreen = options.fullscreen;
  sessionOptions.assetRoot = assets.found;
  sessionOptions.dataDir = dataDir;
  sessionOptions.seed = options.seed;
  const auto& [left, top, right, bottom] = options.safeInsets;
  sessionOptions.safeInsets = {float(left), float(top), float(right), float(bottom)};

  // This branch passes on the options, not a session, and returns before the ordinary loop below.
  if (options.monkey) {
    if (!options.trace) engine::setLogToStderr(false);  // hours of random input: only the summary
    // Without --seed each run draws a fresh one; runMonkey is given the value either way.
    uint64_t seed = options.seed ? *options.seed : std::random_device()();
    // The last argument of setenv, 0, keeps an audio driver already set in the environment.
    if (options.sdlDevices) {
      ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // mixed, never heard: hours of random sound
      int w = options.frameWidth, h = options.frameHeight;
      // The size is captured by value, since the backend is made later, when a session asks for
      // it.
      sessionOptions.makeBackend = [w, h] {
        return engine::sdl::makeOffscreenBackend(engine::Size(float(w), float(h)), kMonkeyDrawEvery);
      };
    }
    int status = runMonkey(sessionOptions, options.seconds.value_or(kMonkeyDefaultSeconds), seed, stdout);
    engine::trace::clearSinks();
    return status;
  }

  int status = 0;
  {
    // The block ends the session before the sinks are cleared, so anything traced during its
    // shutdown still has a printer.
    GameSession game(sessionOptions);
    // The constructor does not report a window that failed to open, so it is asked for here,
    // before the launch.
    if (!options.headless && !game.hasScreen()) {
      std::fprintf(stderr, "tovelark: cannot open a window (is there a display?); --headless runs without one\n");
      return 1;
    }
    // Set before the launch, so that no shown frame is missed.
    if (frameTimes)
      game.onFrameShown([&game, &frameTimes](const engine::FrameTiming& timing) {
        frameTimes->write(timing, frameTimesScreen(game.director()));
      });
    game.launch();
    if (autoplay && !options.galleryDir.empty()) keepMoments(*autoplay, game, options.galleryDir);
    // Stays empty for a script, for autoplay and for a window without --seconds; those runs end by
    // the other conditions in the loop.
    std::optional<double> seconds = options.seconds;
    // Headless autoplay without a time limit plays one whole ring.
    if (!seconds && options.headless && !script && !autoplay) seconds = kHeadlessDefaultSeconds;
    // Each turn lets the script or autoplay act first, then checks the time limit, and only then
    // runs a frame. Input given in a step is therefore seen by the frame that follows, and a limit
    // of 0 runs no frame from this loop.
    while (!game.ended()) {
      if (script) {
        if (!script->step(game)) {
          std::fprintf(stderr, "tovelark: script %s\n", script->error().c_str());
          status = 3;
          break;
        }
        // A quit command ends the run at once. A script that merely runs out ends it only without
        // a time limit; with --seconds 30 and a script done after 5, the game plays on to 30.
        if (script->quitRequested() || (script->finished() && !seconds)) break;
      }
      if (autoplay) {
        if (!autoplay->step(game)) {
          std::fprintf(stderr, "tovelark: %s\n", autoplay->error().c_str());
          status = 3;
          break;
        }
        // In a window, or with a time limit, a finished lap does not stop the loop.
        if (autoplay->lapDone() && !seconds && options.headless) break;
      }
      // Rounding can leave the clock a hair short of the limit; the epsilon counts that as
      // reached, where a plain comparison would run one frame more.
      if (seconds && game.now() + engine::kTimeEpsilon >= *seconds) break;
      game.frame();
    }
  }
  // A failed step also comes through here, since it leaves the loop with break and keeps its
  // status for the return.
  engine::trace::clearSinks();
  return status;
}
