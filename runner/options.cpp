/*
 * Turns the command line into a RunnerOptions and supplies the texts and folders that go with it.
 * parseRunnerOptions walks the arguments once from left to right and writes accepted values
 * straight into the caller's struct, so a repeated option takes its last value and a failure
 * leaves the earlier ones set. How options combine is not checked here. defaultDataDir only works
 * out a path; makeDirectories is what creates one. The first two explain a failure in `error`,
 * makeDirectories just returns false.
 */
#include "runner/options.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runner/decimal_number.h"

namespace {
bool parseNumber(const char* text, double* out) { return parseDecimal(text, 0, 1e7, out); }

// A frame's side in pixels. Below 16 nothing on screen can be seen or touched;
// above 8192 one frame's pictures take gigabytes (a 16384x16384 screenshot alone
// is 4.5 GB on its way to the PNG).
constexpr uint64_t kMinFrameSide = 16, kMaxFrameSide = 8192;
}  // namespace

#ifndef TOVELARK_VERSION
// Used when the build defines no version, so that --version still prints a full line.
#define TOVELARK_VERSION "unknown"
#endif

// Shared with runnerHelp, which puts it under its first line. A new option needs an entry here,
// one in the help text and a branch in parseRunnerOptions.
std::string runnerUsage() {
  return "usage: tovelark [--frame WxH] [--fullscreen] [--headless] [--seconds S] [--script FILE|-]\n"
         "                [--autoplay [--gallery DIR]] [--monkey [--sdl-devices]] [--trace] [--seed N]\n"
         "                [--data-dir DIR] [--assets DIR] [--frame-times FILE] [--safe-insets L,T,R,B]\n"
         "                [--help] [--version]\n";
}

std::string runnerVersion() { return std::string("tovelark ") + TOVELARK_VERSION + "\n"; }

// The limits and defaults in this text are typed out, not taken from the code: a change to
// kMinFrameSide, kMaxFrameSide, the default frame in RunnerOptions or runMonkey's exit status 5
// has to be made here too.
std::string runnerHelp() {
  return "Tovelark: eight short activities for young children, and a parents' section behind a gate.\n\n" +
         runnerUsage() +
         "\n"
         "  --frame WxH      the frame size in pixels, each side from 16 to 8192; the window\n"
         "                   opens at it (default 1280x720)\n"
         "  --fullscreen     open over the whole display and take its size as the frame\n"
         "  --headless       no window and no sound; a virtual clock runs as fast as it can\n"
         "  --seconds S      end the run after S seconds of game time (headless default: 10;\n"
         "                   headless --autoplay: one lap)\n"
         "  --script FILE    play the input script FILE ('-' reads standard input)\n"
         "  --autoplay       the game plays itself: the menu, every activity round the ring,\n"
         "                   now and then the parents' screens; with --seconds it keeps going\n"
         "  --gallery DIR    with --autoplay: a screenshot (.png) and a node dump (.dump) of every\n"
         "                   key moment of the first lap go to DIR, and the view's sizes to view.txt\n"
         "  --monkey         random input, headless, launching again whenever the game ends;\n"
         "                   fails (exit 5) on a screen it cannot leave or a growing heap\n"
         "                   (default 600 s of game time)\n"
         "  --sdl-devices    with --monkey: every picture decoded (ahead on the preparer's thread\n"
         "                   too), a frame drawn now and then and every sound mixed, through SDL's\n"
         "                   offscreen renderer and audio driver (dummy unless SDL_AUDIODRIVER says)\n"
         "  --trace          print what happens (scenes, sounds, analytics, log) on standard output\n"
         "  --seed N         a seeded random source, so that a run can be repeated exactly\n"
         "  --data-dir DIR   where the saved settings and the analytics log live\n"
         "                   (default $XDG_DATA_HOME/tovelark or ~/.local/share/tovelark)\n"
         "  --assets DIR     the content folder (default: found beside the program)\n"
         "  --safe-insets L,T,R,B  play a display cutout: the safe insets in pixels from the\n"
         "                   left, top, right and bottom edges, as a phone reports them (default 0,0,0,0)\n"
         "  --frame-times FILE  in a window: one line per frame shown, 'NUMBER SECONDS SCREEN\n"
         "                   UPDATE DRAW PRESENT TOTAL', the last four in milliseconds; TOTAL is\n"
         "                   the time from the start of the frame's update to its present\n"
         "  --help           this text\n"
         "  --version        the version\n"
         "\n"
         "Keys: F11 switches full screen on and off; Escape or Backspace is the back key.\n"
         "The mouse (or a touch screen) is the child's finger.\n"
         "\n"
         "Exit status: 0 the run ended normally, 1 cannot open a window, 2 bad options,\n"
         "3 a script line failed, 4 the game's content was not found, 5 the monkey found a fault.\n";
}

