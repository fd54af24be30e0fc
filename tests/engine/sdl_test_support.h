#pragma once
// Helpers for the SDL backend tests: a log recorder, pictures written on the
// fly, quads, and reading pixels back.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace sdltest {

// Records every engine log line while alive.
class LogRecorder {
 public:
  LogRecorder() {
    engine::setLogToStderr(false);
    engine::trace::addSink([this](double, std::string_view channel, std::string_view fields) {
      if (channel == "log") lines.emplace_back(fields);
    });
  }
  ~LogRecorder() {
    engine::trace::clearSinks();
    engine::setLogToStderr(true);
  }
  std::vector<std::string> lines;
};

// A folder of its own for this test process.
inline std::filesystem::path scratchDir() {
  auto dir = std::filesystem::temp_directory_path() / ("tovelark_sdl_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Writes a PNG of one colour at `path` (its folder made if need be).
inline void writeSolidPngAt(const std::filesystem::path& path, int w, int h, SDL_Color c) {
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
}

// The same in this process's scratch folder; returns its path.
inline std::string writeSolidPng(const std::string& name, int w, int h, SDL_Color c) {
  std::string path = (scratchDir() / name).string();
  writeSolidPngAt(path, w, h, c);
  return path;
}

struct Quad {
  engine::Vertex v[4];
  int i[6] = {0, 1, 2, 2, 1, 3};
};

// An axis-aligned quad in frame pixels covering the whole texture.
inline Quad quad(float x, float y, float w, float h, SDL_Color c = {255, 255, 255, 255}) {
  return Quad{{{x, y, 0, 0, c.r, c.g, c.b, c.a},
               {x + w, y, 1, 0, c.r, c.g, c.b, c.a},
               {x, y + h, 0, 1, c.r, c.g, c.b, c.a},
               {x + w, y + h, 1, 1, c.r, c.g, c.b, c.a}}};
}

inline SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
  Uint32 value = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  SDL_Color c;
  SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

inline bool near(SDL_Color got, SDL_Color want, int tolerance = 3) {
  auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

inline std::string show(SDL_Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

}  // namespace sdltest
