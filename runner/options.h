#pragma once
// The command line of the `tovelark` executable.
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct RunnerOptions {
  int frameWidth = 1280, frameHeight = 720;
  bool headless = false;
  std::optional<double> seconds;
  std::string scriptPath;  // "-" = standard input
  bool trace = false;
  std::optional<uint64_t> seed;
  std::string dataDir;              // empty = the user's data folder
  std::string assetRoot;            // empty = the built assets
  bool fullscreen = false;          // a window over the whole display, its size the frame
  bool autoplay = false;            // the game plays itself (see runner/autoplay.h)
  bool monkey = false;              // random input, headless (see runner/monkey.h)
  bool sdlDevices = false;          // with monkey: SDL's decoders, renderer and mixer on the virtual clock
  std::string galleryDir;           // with autoplay: a screenshot and a dump of every key moment go here
  std::array<int, 4> safeInsets{};  // pixels from the left, top, right, bottom: a display cutout
  std::string frameTimesPath;       // in a window: one line per shown frame goes here (runner/frame_times.h)
  bool help = false;
  bool version = false;
};

// False with `error` set when the options are bad (exit status 2).
bool parseRunnerOptions(int argc, char** argv, RunnerOptions* options, std::string* error);
std::string runnerUsage();
// --help: every option, the keys and the exit codes.
std::string runnerHelp();
std::string runnerVersion();
// $XDG_DATA_HOME/tovelark or ~/.local/share/tovelark; false with the reason
// in `error` when neither is set or the one used is not an absolute path.
bool defaultDataDir(std::string* dir, std::string* error);
// Creates the folder and the missing parents with `mode` (before the umask);
// false when that fails or something else is there.
bool makeDirectories(const std::string& path, mode_t mode);
