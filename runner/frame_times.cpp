/*
 * Formats a frame's timing as one line of text and writes it to a file held open for the object's
 * life.
 */
#include "runner/frame_times.h"

#include <cerrno>
#include <cstring>

#include "engine/app/director.h"
#include "engine/app/transition.h"

std::string frameTimesScreen(engine::Director& director) {
  engine::Scene* screen = director.getCurrentScreen();
  // A dash stands for no screen or an unnamed one, so the line keeps its seven fields.
  std::string name = screen && !screen->getScreenName().empty() ? screen->getScreenName() : "-";
  if (auto* change = dynamic_cast<engine::TransitionScene*>(director.getRunningScene())) {
    std::string kind = change->describe();
    // Only the first word is kept, because a space would split the field; without one, find gives
    // npos and substr keeps it all.
    name += "+" + kind.substr(0, kind.find(' '));
  }
  return name;
}

std::string frameTimesLine(const engine::FrameTiming& t, const std::string& screen) {
  char line[256];
  // Times come in seconds: an update of 0.0042 prints as 4.200.
  std::snprintf(line, sizeof line, "%u %.3f %s %.3f %.3f %.3f %.3f\n", t.number, t.start, screen.c_str(),
                t.update * 1e3, t.draw * 1e3, t.present * 1e3, t.total() * 1e3);
  return line;
}

std::unique_ptr<FrameTimesFile> FrameTimesFile::create(const std::string& path, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    *error = "cannot write --frame-times " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<FrameTimesFile>(new FrameTimesFile(file));
}

// Closing writes out the lines still in stdio's buffer.
FrameTimesFile::~FrameTimesFile() { std::fclose(file_); }

// Buffered by stdio: a line costs the frame a copy, not a write.
void FrameTimesFile::write(const engine::FrameTiming& timing, const std::string& screen) {
  std::fputs(frameTimesLine(timing, screen).c_str(), file_);
}