bool parseRunnerOptions(int argc, char** argv, RunnerOptions* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as the value and moves i past it, so that the loop does not read it
    // again as an option. Whatever stands there is taken: `--script --trace` names a script file
    // called --trace.
    auto value = [&](const char** out) {
      if (i + 1 >= argc) {
        *error = arg + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (arg == "--headless") {
      o->headless = true;
    } else if (arg == "--trace") {
      o->trace = true;
    } else if (arg == "--help" || arg == "-h") {
      // Only a flag: parsing goes on, so a bad option after it still returns false.
      o->help = true;
    } else if (arg == "--version") {
      o->version = true;
    } else if (arg == "--fullscreen") {
      o->fullscreen = true;
    } else if (arg == "--autoplay") {
      o->autoplay = true;
    } else if (arg == "--monkey") {
      o->monkey = true;
      // Nothing in this function sets headless back to false, so --monkey has this effect wherever
      // it stands.
      o->headless = true;
    } else if (arg == "--sdl-devices") {
      o->sdlDevices = true;
    } else if (arg == "--frame") {
      if (!value(&v)) return false;
      std::string_view frame = v;
      // For 1280x720 the x is at 4, which gives "1280" and "720". Everything after the first x has
      // to be the height, and a capital X is not found.
      size_t x = frame.find('x');
      uint64_t w = 0, h = 0;
      if (x == std::string_view::npos || !parseWhole(frame.substr(0, x), kMinFrameSide, kMaxFrameSide, &w) ||
          !parseWhole(frame.substr(x + 1), kMinFrameSide, kMaxFrameSide, &h)) {
        *error = std::string("bad --frame '") + v + "': expected WxH in pixels, each side from " +
                 std::to_string(kMinFrameSide) + " to " + std::to_string(kMaxFrameSide) + ", for example 1280x720";
        return false;
      }
      o->frameWidth = int(w);
      o->frameHeight = int(h);
    } else if (arg == "--seconds") {
      if (!value(&v)) return false;
      double s;
      if (!parseNumber(v, &s)) {
        *error = std::string("bad --seconds '") + v + "'";
        return false;
      }
      // Stays unset without the option, so a given 0 can be told from no time given.
      o->seconds = s;
    } else if (arg == "--script") {
      if (!value(&v)) return false;
      o->scriptPath = v;
    } else if (arg == "--seed") {
      if (!value(&v)) return false;
      uint64_t seed = 0;
      // The whole 64-bit range is allowed, 0 included; a missing seed is the empty optional, not
      // 0.
      if (!parseWhole(v, 0, UINT64_MAX, &seed)) {
        *error = std::string("bad --seed '") + v + "': expected a whole number";
        return false;
      }
      o->seed = seed;
    } else if (arg == "--gallery") {
      if (!value(&v)) return false;
      o->galleryDir = v;
    } else if (arg == "--data-dir") {
      if (!value(&v)) return false;
      if (!*v) {
        *error = "--data-dir needs a folder";  // an empty one would mean the user's own
        return false;
      }
      o->dataDir = v;
    } else if (arg == "--safe-insets") {
      if (!value(&v)) return false;
      std::string_view rest = v;
      // Each round reads one number off the front of rest: from 96,0,0,0 the first takes 96 and
      // leaves 0,0,0. The fourth takes all that remains. With only three numbers the third round
      // finds no comma and fails.
      for (size_t side = 0; side < 4; ++side) {
        size_t comma = side < 3 ? rest.find(',') : rest.size();
        uint64_t pixels = 0;
        if (comma == std::string_view::npos || !parseWhole(rest.substr(0, comma), 0, 16384, &pixels) ||
            (side == 3 && comma != rest.size())) {
          *error = std::string("bad --safe-insets '") + v + "': expected L,T,R,B in pixels, for example 96,0,0,0";
          return false;
        }
        o->safeInsets[side] = int(pixels);
        // After the fourth number comma + 1 is one past the end, and remove_prefix must not be
        // given more than the view holds.
        rest.remove_prefix(std::min(rest.size(), comma + 1));
      }
    } else if (arg == "--assets") {
      if (!value(&v)) return false;
      o->assetRoot = v;
    } else if (arg == "--frame-times") {
      if (!value(&v)) return false;
      o->frameTimesPath = v;
    } else {
      *error = "unknown option '" + arg + "'";
      // Names are matched whole, so --seconds=5 ends here, and so does a stray word that is not an
      // option's value.
      return false;
    }
  }
  return true;
}

bool defaultDataDir(std::string* dir, std::string* error) {
  // A relative folder would land under whatever folder the game was started in; the
  // XDG convention says to ignore a relative XDG_DATA_HOME, so HOME is used then.
  auto absolute = [](const char* value) { return value && value[0] == '/'; };
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset and gives no warning.
  if (xdg && *xdg) {
    if (absolute(xdg)) {
      *dir = std::string(xdg) + "/tovelark";
      return true;
    }
    std::fprintf(stderr, "tovelark: XDG_DATA_HOME is not an absolute path ('%s'); it is ignored\n", xdg);
  }
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    *error = "neither HOME nor an absolute XDG_DATA_HOME is set, so there is no data folder; give --data-dir DIR";
    return false;
  }
  // HOME is the last resort, so a relative path is an error here and not just a warning.
  if (!absolute(home)) {
    *error = std::string("HOME is not an absolute path ('") + home + "'); give --data-dir DIR";
    return false;
  }
  *dir = std::string(home) + "/.local/share/tovelark";
  return true;
}

bool makeDirectories(const std::string& path, mode_t mode) {
  if (path.empty()) return false;
  // Makes one level at a time: /a/b gives /a at i = 2 and /a/b at i = 4. Starting at 1 skips a
  // leading slash, which would give an empty name.
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    std::string part = path.substr(0, i);
    // A level that exists already is accepted and keeps its mode. EEXIST also comes for a plain
    // file, so the stat below checks what stands at the end of the path. Levels made before a
    // failure stay.
    if (::mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
