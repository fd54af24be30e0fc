#pragma once
// --frame-times FILE: one line per frame shown in the window, so that a slow
// frame of a whole session can be found and named afterwards:
//
//   NUMBER SECONDS SCREEN UPDATE DRAW PRESENT TOTAL
//
// the frame's number, when its update began (seconds since the run began),
// the screen it showed (while a scene change runs, the screen it leads to and
// the change: "Game02Scene+pageturn"), then milliseconds: input and
// update, drawing, showing it, and as the last field their sum, from the
// start of its update to its present.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/app/engine_session.h"

namespace engine {
class Director;
}

// What the frame showed, as its line names it.
std::string frameTimesScreen(engine::Director& director);
std::string frameTimesLine(const engine::FrameTiming& timing, const std::string& screen);

class FrameTimesFile {
 public:
  // Null, with `error` set, when the file cannot be written.
  static std::unique_ptr<FrameTimesFile> create(const std::string& path, std::string* error);
  ~FrameTimesFile();
  void write(const engine::FrameTiming& timing, const std::string& screen);

 private:
  explicit FrameTimesFile(std::FILE* file) : file_(file) {}
  std::FILE* file_;
};
