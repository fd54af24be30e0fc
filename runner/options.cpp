#include "runner/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {
bool parseNumber(const char* text, double* out) {
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text, &end);
  if (errno || end == text || *end || !(v >= 0) || v > 1e7) return false;
  *out = v;
  return true;
}
}  // namespace

std::string runnerUsage() {
  return "usage: tovelark [--frame WxH] [--headless] [--seconds S] [--script FILE|-] [--trace]\n"
         "                [--seed N] [--data-dir DIR] [--assets DIR]\n";
}

bool parseRunnerOptions(int argc, char** argv, RunnerOptions* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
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
      o->help = true;
    } else if (arg == "--frame") {
      if (!value(&v)) return false;
      int w = 0, h = 0;
      char tail = 0;
      if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 16384 || h > 16384) {
        *error = std::string("bad --frame '") + v + "': expected WxH, for example 1280x720";
        return false;
      }
      o->frameWidth = w;
      o->frameHeight = h;
    } else if (arg == "--seconds") {
      if (!value(&v)) return false;
      double s;
      if (!parseNumber(v, &s)) {
        *error = std::string("bad --seconds '") + v + "'";
        return false;
      }
      o->seconds = s;
    } else if (arg == "--script") {
      if (!value(&v)) return false;
      o->scriptPath = v;
    } else if (arg == "--seed") {
      if (!value(&v)) return false;
      char* end = nullptr;
      errno = 0;
      unsigned long long seed = std::strtoull(v, &end, 10);
      if (errno || end == v || *end || v[0] == '-') {
        *error = std::string("bad --seed '") + v + "': expected a whole number";
        return false;
      }
      o->seed = seed;
    } else if (arg == "--data-dir") {
      if (!value(&v)) return false;
      if (!*v) {
        *error = "--data-dir needs a folder";  // an empty one would mean the user's own
        return false;
      }
      o->dataDir = v;
    } else if (arg == "--assets") {
      if (!value(&v)) return false;
      o->assetRoot = v;
    } else {
      *error = "unknown option '" + arg + "'";
      return false;
    }
  }
  return true;
}

std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tovelark";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tovelark";
}

bool makeDirectories(const std::string& path) {
  if (path.empty()) return false;
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    std::string part = path.substr(0, i);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
